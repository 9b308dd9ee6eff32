#pragma once
// Grading a counted pair of spacings and choosing the best of them.

#include "calc/CalculationSheet.h"

namespace lumivara {

struct PairFigures {
    double balance = 0;              // W, output minus demand
    double lengthPerCircuit = 0;     // m, occupied or mixed group over all circuits
    double pressureDrop = 0;         // kPa per circuit
    double qOccupied = 0;            // W/m²
    double qGOccupied = 0;           // limit of the occupied row
};

// Result code of a pair: 5 short of power, 2 too long (it overrides), 1 too
// much pressure drop or occupied flux more than 5 W/m² above its limit.
int gradePair(const PairFigures& figures, const DesignParameters& design);

// Lower code first; with equal codes, while the best covers the demand, fewer
// circuits and then a shorter length (a tie keeps the best), otherwise the
// higher balance. A pair whose drop runs past σ_max does not displace a best
// with a lower drop.
bool isBetterPair(const PairResult& candidate, const PairResult& best, double sigmaMax);

} // namespace lumivara
