/*
 * Turns a pair's figures into a result code and ranks two graded pairs. gradePair checks shortfall
 * and length unconditionally, and checks pressure drop and occupied flux only while the code is
 * still OK. isBetterPair compares codes first, then either circuits and length or balance, with a
 * σ veto last.
 */
#include "calc/PairGrading.h"

#include "app/DecimalRules.h"
#include "calc/ResultCodes.h"

namespace lumivara {

namespace {
constexpr double kBalanceTolerance = 0.1;  // W: a smaller shortfall is no shortfall
constexpr double kFluxTolerance = 5;       // W/m² above the limit flux before it is flagged
constexpr double kSigmaTolerance = 0.04;   // K above the largest drop
} // namespace

int gradePair(const PairFigures& figures, const DesignParameters& design) {
    int code = kResultOk;
    if (isBelow(figures.balance, -kBalanceTolerance))
        code = kResultPowerShortfall;
    // The length check runs after the shortfall check and overwrites it, so a pair both short and
    // too long gets the length code.
    if (isAbove(figures.lengthPerCircuit, design.maxCircuitLength))
        code = kResultLength;
    if (code == kResultOk && isAbove(figures.pressureDrop, design.maxPressureDrop))
        code = kResultPressureDrop;
    // The flux check sets the same code as pressure drop, so the code alone cannot tell the two
    // apart.
    if (code == kResultOk && isAbove(figures.qOccupied, figures.qGOccupied + kFluxTolerance))
        code = kResultPressureDrop;
    return code;
}

bool isBetterPair(const PairResult& candidate, const PairResult& best, double sigmaMax) {
    bool better;
    if (candidate.code != best.code)
        better = candidate.code < best.code;
    else if (!isBelow(best.pair.balance, -kBalanceTolerance))
        better = candidate.circuits < best.circuits ||
                 (candidate.circuits == best.circuits && candidate.totalLength < best.totalLength);
    else
        better = candidate.pair.balance > best.pair.balance;
    // The veto applies only when the best has a positive drop recorded, and it never makes a pair
    // better.
    if (better && best.sigma > 0 && isAbove(candidate.sigma, sigmaMax + kSigmaTolerance) &&
        best.sigma < candidate.sigma)
        better = false;
    return better;
}

} // namespace lumivara
