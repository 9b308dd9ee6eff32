/*
 * Tests splitting an RTF mask document into per-mask .tem files and rendering printout entries
 * through those files. writeMaskFiles writes one file per recognised directive into a folder.
 * renderEntry reads the file for an entry's name from that folder and appends the filled text to a
 * string. MaskRenderTest writes a chosen mask under maskFileName of the entry's name before
 * rendering, so each case sets both the mask text and the values.
 */
#include "TestSupport.h"

#include "app/FileOps.h"
#include "reports/MaskDocument.h"
#include "reports/MaskRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace lumivara;
using namespace lumivara::test;

namespace {

std::string fileText(const std::string& path) {
    std::string text;
    EXPECT_TRUE(readFile(path, text)) << path;
    return text;
}

PageEntry entry(const std::string& name, BlockKind kind, std::vector<PrintoutBlock> blocks) {
    return {name, kind, std::move(blocks)};
}

// A block with only its values; the other four members are left empty.
PrintoutBlock withValues(Values values) { return {std::move(values), {}, {}, {}, {}}; }

// Rows for the table part, with optional values for the part before the table and closing values
// for the part after it, as the combined kinds use them.
PrintoutBlock withRows(std::vector<Values> rows, Values values = {}, Values closing = {}) {
    return {std::move(values), std::move(rows), std::move(closing), {}, {}};
}

} // namespace

TEST(MaskDocument, WritesOneFilePerMask) {
    ScratchFolder folder;
    writeMaskFiles("{\\rtf1 <not a directive> <MSK(ROOMDATA_LONG)>{\\b |1|}<FINEMASK> after\r\n"
                   "<TAB(CIRCUITS)>\\trowd {!$ not in the mask\r\n"
                   "<MSKMSK(MM)>a<M|1|<FM>b<U|1|<FMU>& after\r\n"
                   "<SPECIAL(SP)><MSK(SUBA)>x|1|<b><FINEMASK> between <MSK(SUB_LONG_NAME)>y<FINEMASK>&"
                   "<MSK(Abc)>first<FINEMASK><MSK(ABC)>second<FINEMASK><MSK(a/b)>x<FINEMASK>}",
                   folder.path().string());
    // ROOMDATA_LONG becomes ROOMDATA.tem. The text runs from after the directive through the first
    // <FINEMASK>, which stays in the file, and " after" is dropped.
    EXPECT_EQ(fileText(folder.file("ROOMDATA.tem")), "{\\b |1|}<FINEMASK>");
    // A TAB section ends at "!$" and the rest of the line is dropped.
    EXPECT_EQ(fileText(folder.file("CIRCUITS.tem")), "\\trowd {!$");
    // A MSKMSK section runs through its '&'.
    EXPECT_EQ(fileText(folder.file("MM.tem")), "a<M|1|<FM>b<U|1|<FMU>&");
    // The sub-mask text keeps neither the "<b>" nor the <FINEMASK> after it.
    EXPECT_EQ(fileText(folder.file("SUBA.tem")), "x|1|");
    EXPECT_EQ(fileText(folder.file("SUB_LONG_NAME.tem")), "y"); // sub-masks keep their whole name
    // The SPECIAL directive itself gets no file.
    EXPECT_FALSE(std::filesystem::exists(folder.file("SP.tem")));
    EXPECT_EQ(fileText(folder.file("Abc.tem")), "second<FINEMASK>"); // names differing in case are one mask
    EXPECT_FALSE(std::filesystem::exists(folder.file("ABC.tem")));
    // Six files in all: ROOMDATA, CIRCUITS, MM, SUBA, SUB_LONG_NAME and Abc. The bracketed
    // non-directive and the "a/b" mask produce none.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 6);
}

class MaskRenderTest : public ::testing::Test {
protected:
    std::string render(const std::string& mask, const PageEntry& pageEntry) {
        std::ofstream(folder.file(maskFileName(pageEntry.name)), std::ios::binary) << mask;
        std::string out;
        renderEntry(pageEntry, folder.path().string(), out);
        return out;
    }
    ScratchFolder folder;
};

