// The firm's details in the per-user settings: what is written reads back
// (a multi-line address, a backslash), the other lines of the file stay, and
// a file without them gives the defaults.
#include "TestSupport.h"

#include "app/ConfigFile.h"
#include "app/FileOps.h"
#include "app/FirmDetails.h"

#include <gtest/gtest.h>

#include <fstream>

namespace lumivara::test {
namespace {

TEST(FirmDetails, ReadBackWhatWasWrittenBesideTheLanguage) {
    ScratchFolder folder;
    const std::string config = folder.file("config/Tepidora.conf");
    EXPECT_EQ(readFirmDetails(config).currency, "€"); // no file: the defaults
    EXPECT_TRUE(readFirmDetails(config).name.empty());

    ASSERT_TRUE(writeConfigValue(config, "Language", "3"));
    FirmDetails firm;
    firm.name = "Idrotermica Rossi s.r.l.";
    firm.address = "Via Roma 1\r\n20100 Milano\nC:\\archivio";
    firm.phone = "+39 02 123456";
    firm.email = "offerte@rossi.example";
    firm.vatNumber = "IT01234567890";
    firm.logo = folder.file("logo.jpg");
    firm.currency = "CHF";
    ASSERT_TRUE(writeFirmDetails(config, firm));

    const FirmDetails read = readFirmDetails(config);
    EXPECT_EQ(read.name, firm.name);
    EXPECT_EQ(read.address, "Via Roma 1\n20100 Milano\nC:\\archivio"); // one line break each
    EXPECT_EQ(read.phone, firm.phone);
    EXPECT_EQ(read.email, firm.email);
    EXPECT_EQ(read.vatNumber, firm.vatNumber);
    EXPECT_EQ(read.logo, firm.logo);
    EXPECT_EQ(read.currency, "CHF");
    EXPECT_EQ(readConfigValue(config, "Language"), "3");
    // Every detail on a line of its own: the address does not break the file.
    std::string content;
    ASSERT_TRUE(readFile(config, content));
    EXPECT_NE(content.find("FirmAddress=Via Roma 1\\n20100 Milano\\nC:\\\\archivio\n"), std::string::npos);
}

} // namespace
} // namespace lumivara::test
