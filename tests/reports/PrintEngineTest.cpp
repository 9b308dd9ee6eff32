/*
 * Tests the print engine, which turns binary print records into lines of a printout list through
 * sections of a template file, and tests the path rules of the template folder. The fixture points
 * the template base at a scratch folder with language 2. printed() wraps any prints in
 * BeginPrintRun and EndPrintRun in that folder and returns the list split at CR LF. Marker fields
 * in a section read the record's bytes in turn from offset zero, each occupying as many columns as
 * the marker and its spec.
 */
#include "TestSupport.h"

#include "app/FileOps.h"
#include "reports/PrintEngine.h"
#include "reports/PrintTemplates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace lumivara;
using namespace lumivara::test;

namespace {

// Collects each CR LF-terminated line. Text after the last CR LF is left out and flagged, so
// "a\r\nb" gives {"a"} and a failure.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

// An edition's template folder in a scratch folder, English sub-folder.
class PrintEngineTest : public ::testing::Test {
protected:
    PrintEngineTest() {
        SetTemplateBaseFolder(folder.file("WORD/ED/"));
        SetPrintLanguage(2);
        std::filesystem::create_directories(TemplateFolder());
    }

    void writeTemplates(const std::string& content) {
        std::ofstream(TemplatePath(kTemplateFileName), std::ios::binary) << content;
    }

    template <typename Print>
    std::vector<std::string> printed(Print print) {
        // The run is begun in the scratch folder, which is where the list is read back from.
        EXPECT_TRUE(BeginPrintRun(folder.path().string()));
        print();
        EXPECT_TRUE(EndPrintRun());
        std::string list;
        EXPECT_TRUE(readFile(folder.file(kPrintoutListName), list));
        return splitLines(list);
    }

    // The lines of one record printed with a one-section template file.
    std::vector<std::string> printRecord(const std::string& section, const PrintRecordBuffer& record,
                                         bool blankZeros = true) {
        // The lower-case page name below matches this upper-case section header.
        writeTemplates("#PAGE.PRN\r\n" + section);
        return printed([&] { PrintRecord(record, "page.prn", blankZeros); });
    }

    ScratchFolder folder;
};

PrintRecordBuffer doubles(std::initializer_list<double> values) {
    PrintRecordBuffer record(values.size() * 8);
    std::size_t offset = 0;
    for (double value : values)
        record.setDouble(std::exchange(offset, offset + 8), value);
    return record;
}

PrintRecordBuffer text(std::size_t capacity, std::string_view bytes) {
    // One byte more than the capacity for the length byte at offset 0, which the "length byte
    // above capacity" case overwrites.
    PrintRecordBuffer record(capacity + 1);
    record.setRawText(0, capacity, bytes);
    return record;
}

} // namespace

TEST(PrintTemplates, ReducesPageNamesAndFormsTemplatePaths) {
    EXPECT_EQ(reducedPageName("panrad05.prn"), "PANRAD05.PRN");
    // Names over 12 characters keep their first 8 and last 4, so the 14 of "roomtables.prn" become
    // ROOMTABL and .PRN.
    EXPECT_EQ(reducedPageName("roomtables.prn"), "ROOMTABL.PRN");  // 14 characters: first 8, last 4
    EXPECT_EQ(reducedPageName("abcdefghi.prn"), "ABCDEFGH.PRN");   // 13
    EXPECT_EQ(reducedPageName("abcdefgh.prn"), "ABCDEFGH.PRN");    // 12 stay
    EXPECT_EQ(reducedPageName("C:\\x\\ambienti.prn"), "AMBIENTI.PRN");

    SetTemplateBaseFolder("/suite/WORD/CQVZ/");
    SetPrintLanguage(1);
    // Only the part after the last backslash is kept. Because the base ends in "/", a double slash
    // appears before the language sub-folder.
    EXPECT_EQ(TemplatePath("sub\\prints.sta"), "/suite/WORD/CQVZ//PRINTITA/prints.sta");
    SetPrintLanguage(7); // leaves the sub-folder as it was
    EXPECT_EQ(TemplatePath("prints.sta"), "/suite/WORD/CQVZ//PRINTITA/prints.sta");
    SetPrintLanguage(6);
    EXPECT_EQ(TemplateFolder(), "/suite/WORD/CQVZ//PRINTPOR/");
}