TEST_F(MaskRenderTest, ReplacesFieldReferences) {
    Values twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.push_back(" v" + std::to_string(i) + " ");
    struct Case {
        const char* what;
        std::string mask;
        Values values;
        std::string out;
    };
    // In the first case field 1 is trimmed, field 3 lies past the two values and prints empty, an
    // empty reference prints nothing, and text after <FINEMASK> is ignored. The second case reads
    // digits across CR LF as 12, giving the trimmed " v12 ". In the third, "\b x" after the digit
    // is written without its blank before field 2.
    const Case cases[] = {
        {"field 1 trimmed, field 3 of two values", "[|1|][|3|][||]<FINEMASK>ignored", {"  a  ", "b"}, "[a][][]"},
        {"reference broken over a line end", "[|1\r\n2|]<FINEMASK>", twelve, "[v12]"},
        {"characters after the digits are written, blanks not", "[|2\\b x|]<FINEMASK>", {"a", "b"}, "[\\bxb]"},
        {"high bytes become RTF escapes", "|1|<FINEMASK>", {"caf\xE9"}, "caf\\'e9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(render(c.mask, entry("M", BlockKind::Mask, {withValues(c.values)})), c.out) << c.what;

    // Two blocks of one entry use the mask in turn; the mask ending inside a
    // reference ends the entry.
    EXPECT_EQ(render("<|1|>|1|<FINEMASK>", entry("M", BlockKind::Mask, {withValues({"a"}), withValues({"b"})})),
              "ab");
    // The mask has no <FINEMASK>, so the second block runs into the unfinished "|1" and only "{a}"
    // is written.
    EXPECT_EQ(render("{|1|}|1", entry("M", BlockKind::Mask, {withValues({"a"}), withValues({"b"})})), "{a}");
    EXPECT_EQ(render("x", entry("ROOMDATA_LONGER", BlockKind::Mask, {withValues({})})), "x"); // first 8 characters
    std::string out;
    // No file exists for this entry; nothing is written and no exception is thrown.
    renderEntry(entry("MISSING", BlockKind::Mask, {withValues({"a"})}), folder.path().string(), out);
    EXPECT_EQ(out, "");
}

TEST_F(MaskRenderTest, WritesTableRows) {
    // Text after "$" is not copied, and the mask text up to "$" is written once before the rows.
    const std::vector<Values> rows = {{"a"}, {"b", "c", "d"}};
    // Without "!": no prefix, three cells (the last row's count) in every row.
    EXPECT_EQ(render("\\trowd\\cellx1 $not written", entry("T", BlockKind::Table, {withRows(rows)})),
              "\\trowd\\cellx1 \r\n"
              "\\intbl a\\cell \\cell \\cell \\pard \\intbl \\row \\pard\r\n"
              "\\intbl b\\cell c\\cell d\\cell \\pard \\intbl \\row \\pard\r\n");
    // "!" takes the group from the nearest "{" as the prefix of every row.
    EXPECT_EQ(render("\\trowd\\cellx1 {\\fs18 !$", entry("T", BlockKind::Table, {withRows({{"x", "y"}})})),
              "\\trowd\\cellx1 \r\n\\intbl {\\fs18 x\\cell y\\cell }\\pard \\intbl \\row \\pard\r\n");
    // A "{" further back than 14 characters is no prefix.
    EXPECT_EQ(render("{\\fs18\\b\\i\\ul\\strike !$", entry("T", BlockKind::Table, {withRows({{"x"}})})),
              "{\\fs18\\b\\i\\ul\\strike \r\n\\intbl x\\cell \\pard \\intbl \\row \\pard\r\n");
}

TEST_F(MaskRenderTest, RendersCombinedAndSpecialMasks) {
    // The "<M" part is filled from the values and the "<T" part writes rows with the "{\b "
    // prefix. Text after "$" up to "<U" is skipped, the "<U" part is filled from the closing
    // values, and the "tail&" is dropped.
    const std::string mask = "H<M[|1|]<FM>mid<T{\\b !$skipped<U[|1|]<FMU>tail&";
    EXPECT_EQ(render(mask, entry("MTM", BlockKind::MaskTableMask, {withRows({{"r"}}, {"m"}, {"c"})})),
              "H[m]mid\r\n\\intbl {\\b r\\cell }\\pard \\intbl \\row \\pard\r\n[c]");
    // A MaskTable entry stops after its rows, without the "<U" part.
    EXPECT_EQ(render(mask, entry("TM", BlockKind::MaskTable, {withRows({{"r"}}, {"m"})})),
              "H[m]mid\r\n\\intbl {\\b r\\cell }\\pard \\intbl \\row \\pard\r\n");
    PrintoutBlock both = withValues({"a"});
    both.closingValues = {"b"};
    // MaskMask fills "<M" from the values and "<U" from closingValues.
    EXPECT_EQ(render("H<M(|1|)<FM>mid<U(|1|)<FMU>tail&", entry("MM", BlockKind::MaskMask, {both})), "H(a)mid(b)");

    std::ofstream(folder.file("SUB_LONG_NAME.tem"), std::ios::binary) << "[|2|]";
    PrintoutBlock special;
    // Sub-masks render in order with their own values; one without a file adds nothing, and the
    // same sub-mask can be used twice.
    special.subMasks = {{"SUB_LONG_NAME", {"x", "y"}}, {"NOFILE", {"z"}}, {"SUB_LONG_NAME", {"p", "q"}}};
    std::string out;
    renderEntry(entry("SP", BlockKind::Special, {special}), folder.path().string(), out);
    EXPECT_EQ(out, "[y][q]");

    PrintoutBlock text;
    text.text = "caf\xE9 \\par ";
    out.clear();
    // Each Text block writes its text once, with high bytes escaped.
    renderEntry(entry("NOTES", BlockKind::Text, {text, text}), folder.path().string(), out);
    EXPECT_EQ(out, "caf\\'e9 \\par caf\\'e9 \\par ");
}
