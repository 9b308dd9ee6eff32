// The firm's letterhead of the documents written from print records, and
// what it rests on: the size of a JPEG from its frame header, a picture
// fitted into the letterhead's box keeping its shape.
#include "TestSupport.h"

#include "app/Process.h"
#include "reports/FirmLetterhead.h"
#include "reports/JpegSize.h"

#include <gtest/gtest.h>

#include <fstream>

namespace lumivara {
namespace {

// SOI, an APP0 segment of 16 bytes, then a baseline frame header of a
// 300 x 100 picture (height before width, big-endian).
std::string jpegOf300By100(unsigned char frameMarker) {
    std::string bytes = {'\xFF', '\xD8', '\xFF', '\xE0', '\x00', '\x10'};
    bytes += std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14);
    bytes += {'\xFF', static_cast<char>(frameMarker), '\x00', '\x11', '\x08', '\x00', '\x64', '\x01', '\x2C', '\x03'};
    return bytes;
}

TEST(JpegSize, FromTheFrameHeaderAfterOtherSegments) {
    for (const unsigned char marker : {0xC0, 0xC2}) { // baseline, progressive
        const auto size = jpegSize(jpegOf300By100(marker));
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, 300);
        EXPECT_EQ(size->height, 100);
    }
    EXPECT_FALSE(jpegSize("GIF89a"));
    EXPECT_FALSE(jpegSize(jpegOf300By100(0xC4))); // a Huffman table is no frame, and the file ends there
    EXPECT_FALSE(jpegSize(std::string("\xFF\xD8\xFF\xE0\x00\x01", 6))); // a segment shorter than its length field
}

TEST(JpegSize, FittedIntoTheBoxKeepsTheShape) {
    // 300 x 100 into 3000 x 1100: x10 by width, x11 by height -> x10.
    EXPECT_EQ(fittedSize({300, 100}, {3000, 1100}).width, 3000);
    EXPECT_EQ(fittedSize({300, 100}, {3000, 1100}).height, 1000);
    // A tall one: 100 x 400 -> x2.75 by height: 275 x 1100.
    EXPECT_EQ(fittedSize({100, 400}, {3000, 1100}).width, 275);
    EXPECT_EQ(fittedSize({100, 400}, {3000, 1100}).height, 1100);
}

TEST(FirmLetterhead, NameAddressContactsAndTheLogoFitted) {
    test::startUpOnSuite();
    process().language = 1;
    test::ScratchFolder folder;
    FirmDetails firm;
    EXPECT_EQ(firmLetterhead(firm), ""); // no firm named: the document keeps its own heading
    firm.name = "Idrotermica Rossi";
    firm.address = "Via Roma 1\n20100 Milano";
    firm.vatNumber = "IT01234567890";
    firm.logo = folder.file("logo.jpg");
    std::ofstream(firm.logo, std::ios::binary) << jpegOf300By100(0xC0);
    const std::string rtf = firmLetterhead(firm);
    EXPECT_EQ(rtf.rfind("{\\header", 0), 0u);
    for (const char* text : {"{\\b\\fs22 Idrotermica Rossi}\\line Via Roma 1\\line 20100 Milano\\line VAT number: IT01234567890",
                             // 300 x 100 into 2500 x 900 twips: x8.33 by width -> 2500 x 833
                             "\\picwgoal2500\\pichgoal833\\jpegblip"})
        EXPECT_NE(rtf.find(text), std::string::npos) << text;
    EXPECT_EQ(rtf.find("Phone"), std::string::npos); // no phone given, no line for it
    firm.logo = folder.file("missing.jpg");
    EXPECT_EQ(firmLetterhead(firm).find("\\pict"), std::string::npos);
}

} // namespace
} // namespace lumivara