TEST_F(PrintEngineTest, FillsFieldMarkers) {
    struct Case {
        const char* what;
        std::string section;
        PrintRecordBuffer record;
        std::vector<std::string> lines;
    };
    // Sixteen bytes are written raw into a field of capacity 10, and only ten are printed.
    PrintRecordBuffer overLong = text(10, "ABCDEFGHIJKLMNOP");
    PrintRecordBuffer tooLong = text(3, "abc");
    tooLong.setChar(0, 50); // a length above the capacity reads as the capacity
    PrintRecordBuffer integers(4);
    integers.setInt16(0, 1);
    integers.setInt16(2, -7);
    PrintRecordBuffer quantity(10);
    quantity.setDouble(0, 3.14159);
    quantity.setInt16(8, 42);
    PrintRecordBuffer character(1);
    character.setChar(0, 'Q');
    // 246 characters plus the four-character marker make a 250-character line. The printed line is
    // 256 characters long, so output is not cut at the section line's length.
    const std::string line250 = std::string(246, 'x') + "\x9D$20";

    // The marker and its spec are blanked and the value is aligned within those columns. For
    // example, "a" plus the five columns of the R0:2 marker gives "a" and five blanks before "b".
    // A lower-case letter prints blanks without reading, so the following I2 still reads 1. After
    // the double at offset 0, the 16-bit integer is read at offset 8.
    const Case cases[] = {
        {"string trimmed, at the marker", "[\x9D$10      ]", text(10, "  abc  "), {"[abc       ]"}},
        {"string cut to its width", "[\x9D$3]", text(3, "abcdef"), {"[abc]"}},
        {"length byte above capacity", "\x9D$3", tooLong, {"abc"}},
        {"-0.5 in R6:1: width 7", "|\x9DR6:1  |", doubles({-0.5}), {"|   -0.5|"}},
        {"blank zero", "|\x9DR6:1", doubles({0.0}), {"|"}},
        {"R over-long cut to width + 1", "\x9DR2:1", doubles({123.45}), {"123"}},
        {"R of width 0 writes nothing", "a\x9DR0:2b", doubles({5.0}), {"a     b"}},
        {"two markers, left to right", "\x9DI3 \x9DI3", integers, {"  1  -7"}},
        {"record position runs across lines", "\x9DI2\r\n\x9DI4", integers, {" 1", "  -7"}},
        {"marker near the end of a 250-character line", line250, overLong,
         {std::string(246, 'x') + "ABCDEFGHIJ"}},
        {"quantity letter prints as R with 2 decimals", "\x9DP6x1   \x9DI3", quantity, {"   3.14  42"}},
        {"lower-case letters read nothing", "\x9Dr6:2 \x9DI2", integers, {"       1"}},
        {"character", "<\x9D" "C1>", character, {"<Q  >"}},
        {"unset character prints a blank", "<\x9D" "C1>", PrintRecordBuffer(1), {"<   >"}},
        {"temperature, left-aligned", "\x9DT4:1|", doubles({21.5}), {"21.5 |"}},
        {"blank line prints empty, empty line nothing", "a\r\n \r\n\r\nb", PrintRecordBuffer(0), {"a", "", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printRecord(c.section, c.record), c.lines) << c.what;

    // With blank zeros off, the zero prints as 0.0 in the field's seven columns.
    EXPECT_EQ(printRecord("|\x9DR6:1", doubles({0.0}), false), std::vector<std::string>{"|    0.0"});
    EXPECT_EQ(printRecord(line250, overLong)[0].size(), 256u);
}

// Field widths count characters: a name is escaped for the list only after it
// has been cut to its width, so it prints whole up to that width.
TEST_F(PrintEngineTest, PrintsNamesWholeUpToTheirWidth) {
    struct Case {
        const char* name;
        std::string printed; // the 20 columns of the field, escaped
    };
    const Case cases[] = {
        {"Cucina & Soggiorno", "Cucina \\'26 Soggiorno  "},
        {"<Bagno> {ospiti}", "\\'3cBagno\\'3e \\'7bospiti\\'7d    "},
        {"Łazienka Żółć", "\\u321?azienka \\u379?\xF3\\u322?\\u263?       "},
        {"Salle à manger côté jardin", "Salle \xE0 manger c\xF4t\xE9 "},        // cut at 20 characters
        {"Гостиная | Δωμάτιο", "\\u1043?\\u1086?\\u1089?\\u1090?\\u1080?\\u1085?\\u1072?\\u1103? \\'7c "
                               "\\u916?\\u969?\\u956?\\u940?\\u964?\\u953?\\u959?  "},
        {"C:\\Progetti\\Casa Ω", "C:\\'5cProgetti\\'5cCasa \\u937?  "},
    };
    for (const Case& c : cases) {
        // A length byte and 20 characters. The section field is the four-character marker plus 16
        // blanks, making 20 columns.
        PrintRecordBuffer record(21);
        record.setText(0, 20, c.name);
        EXPECT_EQ(printRecord("[\x9D$20" + std::string(16, ' ') + "]", record),
                  std::vector<std::string>{"[" + c.printed + "]"})
            << c.name;
    }
}

TEST_F(PrintEngineTest, InsertsFileFieldsOrPrintsTheirNames) {
    std::ofstream(folder.file("ins.txt"), std::ios::binary) << "AB\r\nCD";
    // An existing file's text is inserted with its CR LF dropped.
    EXPECT_EQ(printRecord("xy\x9DL8 z", text(8, "ins.txt")), std::vector<std::string>{"xABCDy    z"});
    // For a missing file the name is printed instead, eight characters over the field and the text
    // after it.
    EXPECT_EQ(printRecord("xy\x9DL8 z", text(8, "nofile.txt")), std::vector<std::string>{"xynofile.t"});
}

TEST_F(PrintEngineTest, FindsSectionsAndReportsMissingOnes) {
    // The "#IGNORED" line and the text before the first matching section are skipped. The section
    // is spelled twice, once in lower case.
    writeTemplates("#IGNORED\r\nbefore\r\n#ROOMTABL.PRN\r\nroom\r\n#HEAD.PRN\r\nh1\x9FP1 \x9FT2x\r\n\r\n"
                   "#last.prn\r\n#LAST.PRN\r\nlast 1\r\n\r\nlast 2");
    const std::string path = TemplatePath(kTemplateFileName);
    const auto lines = printed([] {
        PrintFormFeed();
        PrintRecord(PrintRecordBuffer(0), "roomtables.prn", true);
        PrintHeader("head.prn");
        // The record print drops the section's empty line, while the header print of the same
        // section keeps it as an empty line.
        PrintRecord(PrintRecordBuffer(0), "last.prn", true);
        PrintHeader("last.prn");
        // An unknown section adds a line to the list naming its reduced name and the template
        // path.
        PrintHeader("nothere.prn");
    });
    const std::vector<std::string> expected = {
        "\x0C", "room",
        "h1       x", "", // a unit label and its two characters blanked; an empty header line prints empty
        "last 1", "last 2", // the last section runs to the end of the file
        "last 1", "", "last 2",
        "non trovo NOTHERE.PRN in " + path};
    EXPECT_EQ(lines, expected);

    std::filesystem::remove(path);
    // With the template file gone, a header adds a line naming the path.
    EXPECT_EQ(printed([] { PrintHeader("head.prn"); }), std::vector<std::string>{"non esiste " + path});
}

TEST_F(PrintEngineTest, PrintsNothingOutsideARun) {
    writeTemplates("#PAGE.PRN\r\nline\r\n");
    // Outside a run these prints write no list file.
    PrintRecord(PrintRecordBuffer(0), "page.prn", true);
    PrintFormFeed();
    EXPECT_FALSE(std::filesystem::exists(folder.file(kPrintoutListName)));
    // A run cannot begin in a folder that does not exist.
    EXPECT_FALSE(BeginPrintRun(folder.file("missing/folder")));
}
