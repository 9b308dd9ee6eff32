#pragma once
// Small text operations shared across the program.

#include <string>
#include <string_view>

namespace lumivara {

// a–z become A–Z; every other byte, accented letters included, is unchanged.
std::string upperAscii(std::string_view text);
std::string lowerAscii(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
// Only the space character counts.
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);
std::string trimSpaces(std::string_view text);
// The first n characters, padded with spaces to n; at most 60 spaces are added.
std::string fixedWidth(std::string_view text, int n);
// The part after the last "/" or "\"; the whole text when there is none.
std::string fileNameOfPath(std::string_view path);
// The first `count` characters of a UTF-8 text (never splits a character).
std::string utf8Left(std::string_view text, std::size_t count);
// Length in characters of a UTF-8 text.
std::size_t utf8Length(std::string_view text);

} // namespace lumivara
