/*
 * Looks up the tabulated factors of the floor model by linear interpolation. spacingFactor reads
 * one value per covering resistance, while coveringFactor and diameterFactor interpolate along
 * pipe spacing in that resistance's column. limitCurve gives the limit curve's base and exponent.
 * For a thin screed (s_u/λ_E up to kThinScreedRatioLimit), both come from two tables interpolated
 * in spacing and s_u/λ_E; for a thicker one, from a single table on s_u/T. Every lookup clamps to
 * the ends of its axis.
 */
#include "calc/OutputTables.h"

#include <array>
#include <cstddef>
#include <span>

namespace lumivara {

namespace {

// Spacing in metres, one value per row of tables B, C and D.
constexpr std::array<double, 9> kSpacingAxis = {0.025, 0.05, 0.075, 0.1, 0.15, 0.2, 0.225, 0.3, 0.375};
// Table E has two more spacing rows than tables B, C and D.
constexpr std::array<double, 11> kExponentSpacingAxis = {0.025, 0.05,   0.075, 0.1,    0.15, 0.2,
                                                         0.225, 0.2625, 0.3,   0.3375, 0.375};
// Column axis of tables D and E: s_u/λ_E in m²K/W.
constexpr std::array<double, 10> kScreedRatioAxis = {0,      0.01,   0.0208, 0.0292, 0.0375,
                                                     0.0452, 0.0542, 0.0625, 0.0708, 0.0792};
// Column axis of the thick-screed table, s_u/T.
constexpr std::array<double, 13> kCoverRatioAxis = {0.173, 0.2,  0.25, 0.3,  0.35, 0.4, 0.45,
                                                    0.5,   0.55, 0.6,  0.65, 0.7,  0.75};

// One a_T per covering-resistance column.
constexpr std::array<double, 4> kTableA = {1.23, 1.188, 1.156, 1.134};

using CoveringColumns = std::array<double, 4>;
constexpr std::array<CoveringColumns, 9> kTableB = {{
    {1.072, 1.059, 1.045, 1.039},
    {1.069, 1.056, 1.043, 1.037},
    {1.066, 1.053, 1.041, 1.035},
    {1.063, 1.05, 1.039, 1.0335},
    {1.057, 1.046, 1.035, 1.0305},
    {1.051, 1.041, 1.0315, 1.0275},
    {1.048, 1.038, 1.0295, 1.026},
    {1.0395, 1.031, 1.024, 1.021},
    {1.03, 1.0221, 1.0181, 1.015},
}};
constexpr std::array<CoveringColumns, 9> kTableC = {{
    {1.005, 1.006, 1.009, 1.009},
    {1.013, 1.013, 1.012, 1.011},
    {1.021, 1.019, 1.016, 1.014},
    {1.029, 1.025, 1.022, 1.018},
    {1.04, 1.034, 1.029, 1.024},
    {1.046, 1.04, 1.035, 1.03},
    {1.049, 1.043, 1.038, 1.033},
    {1.053, 1.049, 1.044, 1.039},
    {1.056, 1.051, 1.046, 1.042},
}};

using RatioColumns = std::array<double, 10>;
constexpr std::array<RatioColumns, 9> kTableD = {{
    {85, 92, 98, 100, 100, 100, 100, 100, 100, 100},
    {79, 85, 91.5, 96.8, 100, 100, 100, 100, 100, 100},
    {67.9, 75.3, 83.5, 89.9, 96.3, 99.5, 100, 100, 100, 100},
    {57.8, 66, 75.4, 82.9, 89.3, 95.5, 98.8, 100, 100, 100},
    {42.6, 51, 61.1, 69.2, 76.3, 82.7, 87.5, 91.8, 95.1, 97.8},
    {30.8, 38.5, 48.2, 56.2, 63.1, 69.1, 74.5, 81.3, 86.4, 90},
    {25.6, 33, 42.5, 49.5, 56.5, 62, 67.5, 75.3, 81.6, 86.1},
    {15.7, 20.5, 26.8, 31.6, 36.4, 41.5, 47.5, 57.5, 65.3, 72.4},
    {9.7, 11.5, 13.7, 15.5, 18.2, 21.5, 27.5, 40, 49.1, 58.3},
}};
// Exponent n_G per spacing row of kExponentSpacingAxis and per s_u/λ_E column.
constexpr std::array<RatioColumns, 11> kTableE = {{
    {0.0128, 0.002, 0.001, 0, 0, 0, 0, 0, 0, 0},
    {0.0274, 0.008, 0.005, 0.002, 0, 0, 0, 0, 0, 0},
    {0.0492, 0.024, 0.021, 0.018, 0.011, 0.002, 0, 0, 0, 0},
    {0.0911, 0.046, 0.043, 0.041, 0.033, 0.014, 0.005, 0, 0, 0},
    {0.132, 0.088, 0.085, 0.082, 0.076, 0.055, 0.038, 0.024, 0.014, 0.006},
    {0.156, 0.131, 0.13, 0.129, 0.123, 0.105, 0.083, 0.057, 0.04, 0.028},
    {0.155, 0.154, 0.153, 0.146, 0.13, 0.11, 0.077, 0.056, 0.041, 0},
    {0.198, 0.197, 0.196, 0.196, 0.19, 0.173, 0.15, 0.11, 0.083, 0.062},
    {0.255, 0.254, 0.253, 0.253, 0.245, 0.228, 0.195, 0.145, 0.114, 0.086},
    {0.323, 0.322, 0.321, 0.321, 0.31, 0.293, 0.26, 0.187, 0.148, 0.115},
    {0.423, 0.422, 0.421, 0.421, 0.405, 0.385, 0.325, 0.23, 0.183, 0.142},
}};
// Base and exponent of the limit curve at each point of kCoverRatioAxis.
constexpr std::array<double, 13> kTableFBase = {27.5, 40, 57.5, 69.5, 78.2, 84.4, 88.3,
                                                91.6, 94, 96.3, 98.6, 99.8, 100};
constexpr std::array<double, 13> kTableFExponent = {0.32,  0.23,  0.145, 0.097, 0.067, 0.048, 0.033,
                                                    0.023, 0.015, 0.009, 0.005, 0.002, 0};

// Interval of an axis holding x: the first i with axis[i] <= x <= axis[i+1],
// so a value on an inner grid point uses the lower interval. Values outside
// the axis take its end values (no extrapolation).
struct Bracket {
    std::size_t index = 0;
    double fraction = 0;
};

Bracket bracket(std::span<const double> axis, double x) {
    // At or below the first point the result is interval 0 at fraction 0; above the last point it
    // is the last interval at fraction 1. On kSpacingAxis, 0.125 gives index 3 with fraction 0.5,
    // and 0.1 gives index 2 with fraction 1.
    if (x <= axis.front())
        return {0, 0};
    for (std::size_t i = 0; i + 1 < axis.size(); ++i)
        if (axis[i] <= x && x <= axis[i + 1])
            return {i, (x - axis[i]) / (axis[i + 1] - axis[i])};
    return {axis.size() - 2, 1};
}

double between(double low, double high, double fraction) {
    return low + (high - low) * fraction;
}

// Matching is by exact equality with the first three table resistances; any other value uses the
// last column.
std::size_t coveringColumn(double coveringResistance) {
    for (std::size_t c = 0; c < 3; ++c)
        if (coveringResistance == kTableCoveringResistances[c])
            return c;
    return 3;
}

template <std::size_t Rows, std::size_t Columns>
double interpolateInSpacing(const std::array<std::array<double, Columns>, Rows>& table,
                            std::span<const double> axis, double spacing, std::size_t column) {
    Bracket b = bracket(axis, spacing);
    return between(table[b.index][column], table[b.index + 1][column], b.fraction);
}

template <std::size_t Rows>
double interpolateBilinear(const std::array<RatioColumns, Rows>& table, std::span<const double> spacingAxis,
                           double spacing, double screedRatio) {
    // Interpolates along spacing in the two s_u/λ_E columns that bracket the ratio, then between
    // the two results.
    Bracket column = bracket(kScreedRatioAxis, screedRatio);
    double low = interpolateInSpacing(table, spacingAxis, spacing, column.index);
    double high = interpolateInSpacing(table, spacingAxis, spacing, column.index + 1);
    return between(low, high, column.fraction);
}

} // namespace

double spacingFactor(double coveringResistance) {
    return kTableA[coveringColumn(coveringResistance)];
}

double coveringFactor(double spacing, double coveringResistance) {
    return interpolateInSpacing(kTableB, kSpacingAxis, spacing, coveringColumn(coveringResistance));
}

double diameterFactor(double spacing, double coveringResistance) {
    return interpolateInSpacing(kTableC, kSpacingAxis, spacing, coveringColumn(coveringResistance));
}

LimitCurve limitCurve(double spacing, double screedThickness, double screedConductivity) {
    // At or under kThinScreedRatioLimit, the thin-screed tables D and E apply.
    double screedRatio = screedThickness / screedConductivity;
    if (screedRatio <= kThinScreedRatioLimit)
        return {interpolateBilinear(kTableD, kSpacingAxis, spacing, screedRatio),
                interpolateBilinear(kTableE, kExponentSpacingAxis, spacing, screedRatio)};
    double coverRatio = screedThickness / spacing;
    // From s_u/T = 0.75 up, the curve is a base of 100 with exponent 0.
    if (coverRatio >= 0.75)
        return {100, 0};
    // Below the first column (s_u/T < 0.173) the first column's values stand.
    Bracket b = bracket(kCoverRatioAxis, coverRatio);
    return {between(kTableFBase[b.index], kTableFBase[b.index + 1], b.fraction),
            between(kTableFExponent[b.index], kTableFExponent[b.index + 1], b.fraction)};
}

} // namespace lumivara
