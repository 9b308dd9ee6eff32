#include "reports/PrintoutList.h"

#include <gtest/gtest.h>

using namespace lumivara;

namespace {

// name:kind:blocks of every entry, e.g. "A:1:2 B:7:1".
std::string outline(const std::vector<PageEntry>& entries) {
    std::string text;
    for (const PageEntry& entry : entries)
        text += (text.empty() ? "" : " ") + entry.name + ":" + std::to_string(static_cast<int>(entry.kind)) + ":" +
                std::to_string(entry.blocks.size());
    return text;
}

using Rows = std::vector<Values>;

} // namespace

TEST(PrintoutList, GroupsConsecutiveBlocksOfOneNameAndKind) {
    const auto entries = readPrintoutList("\x0C\r\n<MSK(A)>\r\n|  one |<FINEMASK>\r\n<MSK(A)>|two|<FINEMASK>\r\n"
                                          "<MSK(B)>|x|<FINEMASK><MSK(A)>|three|<FINEMASK><TAB(A)>{|r|}\r\n"
                                          "<MSK()>|ignored|<FINEMASK><MSK(A)>|four|<FINEMASK>");
    EXPECT_EQ(outline(entries), "A:1:2 B:1:1 A:1:1 A:7:1 A:1:1");
    EXPECT_EQ(entries[0].blocks[0].values, Values{"  one "}); // values stored untrimmed
    EXPECT_EQ(entries[0].blocks[1].values, Values{"two"});
}

TEST(PrintoutList, ReadsEveryBlockKind) {
    const auto entries = readPrintoutList(
        "text outside <b>blocks</b> and <X(y)> is ignored\r\n"
        "<TXT(NOTES)>\r\n  first line  \r\n\r\n   \r\nsecond | line\r\n  <FINETXT>  \r\n"
        "<TAB(T)>\r\n{|a|| b |}\r\n{|c||d||e|}\r\n"
        "<TABMSK(TM)>\r\n<M|m1|<FM>\r\n<T{|r1|}\r\n"
        "<MSKTABMSK(MTM)><M|m|<FM><T{|r|}{|s|}<U|closing|<FMU>\r\n"
        "<MSKMSK(MM)><M|a|<FM>between<U|b|<FMU>\r\n"
        "<SPECIAL(SP)><MSK(SUB1)>|x|<FINEMASK>text<MSK(SUBNAME_LONG)>|y||z|<FINEMASK>"
        "<MSK(SUB3)>|Smith & Sons|<FINEMASK><TAB(LAST)>{|l|}");
    ASSERT_EQ(outline(entries), "NOTES:2:1 T:7:1 TM:3:1 MTM:4:1 MM:5:1 SP:6:1 LAST:7:1");
    EXPECT_EQ(entries[0].blocks[0].text, "first line second | line ");
    EXPECT_EQ(entries[1].blocks[0].rows, (Rows{{"a", "b"}, {"c", "d", "e"}}));
    EXPECT_EQ(entries[2].blocks[0].values, Values{"m1"});
    EXPECT_EQ(entries[2].blocks[0].rows, Rows{{"r1"}});
    const PrintoutBlock& mtm = entries[3].blocks[0];
    EXPECT_EQ(mtm.rows, (Rows{{"r"}, {"s"}}));
    EXPECT_EQ(mtm.closingValues, Values{"closing"});
    EXPECT_EQ(entries[4].blocks[0].values, Values{"a"});
    EXPECT_EQ(entries[4].blocks[0].closingValues, Values{"b"});
    const auto& subMasks = entries[5].blocks[0].subMasks;
    ASSERT_EQ(subMasks.size(), 2u); // the sub-block with "&" is abandoned, the run goes on
    EXPECT_EQ(subMasks[0].name, "SUB1");
    EXPECT_EQ(subMasks[1].name, "SUBNAME_LO");
    EXPECT_EQ(subMasks[1].values, (Values{"y", "z"}));
}

TEST(PrintoutList, AbandonsBlocksAndCutsNames) {
    // "&" abandons its block; the text after it is outside any block.
    EXPECT_EQ(outline(readPrintoutList("<MSK(COVER)>|Smith & Sons|<FINEMASK><MSK(NEXT)>|n|<FINEMASK>")), "NEXT:1:1");
    // Names keep 15 characters: these two are one entry.
    EXPECT_EQ(outline(readPrintoutList("<MSK(ABCDEFGHIJKLMNO_1)>|1|<FINEMASK><MSK(ABCDEFGHIJKLMNO_2)>|2|<FINEMASK>")),
              "ABCDEFGHIJKLMNO:1:2");
    // The tags of a block are joined: a tag before FINEMASK keeps the block open
    // to the end of the list, which ends it.
    const auto open = readPrintoutList("<MSK(A)>|1|<b><FINEMASK><MSK(B)>|2|<FINEMASK>");
    ASSERT_EQ(outline(open), "A:1:1");
    EXPECT_EQ(open[0].blocks[0].values, (Values{"1", "2"}));
    EXPECT_TRUE(readPrintoutList("no directives at all\r\n<Mx> <S <T\r\n").empty());
}
