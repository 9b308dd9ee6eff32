#include "reports/FieldMarkers.h"

#include "app/FileOps.h"
#include "app/TemplateCodes.h"
#include "app/TextOps.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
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

struct Field {
    std::string text;
    std::size_t width = 0; // characters that may be written
    bool insert = false;   // an "L" file's text, inserted instead of written over
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A missing or unreadable run of digits counts as 0.
std::size_t readNumber(const std::string& line, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < line.size() && isDigit(line[pos]))
        ++pos;
    const std::size_t digits = pos - start;
    return digits == 0 || digits > 9 ? 0 : std::stoul(line.substr(start, digits));
}

bool isQuantityLetter(char c) { return c != 'L' && templateCodeOfLetter(c) != 0; }

bool takesDecimals(char c) { return std::string_view("RTcirst").find(c) != std::string_view::npos; }

Marker readMarker(const std::string& line, std::size_t at) {
    Marker marker{line[at + 1], 0, 0, at + 2};
    if (isQuantityLetter(marker.type)) {
        // One width digit, a separator and a unit-system digit.
        if (at + 2 < line.size() && isDigit(line[at + 2]))
            marker.width = static_cast<std::size_t>(line[at + 2] - '0');
        marker.decimals = 2;
        marker.end = std::min(at + 5, line.size());
        return marker;
    }
    marker.width = readNumber(line, marker.end);
    if (takesDecimals(marker.type) && marker.end < line.size() && line[marker.end] == ':') {
        ++marker.end;
        marker.decimals = static_cast<int>(readNumber(line, marker.end));
    }
    return marker;
}

template <typename... Args>
std::string formatted(const char* format, Args... args) {
    const int size = std::snprintf(nullptr, 0, format, args...);
    std::vector<char> buffer(static_cast<std::size_t>(std::max(size, 0)) + 1);
    std::snprintf(buffer.data(), buffer.size(), format, args...);
    return std::string(buffer.data());
}

std::string fixedPoint(double value, std::size_t width, int decimals) {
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

Field fileField(const std::string& name, const MarkerOptions& options) {
    if (!name.empty()) {
        std::filesystem::path path(name);
        if (path.is_relative())
            path = std::filesystem::path(options.fileFolder) / path;
        if (fileExists(path.string()))
            return {fileText(path.string()), 0, true};
    }
    return {name, 0};
}

Field readField(const Marker& marker, RecordCursor& record, const MarkerOptions& options) {
    switch (marker.type) {
    case '$': {
        Field field{trimSpaces(record.lengthPrefixed(marker.width)), marker.width};
        record.advance(marker.width + 1);
        return field;
    }
    case 'C': {
        // An unset character of a zero-filled record prints as a blank.
        const char c = static_cast<char>(record.byte());
        record.advance(marker.width);
        return {std::string(1, c == '\0' ? ' ' : c), marker.width};
    }
    case 'I': {
        const int value = record.integer16();
        record.advance(2);
        return {trimRight(formatted("%*d", static_cast<int>(std::min(marker.width, kMaxFormatWidth)), value)),
                marker.width};
    }
    case 'L': {
        Field field = fileField(trimRight(record.lengthPrefixed(marker.width)), options);
        if (!field.insert)
            field.width = marker.width;
        record.advance(marker.width + 1);
        return field;
    }
    case 'T': {
        // Temperatures in the one scale the program has: printed as they are.
        const double value = record.real();
        record.advance(8);
        return {formatted("%.*f", std::min(marker.decimals, kMaxDecimals), value), realWidth(marker.width)};
    }
    default:
        break;
    }
    if (marker.type == 'R' || isQuantityLetter(marker.type)) {
        const double value = record.real();
        record.advance(8);
        const std::size_t width = realWidth(marker.width);
        if (options.blankZeros && value == 0.0)
            return {"  ", width};
        return {trimRight(fixedPoint(value, width, marker.decimals)), width};
    }
    return {}; // c, i, r, s, t and unknown letters: nothing read, nothing printed
}

} // namespace

unsigned char RecordCursor::byte(std::size_t ahead) const {
    const std::size_t at = position_ + ahead;
    return at < record_.size() ? static_cast<unsigned char>(record_[at]) : 0;
}

std::string RecordCursor::lengthPrefixed(std::size_t capacity) const {
    // A length above the capacity reads as the capacity.
    const std::size_t length = std::min<std::size_t>(byte(), capacity);
    std::string text(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>(byte(1 + i));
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

std::string fillRecordLine(std::string line, RecordCursor& record, const MarkerOptions& options) {
    for (std::size_t at = 0; at + 1 < line.size();) {
        if (line[at] != kFieldMarker) {
            ++at;
            continue;
        }
        const Marker marker = readMarker(line, at);
        const Field field = readField(marker, record, options);
        std::fill(line.begin() + static_cast<std::ptrdiff_t>(at), line.begin() + static_cast<std::ptrdiff_t>(marker.end), ' ');
        std::size_t next = marker.end;
        if (field.insert) {
            line.insert(at == 0 ? 0 : at - 1, field.text);
            next += field.text.size();
        } else {
            const std::size_t count = std::min({field.width, field.text.size(), line.size() - at});
            line.replace(at, count, field.text, 0, count);
        }
        at = next;
    }
    return line;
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
