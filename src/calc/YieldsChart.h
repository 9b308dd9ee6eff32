#pragma once
// The characteristic curves of a system for one covering resistance, from
// the rows of its yields table: per listed spacing the line q = K_H·Δθ_H
// from the origin to its limit point, and the limit curves of the occupied
// and perimeter zones through those points.

#include "calc/YieldsTable.h"

#include <string>
#include <vector>

namespace lumivara {

struct ChartPoint {
    double deltaTheta = 0; // K
    double q = 0;          // W/m²
};

struct CharacteristicLine {
    int spacing = 0;                 // mm
    std::string spacingLabel;
    double kH = 0;                   // W/m²K as computed
    double resa = 0;                 // with the rule's emission increase
    std::vector<ChartPoint> points;  // origin, occupied limit, perimeter limit when higher
    ChartPoint occupiedLimit, perimeterLimit;
};

struct CharacteristicChart {
    double coveringResistance = 0;
    std::vector<CharacteristicLine> lines;     // by spacing, as listed
    std::vector<ChartPoint> occupiedLimitCurve, perimeterLimitCurve; // by Δθ
    double occupiedFloorTemperature = 0;       // °C the limit curves stand for (their highest)
    double perimeterFloorTemperature = 0;
};

// The resistances the rows list, in their order.
std::vector<double> listedCoveringResistances(const std::vector<YieldsRow>& rows);

CharacteristicChart characteristicChart(const std::vector<YieldsRow>& rows, double coveringResistance,
                                        double roomTemperature);

} // namespace lumivara
