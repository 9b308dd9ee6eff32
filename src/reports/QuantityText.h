#pragma once
// Numbers as the report's text columns show them: fixed-point with the
// decimal separator of the report's language (the process's), no
// surrounding blanks, and empty below 0.001 so that zero columns stay blank.

#include <string>

namespace lumivara {

// The formatter's settings: lengths, pressure drops, powers and temperatures
// print without decimals, flows with two.
enum class QuantityKind { Length = 1, PressureDrop = 2, Flow = 3, Power = 4, Temperature = 5 };

std::string quantityText(double value, int decimals);
std::string quantityText(double value, QuantityKind kind);

// A whole number with thousands marked as the language marks them: 12345
// gives "12,345" in English, "12.345" where the decimal separator is a comma.
std::string thousandsText(double value);

// Fixed-point digits ("12.5") with the language's decimal separator.
std::string withDecimalSeparator(std::string digits);

// An ISO date ("2024-03-05", time part ignored) as the language writes it:
// 05.03.2024 in German, 05/03/2024 elsewhere; "" stays "".
std::string dateText(const std::string& isoDate);

} // namespace lumivara
