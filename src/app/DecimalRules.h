#pragma once
// Thresholds and roundings stated in decimal terms. Binary doubles miss the
// decimal values by a hair (29 - 20.6 is 8.3999999999999986), so every such
// test allows a tolerance of 1e-9: Trunc(10 * (29 - 20.6)) is 84, not 83.
// Rounding halves to even is roundHalfToEven of app/Numbers.h.

namespace lumivara {

inline constexpr double kDecimalTolerance = 1e-9;

// Cuts toward zero; a value within the tolerance below a whole number counts
// as that number.
double truncTowardZero(double value);
// Trunc(10 * value) / 10.
double truncToTenths(double value);
// value > threshold, where differences within the tolerance count as equal.
bool isAbove(double value, double threshold);
// value < threshold, where differences within the tolerance count as equal.
bool isBelow(double value, double threshold);

} // namespace lumivara
