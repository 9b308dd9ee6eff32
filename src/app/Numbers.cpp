#include "app/Numbers.h"

#include "app/TextOps.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace lumivara {

NumberFormatError::NumberFormatError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid number"), text_(text) {}

std::string commaToPoint(std::string_view text) {
    std::string out(text);
    if (auto pos = out.find(','); pos != std::string::npos)
        out[pos] = '.';
    return out;
}

// Parses the longest number at the start of `text`; returns the characters used.
static std::size_t parsePrefix(std::string_view text, double& value) {
    std::size_t start = 0;
    bool negative = false;
    if (start < text.size() && (text[start] == '+' || text[start] == '-')) {
        negative = text[start] == '-';
        ++start;
    }
    double parsed = 0;
    auto result = std::from_chars(text.data() + start, text.data() + text.size(), parsed, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument)
        return 0;
    if (result.ec == std::errc::result_out_of_range)
        return 0;
    // from_chars accepts "inf" and "nan": user input never means those.
    if (!std::isfinite(parsed))
        return 0;
    value = negative ? -parsed : parsed;
    return static_cast<std::size_t>(result.ptr - text.data());
}

double readNumber(std::string_view text) {
    std::string normal = trimSpaces(commaToPoint(text));
    double value = 0;
    std::size_t used = parsePrefix(normal, value);
    if (used == 0 || used != normal.size())
        throw NumberFormatError(std::string(text));
    return value;
}

double readNumberLenient(std::string_view text) {
    std::string normal = trimLeft(commaToPoint(text));
    double value = 0;
    return parsePrefix(normal, value) == 0 ? 0.0 : value;
}

std::string formatFixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string shownNumber(double value, int decimals) {
    std::string text = formatFixed(value, decimals);
    const bool zero = text.find_first_of("123456789") == std::string::npos;
    if (zero && text.starts_with('-'))
        text.erase(0, 1);
    return text;
}

std::string formatNumber(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

double roundHalfToEven(double value) {
    constexpr double kSlack = 1e-9;
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (std::fabs(fraction - 0.5) <= kSlack)
        return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
    return std::round(value);
}

} // namespace lumivara
