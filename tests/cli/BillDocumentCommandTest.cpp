// lumivara-cli bill -o FILE.rtf: the bill document of the demo project in a
// chosen language, its totals those of the bill, the technical sheet appended.
#include "cli/CliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>

using namespace lumivara::test;

namespace {

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(BillDocumentCommand, WritesTheDemoDocumentWithItsTotalsAndSheet) {
    ScratchFolder folder;
    const std::string project = folder.file("demo.CQVZ");
    std::filesystem::copy_file(suiteDir() + "/projects/demo.CQVZ", project);
    const std::string document = folder.file("bill.rtf");
    CliResult run =
        runCli(folder, "bill '" + project + "' --json --lang en -o '" + document + "' --attach scheda_pannello,none");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string rtf = fileBytes(document);
    ASSERT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("Bill of quantities"), std::string::npos);
    for (const char* tag : {"[[Tab", "[[band", "[[end", "[[if", "[[jpeg"}) // every tag replaced
        EXPECT_EQ(rtf.find(tag), std::string::npos) << tag;

    // The gross total of the bill, as an English document writes it: 4578.05 is "\'80 4,578.05".
    const auto bill = nlohmann::json::parse(run.out.substr(run.out.find('{')));
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2f", bill["totals"]["TLordo"].get<double>());
    std::string amount = digits;
    for (int at = static_cast<int>(amount.find('.')) - 3; at > 0; at -= 3)
        amount.insert(static_cast<std::size_t>(at), ",");
    EXPECT_NE(rtf.find("\\'80 " + amount), std::string::npos) << amount;

    // The letterhead on every page (one header group, with the edition's
    // picture while the firm has no logo), one per article and the sheet; the
    // sheet that does not exist is left out.
    EXPECT_EQ(occurrences(rtf, "\\jpegblip"), bill["articles"].size() + 2);
    EXPECT_EQ(occurrences(rtf, "Technical sheet"), 1u);
}

TEST(BillDocumentCommand, RefusesOtherDocumentKinds) {
    ScratchFolder folder;
    const std::string project = folder.file("demo.CQVZ");
    std::filesystem::copy_file(suiteDir() + "/projects/demo.CQVZ", project);
    CliResult run = runCli(folder, "bill '" + project + "' -o '" + folder.file("bill.doc") + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_FALSE(std::filesystem::exists(folder.file("bill.doc")));
}

} // namespace
