#include "reports/PrintRecordBuffer.h"
#include "reports/ReportText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

using namespace lumivara;

TEST(ReportText, ConvertsUtf8ToWindows1252) {
    EXPECT_EQ(toWindows1252("Città €5 – ok"), "Citt\xE0 \x80" "5 \x96 ok");
    EXPECT_EQ(toWindows1252("Ÿ ß"), "\x9F \xDF");
    EXPECT_EQ(toWindows1252("中\xFF"), "??"); // outside the code page, malformed byte
}

TEST(ReportText, PrintoutTextEscapesSyntaxAndForeignCharacters) {
    EXPECT_EQ(printoutText("Smith & Sons | <A> {x} \\"),
              "Smith \\'26 Sons \\'7c \\'3cA\\'3e \\'7bx\\'7d \\'5c");
    EXPECT_EQ(printoutText("città"), "citt\xE0");
    EXPECT_EQ(printoutText("Ω"), "\\u937?");
    EXPECT_EQ(printoutText("\xF0\x9F\x98\x80"), "\\u-10179?\\u-8704?"); // a surrogate pair
    EXPECT_EQ(rtfEscapedHighBytes("caf\xE9 {x}"), "caf\\'e9 {x}");
}

TEST(ReportText, CutsWithoutSplittingAnEscape) {
    const std::string escaped = printoutText("ab&cd");
    EXPECT_EQ(headWithoutSplitEscape(escaped, 4), "ab");
    EXPECT_EQ(headWithoutSplitEscape(escaped, 6), "ab\\'26");
    EXPECT_EQ(headWithoutSplitEscape(printoutText("aΩ"), 4), "a");
    EXPECT_EQ(headWithoutSplitEscape("abc", 2), "ab");
}

TEST(PrintRecordBuffer, WritesFieldsAtFixedOffsetsLittleEndian) {
    PrintRecordBuffer record(30);
    record.setText(0, 5, "perché");
    record.setInt16(6, -2);
    record.setInt32(8, 0x01020304);
    record.setDouble(12, 1.5);
    record.setChar(20, 'x');
    record.setText(21, 8, "a&b&c");
    const std::string_view bytes = record.bytes();
    EXPECT_EQ(bytes.substr(0, 6), std::string_view("\x05perch", 6)); // cut at the capacity
    EXPECT_EQ(bytes.substr(6, 2), "\xFE\xFF");
    EXPECT_EQ(bytes.substr(8, 4), "\x04\x03\x02\x01");
    double value = 0;
    std::memcpy(&value, bytes.data() + 12, 8);
    EXPECT_EQ(value, 1.5);
    EXPECT_EQ(bytes[20], 'x');
    EXPECT_EQ(bytes.substr(21, 7), std::string_view("\x06" "a\\'26b", 7)); // the second escape would not fit
    EXPECT_EQ(bytes[28], '\0');

    EXPECT_THROW(record.setDouble(25, 1), std::out_of_range);
    EXPECT_THROW(record.setText(25, 10, "x"), std::out_of_range);
}
