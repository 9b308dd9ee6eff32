#include "calc/YieldsChart.h"

#include "calc/ProjectYields.h"

#include <algorithm>
#include <cmath>

namespace lumivara {

namespace {

bool sameResistance(double a, double b) { return std::fabs(a - b) < 1e-9; }

// The limit point of a zone on the line q = K_H·Δθ_H. The table's q_G and
// Δθ_H,G come from two formulas and may part by a little: the lower of the
// two limits stands, as in the sizing.
ChartPoint limitPoint(double kH, double qG, double deltaThetaG) {
    if (kH * deltaThetaG >= qG)
        return {qG / kH, qG};
    return {deltaThetaG, kH * deltaThetaG};
}

} // namespace

std::vector<double> listedCoveringResistances(const std::vector<YieldsRow>& rows) {
    std::vector<double> resistances;
    for (const YieldsRow& row : rows) {
        const double R = row.detail.row.coveringResistance;
        if (std::none_of(resistances.begin(), resistances.end(), [&](double r) { return sameResistance(r, R); }))
            resistances.push_back(R);
    }
    return resistances;
}

CharacteristicChart characteristicChart(const std::vector<YieldsRow>& rows, double coveringResistance,
                                        double roomTemperature) {
    CharacteristicChart chart;
    chart.coveringResistance = coveringResistance;
    for (const YieldsRow& row : rows) {
        const SystemRow& r = row.detail.row;
        if (!sameResistance(r.coveringResistance, coveringResistance) || r.kH <= 0)
            continue;
        CharacteristicLine line;
        line.spacing = r.spacing;
        line.spacingLabel = row.cells[4];
        line.kH = r.kH;
        line.resa = row.resa;
        line.occupiedLimit = limitPoint(r.kH, r.qGOccupied, r.deltaThetaGOccupied);
        line.perimeterLimit = limitPoint(r.kH, r.qGPerimeter, r.deltaThetaGPerimeter);
        line.points = {{0, 0}, line.occupiedLimit};
        if (line.perimeterLimit.deltaTheta > line.occupiedLimit.deltaTheta)
            line.points.push_back(line.perimeterLimit);
        chart.occupiedLimitCurve.push_back(line.occupiedLimit);
        chart.perimeterLimitCurve.push_back(line.perimeterLimit);
        // Wide spacings are scaled down: the limits are those of the closer ones.
        chart.occupiedFloorTemperature =
            std::max(chart.occupiedFloorTemperature, yieldsFloorTemperature(roomTemperature, r.qGOccupied));
        chart.perimeterFloorTemperature =
            std::max(chart.perimeterFloorTemperature, yieldsFloorTemperature(roomTemperature, r.qGPerimeter));
        chart.lines.push_back(std::move(line));
    }
    auto byDeltaTheta = [](const ChartPoint& a, const ChartPoint& b) { return a.deltaTheta < b.deltaTheta; };
    std::sort(chart.occupiedLimitCurve.begin(), chart.occupiedLimitCurve.end(), byDeltaTheta);
    std::sort(chart.perimeterLimitCurve.begin(), chart.perimeterLimitCurve.end(), byDeltaTheta);
    return chart;
}

} // namespace lumivara
