#pragma once
// Texts of the report pipeline: the templates, the printout list, the masks
// and the opening documents are 8-bit Windows-1252, the rest of the program
// is UTF-8.

#include <string>
#include <string_view>

namespace lumivara {

// Characters outside Windows-1252 (and malformed UTF-8) become "?".
std::string toWindows1252(std::string_view utf8);

// A text of the user or of the catalog made ready for a print record: in
// Windows-1252, with the characters that the printout list or RTF read as
// syntax ("&", "|", "<", ">", "{", "}", "\") written as \'hh and the
// characters outside Windows-1252 as \uN?, so that it prints as typed.
std::string printoutText(std::string_view utf8);

// The longest head of an escaped text that fits in `capacity` bytes without
// cutting an RTF escape in two.
std::string_view headWithoutSplitEscape(std::string_view escaped, std::size_t capacity);

// RTF for Windows-1252 text of the printout list: bytes above 0x7F become \'hh.
std::string rtfEscapedHighBytes(std::string_view text1252);

} // namespace lumivara
