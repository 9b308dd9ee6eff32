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

TEST(ReportText, PrintoutCharactersEscapeSyntaxBreaksAndForeignCharacters) {
    std::string printed;
    for (char32_t c : codePointsOf("Smith & Sons | <A> {x} \\ città\n\tΩ\xF0\x9F\x98\x80"))
        appendPrintoutCharacter(printed, c);
    EXPECT_EQ(printed, "Smith \\'26 Sons \\'7c \\'3cA\\'3e \\'7bx\\'7d \\'5c citt\xE0\\par  \\u937?"
                       "\\u-10179?\\u-8704?"); // a line break, a tab, Omega, a surrogate pair
    EXPECT_EQ(utf8Of(codePointsOf("Łazienka Żółć €")), "Łazienka Żółć €");
    EXPECT_EQ(fromWindows1252(0x80), U'€');
    EXPECT_EQ(fromWindows1252(0x9D), U'\x9D'); // unassigned: read as itself
    EXPECT_EQ(rtfEscapedHighBytes("caf\xE9 {x}"), "caf\\'e9 {x}");
}

TEST(PrintRecordBuffer, WritesFieldsAtFixedOffsetsLittleEndian) {
    PrintRecordBuffer record(30);
    record.setText(0, 5, "perché");
    record.setInt16(6, -2);
    record.setInt32(8, 0x01020304);
    record.setDouble(12, 1.5);
    record.setChar(20, 'x');
    record.setText(21, 7, "a&bŁ&cdef");
    const std::string_view bytes = record.bytes();
    EXPECT_EQ(bytes.substr(0, 6), std::string_view("\x05perch", 6)); // cut at the capacity
    EXPECT_EQ(bytes.substr(6, 2), "\xFE\xFF");
    EXPECT_EQ(bytes.substr(8, 4), "\x04\x03\x02\x01");
    double value = 0;
    std::memcpy(&value, bytes.data() + 12, 8);
    EXPECT_EQ(value, 1.5);
    EXPECT_EQ(bytes[20], 'x');
    // Raw, one byte per character; outside the code page a "?" that reads as the character.
    EXPECT_EQ(bytes.substr(21, 8), std::string_view("\x07" "a&b?&cd", 8));
    EXPECT_EQ(record.characterAt(25), U'Ł');
    EXPECT_EQ(record.characterAt(26), U'&');
    record.setText(21, 7, "xyz?");
    EXPECT_EQ(record.characterAt(25), U'?'); // the field rewritten: its old character is gone
    EXPECT_EQ(record.characterAt(29), U'\0');

    EXPECT_THROW(record.setDouble(25, 1), std::out_of_range);
    EXPECT_THROW(record.setText(25, 10, "x"), std::out_of_range);
}
