/*
 * Byte-level text helpers: ASCII case mapping, trimming of spaces, fixed-width padding, file names
 * of paths and UTF-8 character work. For the UTF-8 helpers, a character starts at each byte that
 * is not a continuation byte (10xxxxxx).
 */
#include "app/TextOps.h"

#include <algorithm>

namespace lumivara {

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Upper-cased copies are compared, so non-ASCII letters must match byte for byte.
bool equalsIgnoreCase(std::string_view a, std::string_view b) { return upperAscii(a) == upperAscii(b); }

std::string trimLeft(std::string_view text) {
    std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

std::string trimRight(std::string_view text) {
    std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// A text made only of spaces gives an empty string.
std::string trimSpaces(std::string_view text) { return trimLeft(trimRight(text)); }

std::string fixedWidth(std::string_view text, int n) {
    if (n <= 0)
        return {};
    std::string out(text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(n))));
    // Example: "abc" with n 5 gives "abc  ". With n 100, 97 are missing but only 60 are added, so
    // the result is 63 long.
    std::size_t missing = static_cast<std::size_t>(n) - out.size();
    out.append(std::min<std::size_t>(missing, 60), ' ');
    return out;
}

std::string fileNameOfPath(std::string_view path) {
    std::size_t pos = path.find_last_of("/\\");
    // Both separators count, so a Windows path works too; a trailing separator gives "".
    return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

static bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::string utf8Left(std::string_view text, std::size_t count) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[i]))) {
            // The lead byte of character number count marks the cut. Example: "aé b" with count 2
            // cuts at the space, after é's two bytes, giving "aé".
            if (chars == count)
                return std::string(text.substr(0, i));
            ++chars;
        }
    }
    // A text with no more than count characters is returned whole.
    return std::string(text);
}

std::size_t utf8Length(std::string_view text) {
    // Counts lead bytes only; invalid UTF-8 is counted the same way, without checks.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !isContinuation(static_cast<unsigned char>(c)); }));
}

} // namespace lumivara
