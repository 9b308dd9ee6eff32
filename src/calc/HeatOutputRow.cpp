/*
 * Computes one row of a system's output table. ComputeRow multiplies a surface factor by three
 * power factors read from the tables of OutputTables (spacing, covering, diameter), then applies a
 * pipe-wall term to get B. B times that product is K_H, lowered by withThickScreed when the screed
 * is thicker than the model allows. zoneLimit then turns K_H and the limit curve for the spacing
 * and screed into the limit heat flux and water temperature difference of the occupied and
 * perimeter zones, using the current fields of the TFMax passed in. The caller puts the effective
 * λ_E, from effectiveScreedConductivity, into the inputs before calling.
 */
#include "calc/HeatOutputRow.h"

#include "calc/OutputTables.h"
#include "calc/TFMax.h"

#include <cmath>
#include <numbers>

namespace lumivara {

namespace {

constexpr double kSurfaceCoefficient = 10.8;     // W/m²K, floor surface to room
constexpr double kReferenceCovering = 0.045;     // m, s_u,0 of the model
constexpr double kReferenceConductivity = 1.0;   // W/mK, λ_u,0
constexpr double kPipeReferenceWall = 0.002;     // m, the model's reference wall s_R,0
constexpr double kPipeReferenceConductivity = 0.35;
constexpr double kFallbackScreedConductivity = 1.2;

// Keeps factor and exponent beside factor^exponent for the yields table. A factor at or below zero
// gives a power of 0 instead of taking the log of a non-positive number; for example raised(1.05,
// 2) gives 1.1025.
PowerFactor raised(double factor, double exponent) {
    double power = factor > 0 ? std::exp(exponent * std::log(factor)) : 0.0;
    return {factor, exponent, power};
}

// Thick screed: beyond s_u* the extra layer adds its plain resistance.
double withThickScreed(double kH, double spacing, const SystemInputs& inputs) {
    // s_u* is 0.100 m up to 0.200 m spacing and half the spacing above it. At T = 0.3 and s_u =
    // 0.18, the extra 0.03 m adds 0.03/λ_E to 1/K_H.
    double limit = spacing <= 0.200 ? 0.100 : spacing / 2;
    if (inputs.screedThickness > limit)
        return 1 / (1 / kH + (inputs.screedThickness - limit) / inputs.screedConductivity);
    return kH;
}

// q_G and Δθ_H,G of one zone for its limit rise ΔT of the floor surface. A
// floor limit at or below the room temperature allows no output at all.
void zoneLimit(double kH, const LimitCurve& curve, double deltaT, double cap, double& qG, double& deltaThetaG) {
    if (deltaT <= 0) {
        qG = deltaThetaG = 0;
        return;
    }
    // phi scales the rise against 9 K. With ΔT = 9, phi is 1 and q_G reduces to B_G·Δθ^n_G.
    double phi = std::pow(deltaT / 9, 1.1);
    // The floor's heat flux at the limit rise, 8.92·ΔT^1.1, divided by K_H.
    deltaThetaG = 8.92 * std::pow(deltaT, 1.1) / kH;
    qG = curve.bG * phi * std::pow(deltaThetaG / phi, curve.nG);
    // Δθ_H,G is not recomputed after the cap, so it still belongs to the uncapped flux.
    if (qG > cap)
        qG = cap;
}

} // namespace

// Values under 0.0001 W/mK, including 0, count as missing.
double screedConductivityOrDefault(double conductivity) {
    return conductivity < 0.0001 ? kFallbackScreedConductivity : conductivity;
}

double effectiveScreedConductivity(const SystemInputs& inputs) {
    double lambda = screedConductivityOrDefault(inputs.screedConductivity);
    // Studs are mixed in only when both a stud height and a screed thickness are given. share is
    // p_B times the studs' part of the layer height s_u + D + h_M. For example, p_B 0.5, h_B 0.02
    // and a 0.08 m layer give share 0.125, so λ = 0.875·λ_E + 0.125·λ_B.
    if (inputs.studHeight > 0 && inputs.screedThickness > 0) {
        double share = inputs.studShare * inputs.studHeight /
                       (inputs.screedThickness + inputs.pipeDiameter + inputs.screedBelowPipe);
        lambda = (1 - share) * lambda + share * inputs.studConductivity;
    }
    return lambda;
}

DetailedRow ComputeRow(const SystemInputs& inputs, double spacing, double coveringResistance, const TFMax& limits) {
    const double D = inputs.pipeDiameter;
    const double lambdaE = inputs.screedConductivity;
    DetailedRow detail;
    // a_B compares the reference floor (1/α + s_u,0/λ_u,0) with this one's screed and covering;
    // with R_λ = 0 and λ_E = 1 it is exactly 1.
    detail.surfaceFactor = (1 / kSurfaceCoefficient + kReferenceCovering / kReferenceConductivity) /
                           (kReferenceCovering / lambdaE + 1 / kSurfaceCoefficient + coveringResistance);
    // Each exponent is 0 at the model's reference point (T = 0.075, s_u = 0.045, D = 0.020), where
    // the factor's power is 1 and it has no effect.
    detail.spacing = raised(spacingFactor(coveringResistance), 1 - spacing / 0.075);
    detail.covering = raised(coveringFactor(spacing, coveringResistance), 100 * (0.045 - inputs.screedThickness));
    detail.diameter = raised(diameterFactor(spacing, coveringResistance), 250 * (D - 0.020));
    double product = detail.surfaceFactor * detail.spacing.power * detail.covering.power * detail.diameter.power;

    // Difference between this pipe's wall resistance and the reference wall's. A pipe equal to the
    // reference gives 0, so B is 6.7.
    double pipeTerm = std::log(D / (D - 2 * inputs.pipeWall)) / (2 * inputs.pipeConductivity) -
                      std::log(D / (D - 2 * kPipeReferenceWall)) / (2 * kPipeReferenceConductivity);
    detail.pipeFactor = 1 / (1 / 6.7 + (1.1 / std::numbers::pi) * product * spacing * pipeTerm);

    SystemRow& row = detail.row;
    row.coveringResistance = coveringResistance;
    row.kH = withThickScreed(detail.pipeFactor * product, spacing, inputs);

    // Both zones share the curve for this spacing and screed; only their limit rise and cap
    // differ.
    LimitCurve curve = limitCurve(spacing, inputs.screedThickness, lambdaE);
    const auto& current = limits.current();
    zoneLimit(row.kH, curve, current.deltaTOccupied, current.qCapOccupied, row.qGOccupied, row.deltaThetaGOccupied);
    zoneLimit(row.kH, curve, current.deltaTPerimeter, current.qCapPerimeter, row.qGPerimeter,
              row.deltaThetaGPerimeter);
    return detail;
}

} // namespace lumivara
