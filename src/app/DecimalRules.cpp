#include "app/DecimalRules.h"

#include <cmath>

namespace lumivara {

double truncTowardZero(double value) {
    return value >= 0 ? std::trunc(value + kDecimalTolerance) : std::trunc(value - kDecimalTolerance);
}

double truncToTenths(double value) {
    return truncTowardZero(10 * value) / 10;
}

double roundHalfEven(double value) {
    double lower = std::floor(value);
    double fraction = value - lower;
    if (std::fabs(fraction - 0.5) <= kDecimalTolerance)
        return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
    return std::round(value);
}

bool isAbove(double value, double threshold) {
    return value > threshold + kDecimalTolerance;
}

bool isBelow(double value, double threshold) {
    return value < threshold - kDecimalTolerance;
}

} // namespace lumivara
