/*
 * Checks the text helpers, the template letter codes and the two number readers, which take a
 * comma as the decimal point.
 */
#include "app/Numbers.h"
#include "app/TemplateCodes.h"
#include "app/TextOps.h"

#include <gtest/gtest.h>

using namespace lumivara;

TEST(TextOps, TrimsPadsAndNames) {
    EXPECT_EQ(trimRight("   "), "");
    EXPECT_EQ(trimLeft("  a b "), "a b ");
    EXPECT_EQ(trimRight("\ta "), "\ta"); // only spaces count
    EXPECT_EQ(fixedWidth("abcdefg", 5), "abcde");
    EXPECT_EQ(fixedWidth("ab", 5), "ab   ");
    EXPECT_EQ(fixedWidth("", 100).size(), 60u); // at most 60 spaces are added
    EXPECT_EQ(fileNameOfPath("C:\\a\\b.mdb"), "b.mdb");
    EXPECT_EQ(fileNameOfPath("/home/x/b.db"), "b.db");
    EXPECT_EQ(fileNameOfPath("b.mdb"), "b.mdb");
    // upperAscii raises ASCII letters only. utf8Left counts characters: "perché" is six characters
    // but seven bytes.
    EXPECT_EQ(upperAscii("città"), "CITTà");
    EXPECT_EQ(utf8Left("perché sì", 6), "perché");
}

TEST(TextOps, TemplateCodeLetters) {
    // The letter at position i has code i + 1, so L is 1 and v is 14. Letters are case sensitive,
    // and any other character gives 0.
    const std::string letters = "LSlKDJQWwMmPVv";
    for (std::size_t i = 0; i < letters.size(); ++i)
        EXPECT_EQ(templateCodeOfLetter(letters[i]), static_cast<int>(i) + 1) << letters[i];
    EXPECT_EQ(templateCodeOfLetter('x'), 0);
    EXPECT_EQ(templateCodeOfLetter('\0'), 0);
}

TEST(Numbers, ReadersAcceptACommaOnce) {
    struct Case {
        const char* text;
        bool valid;
        double strict;
        double lenient;
    };
    // Where the strict reader throws, the lenient one keeps the leading number: "1,234,5" gives
    // 1.234, "12,5 m" gives 12.5, and text with no number gives 0.
    const Case cases[] = {
        {"12,5", true, 12.5, 12.5},   {"12.5", true, 12.5, 12.5}, {" -3,25 ", true, -3.25, -3.25},
        {"1,234,5", false, 0, 1.234}, {"abc", false, 0, 0},       {"", false, 0, 0},
        {"7e2", true, 700, 700},      {"nan", false, 0, 0},       {"12,5 m", false, 0, 12.5},
    };
    for (const auto& c : cases) {
        if (c.valid)
            EXPECT_DOUBLE_EQ(readNumber(c.text), c.strict) << c.text;
        else
            EXPECT_THROW(readNumber(c.text), NumberFormatError) << c.text;
        EXPECT_DOUBLE_EQ(readNumberLenient(c.text), c.lenient) << c.text;
    }
    EXPECT_EQ(commaToPoint("1,2,3"), "1.2,3");
    EXPECT_EQ(formatFixed(2.5, 2), "2.50");
}
