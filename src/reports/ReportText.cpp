#include "reports/ReportText.h"

#include <array>
#include <cstdint>

namespace lumivara {

namespace {

constexpr char32_t kInvalid = 0xFFFD;

// Unicode of the Windows-1252 bytes 0x80–0x9F; 0 where the code page has none.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The next code point of a UTF-8 text; kInvalid for a malformed sequence.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    // Leads 0x80–0xC1 give kInvalid. A bad continuation byte is not consumed, so the next call
    // reads it as a lead.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int extra = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (extra < 0)
        return kInvalid;
    // The mask keeps the lead's payload bits: "é" (C3 A9) gives 0x03, then (0x03 << 6) | 0x29 =
    // 0xE9.
    char32_t code = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80)
            return kInvalid;
        code = (code << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    return code;
}

bool isSyntax(char32_t c) {
    // These are the printout list's delimiters plus RTF's braces and backslash.
    return c == '&' || c == '|' || c == '<' || c == '>' || c == '{' || c == '}' || c == '\\';
}

std::string hexEscape(unsigned char byte) {
    static constexpr char digits[] = "0123456789abcdef";
    // For example, 0x7B ("{") gives \'7b.
    return {'\\', '\'', digits[byte >> 4], digits[byte & 0x0F]};
}

// \uN? with N the signed 16-bit value, as RTF readers expect.
std::string unicodeEscape(char32_t unit) {
    return "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(unit))) + "?";
}

} // namespace

std::u32string codePointsOf(std::string_view utf8) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count bounds the result.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();)
        out += nextCodePoint(utf8, pos);
    return out;
}

std::string utf8Of(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

int windows1252Byte(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<int>(code);
    // Outside the two direct ranges, a code point has a byte only if the table lists it; the zero
    // entries never match.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == code)
            return static_cast<int>(0x80 + i);
    return -1;
}

char32_t fromWindows1252(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0)
        return byte;
    const char32_t mapped = kHighControls[byte - 0x80];
    // Bytes the table leaves at zero come back as themselves.
    return mapped != 0 ? mapped : byte;
}

std::string toWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        // The result has one byte per code point, and code points without a byte become "?".
        int byte = windows1252Byte(nextCodePoint(utf8, pos));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

void appendPrintoutCharacter(std::string& out, char32_t code) {
    if (code == '\n')
        out += "\\par ";
    else if (code < 0x20)
        out += ' ';
    else if (isSyntax(code))
        out += hexEscape(static_cast<unsigned char>(code));
    else if (const int byte = windows1252Byte(code); byte >= 0x20)
        out += static_cast<char>(byte);
    else if (code > 0xFFFF)
        out += unicodeEscape(0xD800 + ((code - 0x10000) >> 10)) + unicodeEscape(0xDC00 + ((code - 0x10000) & 0x3FF));
    else
        out += unicodeEscape(code);
}

std::string rtfEscapedHighBytes(std::string_view text1252) {
    std::string out;
    out.reserve(text1252.size());
    for (char c : text1252) {
        const auto byte = static_cast<unsigned char>(c);
        // Only bytes above 0x7F are escaped, so 0xE9 becomes \'e9, while braces and backslashes
        // pass unchanged.
        if (byte > 0x7F)
            out += hexEscape(byte);
        else
            out += c;
    }
    return out;
}

} // namespace lumivara
