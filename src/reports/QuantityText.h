#pragma once
// Numbers as the report's text columns show them: fixed-point, "." as the
// decimal separator, no surrounding blanks, and empty below 0.001 so that
// zero columns stay blank.

#include <string>

namespace lumivara {

// The formatter's settings: lengths, pressure drops, powers and temperatures
// print without decimals, flows with two.
enum class QuantityKind { Length = 1, PressureDrop = 2, Flow = 3, Power = 4, Temperature = 5 };

std::string quantityText(double value, int decimals);
std::string quantityText(double value, QuantityKind kind);

// A whole number with "," between thousands: 12345 gives "12,345".
std::string thousandsText(double value);

// An ISO date ("2024-03-05", time part ignored) as 05/03/2024; "" stays "".
std::string dateText(const std::string& isoDate);

} // namespace lumivara
