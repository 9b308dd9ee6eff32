#include "reports/FieldMarkers.h"

#include "app/FileOps.h"
#include "app/TemplateCodes.h"
#include "app/TextOps.h"
#include "reports/QuantityText.h"
#include "reports/ReportText.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

namespace lumivara {

namespace {

// Widths and decimals beyond these only move text past the end of a line.
constexpr std::size_t kMaxFormatWidth = 512;
constexpr int kMaxDecimals = 512;

struct Marker {
    char type = 0;
    std::size_t width = 0;
    int decimals = 0;
    std::size_t end = 0; // one past the last character of the marker
};

// One column of a line being filled: a byte of the template, or a character
// of a field, which is data and is escaped when the line is written.
struct Column {
    char32_t code;
    bool field;
};
using Columns = std::vector<Column>;

struct Field {
    std::u32string text;
    std::size_t width = 0; // characters that may be written
    // An "L" file's text: inserted instead of written over, as template text.
    std::optional<std::string> inserted;
};

// A template character of the line; 0 for a field's character or past the end.
char templateChar(const Columns& line, std::size_t pos) {
    return pos < line.size() && !line[pos].field ? static_cast<char>(line[pos].code) : '\0';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A missing or unreadable run of digits counts as 0.
std::size_t readNumber(const Columns& line, std::size_t& pos) {
    std::string digits;
    for (; isDigit(templateChar(line, pos)); ++pos)
        digits += templateChar(line, pos);
    return digits.empty() || digits.size() > 9 ? 0 : std::stoul(digits);
}

bool isQuantityLetter(char c) { return c != 'L' && templateCodeOfLetter(c) != 0; }

bool takesDecimals(char c) { return std::string_view("RTcirst").find(c) != std::string_view::npos; }

Marker readMarker(const Columns& line, std::size_t at) {
    Marker marker{templateChar(line, at + 1), 0, 0, at + 2};
    if (isQuantityLetter(marker.type)) {
        // One width digit, a separator and a unit-system digit.
        if (isDigit(templateChar(line, at + 2)))
            marker.width = static_cast<std::size_t>(templateChar(line, at + 2) - '0');
        marker.decimals = 2;
        marker.end = std::min(at + 5, line.size());
        return marker;
    }
    marker.width = readNumber(line, marker.end);
    if (takesDecimals(marker.type) && templateChar(line, marker.end) == ':') {
        ++marker.end;
        marker.decimals = static_cast<int>(readNumber(line, marker.end));
    }
    return marker;
}

template <typename... Args>
std::u32string formatted(const char* format, Args... args) {
    const int size = std::snprintf(nullptr, 0, format, args...);
    std::vector<char> buffer(static_cast<std::size_t>(std::max(size, 0)) + 1);
    std::snprintf(buffer.data(), buffer.size(), format, args...);
    return std::u32string(buffer.data(), buffer.data() + std::max(size, 0));
}

std::u32string trimmed(std::u32string_view text, bool left) {
    const std::size_t end = text.find_last_not_of(U' ');
    if (end == std::u32string_view::npos)
        return {};
    const std::size_t start = left ? text.find_first_not_of(U' ') : 0;
    return std::u32string(text.substr(start, end + 1 - start));
}

// Printed digits with the decimal separator of the document's language.
std::u32string inLanguage(std::u32string digits) {
    const std::string separator = withDecimalSeparator(".");
    std::replace(digits.begin(), digits.end(), U'.', static_cast<char32_t>(static_cast<unsigned char>(separator[0])));
    return digits;
}

std::u32string fixedPoint(double value, std::size_t width, int decimals) {
    return formatted("%*.*f", static_cast<int>(std::min(width, kMaxFormatWidth)), std::min(decimals, kMaxDecimals),
                     value);
}

// The width of an "R" field grows by one, so that a sign fits.
std::size_t realWidth(std::size_t width) { return width > 0 ? width + 1 : 0; }

std::string fileText(const std::string& path) {
    std::string content, joined;
    readFile(path, content);
    std::copy_if(content.begin(), content.end(), std::back_inserter(joined), [](char c) { return c != '\r' && c != '\n'; });
    return joined;
}

Field fileField(const std::u32string& name, const MarkerOptions& options) {
    if (!name.empty()) {
        std::filesystem::path path(utf8Of(name));
        if (path.is_relative())
            path = std::filesystem::path(options.fileFolder) / path;
        if (fileExists(path.string()))
            return {{}, 0, fileText(path.string())};
    }
    return {name, 0};
}

Field readField(const Marker& marker, RecordCursor& record, const MarkerOptions& options) {
    switch (marker.type) {
    case '$': {
        Field field{trimmed(record.lengthPrefixed(marker.width), true), marker.width};
        record.advance(marker.width + 1);
        return field;
    }
    case 'C': {
        // An unset character of a zero-filled record prints as a blank.
        const char32_t c = record.character();
        record.advance(marker.width);
        return {std::u32string(1, c == 0 ? U' ' : c), marker.width};
    }
    case 'I': {
        const int value = record.integer16();
        record.advance(2);
        return {trimmed(formatted("%*d", static_cast<int>(std::min(marker.width, kMaxFormatWidth)), value), false),
                marker.width};
    }
    case 'L': {
        Field field = fileField(trimmed(record.lengthPrefixed(marker.width), false), options);
        if (!field.inserted)
            field.width = marker.width;
        record.advance(marker.width + 1);
        return field;
    }
    case 'T': {
        // Temperatures in the one scale the program has: printed as they are.
        const double value = record.real();
        record.advance(8);
        return {inLanguage(formatted("%.*f", std::min(marker.decimals, kMaxDecimals), value)),
                realWidth(marker.width)};
    }
    default:
        break;
    }
    if (marker.type == 'R' || isQuantityLetter(marker.type)) {
        const double value = record.real();
        record.advance(8);
        const std::size_t width = realWidth(marker.width);
        if (options.blankZeros && value == 0.0)
            return {U"  ", width};
        return {trimmed(inLanguage(fixedPoint(value, width, marker.decimals)), false), width};
    }
    return {}; // c, i, r, s, t and unknown letters: nothing read, nothing printed
}

Columns templateColumns(std::string_view text) {
    Columns columns;
    columns.reserve(text.size());
    for (char c : text)
        columns.push_back({static_cast<unsigned char>(c), false});
    return columns;
}

std::string printoutText(Columns line) {
    while (!line.empty() && line.back().code == U' ')
        line.pop_back();
    std::string out;
    out.reserve(line.size());
    for (const Column& column : line) {
        if (column.field)
            appendPrintoutCharacter(out, column.code);
        else
            out += static_cast<char>(column.code);
    }
    return out;
}

} // namespace

unsigned char RecordCursor::byte(std::size_t ahead) const {
    const std::size_t at = position_ + ahead;
    return at < record_.size() ? static_cast<unsigned char>(record_.bytes()[at]) : 0;
}

char32_t RecordCursor::character() const { return record_.characterAt(position_); }

std::u32string RecordCursor::lengthPrefixed(std::size_t capacity) const {
    // A length above the capacity reads as the capacity.
    const std::size_t length = std::min<std::size_t>(byte(), capacity);
    std::u32string text(length, U'\0');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = record_.characterAt(position_ + 1 + i);
    return text;
}

double RecordCursor::real() const {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(byte(i)) << (8 * i);
    return std::bit_cast<double>(bits);
}

int RecordCursor::integer16() const {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(byte(0) | (byte(1) << 8)));
}

std::string fillRecordLine(std::string_view text, RecordCursor& record, const MarkerOptions& options) {
    Columns line = templateColumns(text);
    for (std::size_t at = 0; at + 1 < line.size();) {
        if (templateChar(line, at) != kFieldMarker) {
            ++at;
            continue;
        }
        const Marker marker = readMarker(line, at);
        const Field field = readField(marker, record, options);
        std::fill(line.begin() + static_cast<std::ptrdiff_t>(at), line.begin() + static_cast<std::ptrdiff_t>(marker.end),
                  Column{U' ', false});
        std::size_t next = marker.end;
        if (field.inserted) {
            const Columns inserted = templateColumns(*field.inserted);
            line.insert(line.begin() + static_cast<std::ptrdiff_t>(at == 0 ? 0 : at - 1), inserted.begin(),
                        inserted.end());
            next += inserted.size();
        } else {
            const std::size_t count = std::min({field.width, field.text.size(), line.size() - at});
            for (std::size_t i = 0; i < count; ++i)
                line[at + i] = {field.text[i], true};
        }
        at = next;
    }
    return printoutText(std::move(line));
}

std::string blankUnitLabels(std::string line) {
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] != kUnitLabelMarker)
            continue;
        const std::size_t end = std::min(at + 3, line.size());
        std::fill(line.begin() + static_cast<std::ptrdiff_t>(at), line.begin() + static_cast<std::ptrdiff_t>(end), ' ');
        at = end - 1;
    }
    return line;
}

} // namespace lumivara
