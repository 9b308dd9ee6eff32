// Lengths, output, flow and pressure drop of a group of n equal circuits.
#include "calc/CalculationSheet.h"
#include "calc/SpacingChoices.h"
#include "calc/FrictionFactor.h"
#include "calc/HeatOutputRow.h"
#include "data/InMemoryCatalog.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumivara {

namespace {

// The water properties feed computeGroupFlow: the heat capacity turns output into flow, and the
// viscosity and density give the Reynolds number and the pressure drop.
constexpr double kWaterHeatCapacity = 4190;                   // J/kgK
constexpr double kWaterViscosity = 6.752587803294496e-7;      // m²/s, kinematic, at the design water temperature
constexpr double kWaterDensity = 992.2122;                    // kg/m³, same temperature
constexpr double kSurfaceResistanceAbove = 0.093;             // m²K/W, floor surface to room
// Used under the pipe when the floor is not on the ground; on the ground, the catalog firm's
// ground resistance takes its place.
constexpr double kResistanceToSpaceBelow = 0.17;              // m²K/W, ceiling of a heated space below

} // namespace

// Dereferences environment.catalog, which must be set.
double OBJrette::lengthFactor(int spacing) const { return spacingLengthFactor(*environment.catalog, spacing); }

// Lengths come first, since the flow reads the group areas, output, sigma and total length they
// set.
void OBJrette::ComputeGroup(GroupMode mode, int n) {
    computeGroupLengths(mode);
    computeGroupFlow(n);
}

void OBJrette::computeGroupLengths(GroupMode mode) {
    const RoomCurveRow& occupied = row(candidate.occupiedRow);
    const RoomCurveRow& perimeter = row(candidate.perimeterRow);
    const double A = panelledArea;
    const double Am = perimeterArea;

    sigmaOccupied = Sigma(candidate.deltaThetaHOccupied);
    sigmaPerimeter = Sigma(candidate.deltaThetaHPerimeter);
    double sigma = sigmaOccupied;
    // Mixed mode with perimeter at least 95% of the panelled area uses the perimeter drop for both
    // zones: with A = 20 and Am = 19.5, 19.5 ≥ 19.
    switch (mode) {
    case GroupMode::Occupied:
        groupOccupiedArea = A - Am;
        groupPerimeterArea = 0;
        break;
    case GroupMode::Perimeter:
        groupOccupiedArea = 0;
        groupPerimeterArea = Am;
        sigma = sigmaPerimeter;
        break;
    case GroupMode::Mixed:
        groupOccupiedArea = A - Am;
        groupPerimeterArea = Am;
        if (Am >= 0.95 * A && Am != 0) {
            sigmaOccupied = sigmaPerimeter;
            sigma = sigmaPerimeter;
        }
        break;
    }
    // When the chosen zones total under 0.1 m², as in Perimeter mode with no perimeter area, both
    // zones are taken as in Mixed.
    if (groupOccupiedArea + groupPerimeterArea < 0.1) {
        groupOccupiedArea = A - Am;
        groupPerimeterArea = Am;
    }
    const double Ao = groupOccupiedArea;
    const double Ap = groupPerimeterArea;
    // A zone under 0.1 m² gives no heat flux.
    qOccupied = Ao > 0.1 ? occupied.kH * candidate.deltaThetaHOccupied : 0;
    qPerimeter = Ap > 0.1 ? perimeter.kH * candidate.deltaThetaHPerimeter : 0;

    // Metres of pipe = area × 1000 × factor / spacing in mm: 10 m² at 100 mm with factor 1 gives
    // 100 m.
    fieldLength = Ao * 1000 * candidate.lengthFactorOccupied / occupied.spacing +
                  Ap * 1000 * candidate.lengthFactorPerimeter / perimeter.spacing;
    totalLength = fieldLength + supplyLength;
    groupOutput = qOccupied * Ao + qPerimeter * Ap + supplyHeat;
    groupSigma = sigma;
}

void OBJrette::computeGroupFlow(int n) {
    const double Ao = groupOccupiedArea;
    const double Ap = groupPerimeterArea;

    flowWithLosses = flowWithout = 0;
    // Groups under 0.5 m² or with output of 1 or less get no flow.
    if (Ao + Ap >= 0.5 && groupOutput > 1) {
        // The system's own screed conductivity, without the studs of the panel.
        double screedResistance = screedThickness / (screedConductivityOrDefault(system->LambdaE) * 1000);
        double resistanceAbove = screedResistance + coveringResistance + kSurfaceResistanceAbove;
        double belowFloor = floorOnGround ? environment.catalog->firm.Resistenza_terreno : kResistanceToSpaceBelow;
        double resistanceBelowPipe = panel->Resistenza + resistanceBelow + belowFloor;
        double massFlow = groupOutput / (groupSigma * kWaterHeatCapacity);
        double downward = 0;
        // Downward losses count only when the room is warmer than the space below; the mean flux
        // is floored at 1 to keep the divisor from vanishing.
        if (roomTemperature - spaceBelowTemperature > 0) {
            double meanFlux = (qOccupied * Ao + qPerimeter * Ap) / (Ao + Ap);
            downward = (roomTemperature - spaceBelowTemperature) / (resistanceBelowPipe * std::max(meanFlux, 1.0));
        }
        // The flow is raised by the ratio of the resistances above and below the pipe, plus 1 and
        // the downward term, and then split over the n circuits.
        flowWithLosses = massFlow * (resistanceAbove / resistanceBelowPipe + 1 + downward) / n;
        flowWithout = massFlow / n;
    }

    // The water circulated is the flow with the downward losses.
    const double innerDiameter = (pipe->diame - 2 * pipe->spess) / 1000;
    // Velocity = 4Q/(πd²), with the flow divided by 1000 and the diameter in metres from
    // millimetres.
    const double velocity = 4 * (flowWithLosses / 1000) / (std::numbers::pi * innerDiameter * innerDiameter);
    const double reynolds = velocity * innerDiameter / kWaterViscosity;
    const double friction = FrictionFactor(reynolds, pipe->rugosita / 1000, innerDiameter);
    // Darcy–Weisbach over one circuit's length (totalLength / n), divided by 1000 at the end.
    pressureDrop = (totalLength / n) * velocity * velocity * friction * kWaterDensity / (2 * innerDiameter) / 1000;
}

} // namespace lumivara
