/*
 * Each helper shifts the cut or the bound by kDecimalTolerance toward the side it favours. For
 * example, truncTowardZero(-2.9999999999) gives -3.
 */
#include "app/DecimalRules.h"

#include <cmath>

namespace lumivara {

double truncTowardZero(double value) {
    return value >= 0 ? std::trunc(value + kDecimalTolerance) : std::trunc(value - kDecimalTolerance);
}

double truncToTenths(double value) {
    return truncTowardZero(10 * value) / 10;
}

bool isAbove(double value, double threshold) {
    return value > threshold + kDecimalTolerance;
}

bool isBelow(double value, double threshold) {
    return value < threshold - kDecimalTolerance;
}

} // namespace lumivara
