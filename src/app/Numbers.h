#pragma once
// Numbers are formatted and parsed with "." whatever the user's locale. Users
// may type a comma as the decimal separator: the two readers accept it.

#include <stdexcept>
#include <string>
#include <string_view>

namespace lumivara {

class NumberFormatError : public std::runtime_error {
public:
    explicit NumberFormatError(const std::string& text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The first "," becomes "."; the whole text (spaces around it allowed) must
// be a number, otherwise NumberFormatError. "12,5" gives 12.5; "1,234,5" fails.
double readNumber(std::string_view text);
// The first "," becomes "."; the longest leading number is read; text that
// starts with no number gives 0. "1,234,5" gives 1.234.
double readNumberLenient(std::string_view text);
// The first "," replaced by "." (for numbers going into files).
std::string commaToPoint(std::string_view text);
// Plain formatting with "." and the given number of decimals.
std::string formatFixed(double value, int decimals);
// A number as the pages show it: fixed decimals, and no minus sign on a
// value that rounds to zero ("-0" reads as a fault to a designer).
std::string shownNumber(double value, int decimals);
// Shortest text that reads back as the same double ("." always).
std::string formatNumber(double value);
// Nearest whole number, halves to the even one: 85.5 gives 86, 84.5 gives 84.
// A value within 1e-9 of a half counts as the half, so results follow the
// decimal arithmetic of the rules (20.5 computed as 20.4999999999 gives 20).
double roundHalfToEven(double value);

} // namespace lumivara
