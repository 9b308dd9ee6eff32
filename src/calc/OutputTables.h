#pragma once
// The tables of the EN 1264-2 model for pipes embedded in the screed (type A),
// on exactly the grids the model gives. Lengths in metres, resistances in m²K/W.

namespace lumivara {

// The four covering resistances the tables are given for.
inline constexpr double kTableCoveringResistances[4] = {0.0, 0.05, 0.10, 0.15};
// The spacing axis ends here: callers limit T to it.
inline constexpr double kLargestTableSpacing = 0.375;
// Above this screed-to-conductivity ratio the limit curve comes from table F.
inline constexpr double kThinScreedRatioLimit = 0.0792;

// Table A: a_T for one of the four covering resistances (exact match; any
// other value gives the last column).
double spacingFactor(double coveringResistance);
// Table B: a_u, interpolated in T within the column of the covering resistance.
double coveringFactor(double spacing, double coveringResistance);
// Table C: a_D, likewise.
double diameterFactor(double spacing, double coveringResistance);

struct LimitCurve {
    double bG = 0; // B_G, W/m²
    double nG = 0; // n_G
};
// Tables D/E (s_u/λ_E up to 0.0792) or F (above, by s_u/T).
LimitCurve limitCurve(double spacing, double screedThickness, double screedConductivity);

} // namespace lumivara
