#pragma once
// Texts of the report pipeline: the templates, the printout list, the masks
// and the opening documents are 8-bit Windows-1252, the rest of the program
// is UTF-8. Print records hold their texts raw, one byte per character, so
// that a field's width counts characters; the escaping for the printout list
// and RTF happens when a filled line is written.

#include <string>
#include <string_view>

namespace lumivara {

// The Unicode characters of a UTF-8 text; malformed bytes become U+FFFD.
std::u32string codePointsOf(std::string_view utf8);
std::string utf8Of(std::u32string_view text);

// The Windows-1252 byte of a character; -1 when the code page has none.
int windows1252Byte(char32_t code);
// The character of a Windows-1252 byte (the five unassigned bytes read as
// the control characters of the same value).
char32_t fromWindows1252(unsigned char byte);

// Characters outside Windows-1252 (and malformed UTF-8) become "?".
std::string toWindows1252(std::string_view utf8);

// Appends a character of a printed field as it goes into the printout list:
// itself in Windows-1252; the characters the list or RTF read as syntax
// ("&", "|", "<", ">", "{", "}", "\") as \'hh; a line break as an RTF
// paragraph; other control characters as a blank; anything outside the code
// page as \uN?.
void appendPrintoutCharacter(std::string& out, char32_t code);

// RTF for Windows-1252 text of the printout list: bytes above 0x7F become \'hh.
std::string rtfEscapedHighBytes(std::string_view text1252);

} // namespace lumivara
