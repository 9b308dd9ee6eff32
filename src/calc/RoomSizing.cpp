// The choice of spacings and circuits of one room: every allowed pair of
// curve rows is evaluated, its circuits counted until length and pressure
// drop hold, and the best pair kept by result code, circuits and length.
#include "app/DecimalRules.h"
#include "app/Numbers.h"
#include "calc/CalculationSheet.h"
#include "calc/PairGrading.h"
#include "calc/ResultCodes.h"
#include "calc/TFMax.h"
#include "data/InMemoryCatalog.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumivara {

namespace {

// countGroup returns at the latest at 1001 circuits, where roomForMoreCircuits first says no.
constexpr int kMostCircuits = 1000;

// Editions whose perimeter spacing must itself be allowed in the perimeter
// zone even when it equals the occupied one.
bool perimeterAlwaysChecked(const std::string& edition) {
    // The editions named here need j's perimeter allowance even when j equals i.
    static const std::array<std::string_view, 3> editions = {"MIRADOR_ESP", "BRUNAX", "TASSIN_ESP_FLHT"};
    return std::find(editions.begin(), editions.end(), edition) != editions.end();
}

} // namespace

// Unless the mode is 2 or q_G is 5 or less, the flux is scaled by cap/q_G. A flux rounding below 2
// gives 0. Example: flux 89.2 and room 20 give 20 + 10^(1/1.1) ≈ 28.1.
double OBJrette::FloorTemperature(double qG, double cap, double q) const {
    double flux = qG > 5 && limits().current().mode != 2 ? q * cap / qG : q;
    if (roundHalfToEven(flux) < 2)
        return 0;
    return roomTemperature + std::pow(flux / 8.92, 1 / 1.1);
}

// The mean length per circuit is compared with the design maximum.
bool OBJrette::circuitTooLong(int n) const {
    return isAbove(totalLength / n, environment.design.maxCircuitLength);
}

// More circuits only while they stay above half the warning length.
bool OBJrette::roomForMoreCircuits(int n) const {
    // Example: warning length 40 gives 20. A field length of 100 allows a fifth circuit but not a
    // sixth, since 100/5 is not above 20.
    double shortest = environment.catalog->firm.min_lung_circuito_avverti / 2.0;
    return fieldLength / n > shortest && n <= kMostCircuits;
}

// Circuits are added while one is too long or loses too much pressure. The
// flow and pressure drop are only worked out once the length alone allows
// stopping.
int OBJrette::countGroup(GroupMode mode, double lengthShare, double heatShare) {
    // Each added circuit adds one share of supply length, rounded each time (7.5 gives 8, then
    // 15.5 gives 16), and one share of heat.
    supplyLength = 0;
    supplyHeat = 0;
    for (int n = 1;; ++n) {
        supplyLength = roundHalfToEven(supplyLength + lengthShare);
        supplyHeat += heatShare;
        computeGroupLengths(mode);
        bool canAddMore = roomForMoreCircuits(n);
        // Too long with room to spare: the next count is tried without computing flow.
        if (canAddMore && circuitTooLong(n))
            continue;
        computeGroupFlow(n);
        // With no room for more, the count is returned whatever the pressure drop. Otherwise a
        // drop up to the maximum plus 0.01 passes.
        if (!canAddMore || !isAbove(pressureDrop, environment.design.maxPressureDrop + 0.01))
            return n;
    }
}

// The room's supply run is shared over its existing circuits, at least one. Perimeter circuits are
// counted first when separate. The occupied group, or the mixed one, is counted when occupied area
// remains or no perimeter circuit exists, so the total is at least one.
PairResult OBJrette::countCircuits() {
    const double A = panelledArea;
    const double Am = perimeterArea;
    const int shares = std::max(existingCircuits, 1);
    const double lengthShare = supplyRunLength / shares;
    const double heatShare = supplyRunHeat / shares;

    PairResult outcome;
    outcome.pair = candidate;
    const bool separatePerimeter =
        Am > 0.1 && separateCircuits &&
        (candidate.deltaThetaHPerimeter >= candidate.deltaThetaHOccupied ||
         candidate.occupiedRow != candidate.perimeterRow);
    double perimeterLength = 0;
    double perimeterSupply = 0;
    if (separatePerimeter) {
        outcome.perimeterCircuits = countGroup(GroupMode::Perimeter, lengthShare, heatShare);
        // totalLength and supplyLength are read right after each group, because the next
        // countGroup overwrites them.
        perimeterLength = totalLength;
        perimeterSupply = supplyLength;
    }
    int circuits = 0;
    double occupiedLength = 0;
    double occupiedSupply = 0;
    if (A - Am > 0.1 || outcome.perimeterCircuits == 0) {
        circuits = countGroup(separatePerimeter ? GroupMode::Occupied : GroupMode::Mixed, lengthShare, heatShare);
        occupiedLength = totalLength;
        occupiedSupply = supplyLength;
    }
    outcome.circuits = circuits + outcome.perimeterCircuits;
    outcome.totalLength = occupiedLength + perimeterLength;
    outcome.supplyLength = occupiedSupply + perimeterSupply;
    outcome.sigma = sigmaOccupied;
    // Sigma and pressure drop are those of the last group counted.
    outcome.pressureDrop = pressureDrop;

    // The grade uses the mean occupied length over all the pair's circuits.
    PairFigures figures{candidate.balance, occupiedLength / outcome.circuits, pressureDrop, qOccupied,
                        row(candidate.occupiedRow).qGOccupied};
    outcome.code = gradePair(figures, environment.design);
    return outcome;
}

void OBJrette::SizeRoom(bool isDesignRoom, int existingCircuitCount) {
    existingCircuits = existingCircuitCount;
    const DesignParameters& design = environment.design;
    candidate = Candidate{};
    candidate.supplyToRoom = design.supplyTemperature - roomTemperature;
    const double A = panelledArea;
    const double Am = perimeterArea;
    const int N = rowCount();

    // Row ranges, narrowed by fixed spacings (the design room's chosen ones act as fixed).
    int fixedOccupied = fixedOccupiedSpacing;
    int fixedPerimeter = fixedPerimeterSpacing;
    // A design room treats its chosen spacings as fixed. The occupied one applies only when
    // neither fixed spacing is set, and the perimeter one when the room fixes none.
    if (isDesignRoom) {
        if (fixedOccupiedSpacing == 0 && fixedPerimeterSpacing == 0)
            fixedOccupied = environment.designOccupiedSpacing;
        if (fixedPerimeterSpacing == 0)
            fixedPerimeter = environment.designPerimeterSpacing;
    }
    // 0 when the spacing is 0 or absent from the curve; the range then stays whole.
    auto rowOfSpacing = [&](int spacing) {
        for (int r = 1; r <= N; ++r)
            if (spacing != 0 && row(r).spacing == spacing)
                return r;
        return 0;
    };
    int occupiedFirst = 1, occupiedLast = N, perimeterFirst = 1, perimeterLast = N;
    if (int r = rowOfSpacing(fixedOccupied))
        occupiedFirst = occupiedLast = r;
    // The perimeter row is capped at the last occupied row, and the first occupied row is raised
    // to it, so every pair keeps j ≤ i. Example: perimeter fixed at row 3 gives occupied rows
    // 3..N.
    if (int r = rowOfSpacing(fixedPerimeter)) {
        perimeterFirst = perimeterLast = std::min(r, occupiedLast);
        occupiedFirst = std::max(occupiedFirst, perimeterFirst);
    }

    const double sigmaMin = isDesignRoom ? design.sigmaMinDesign : design.sigmaMin;
    const double sigmaMax = isDesignRoom ? design.sigmaMaxDesign : design.sigmaMax;
    // The smallest sigma bounds Δθ from above, and the largest from below.
    const double deltaThetaMax = DeltaThetaH(sigmaMin);
    const double deltaThetaMin = DeltaThetaH(sigmaMax);

    PairResult best;
    // Counting circuits leaves the last pair's figures on the sheet; the
    // chosen pair's are put back once the search ends.
    TFoglio chosenSheet;
    Candidate chosenCandidate;
    if (demand <= 0.1 || A <= 0.1) {
        best.code = kResultNotNeeded;
        best.circuits = 0;
    } else {
        const double designFlux = demand / A;
        // The curve is changed in place. Without perimeter area, its allowance copies the occupied
        // one. Without occupied area, the occupied zone is allowed when either zone is.
        for (RoomCurveRow& r : curve) {
            if (Am < 0.1)
                r.allowedPerimeter = r.allowedOccupied;
            if (A - Am < 0.1)
                r.allowedOccupied = r.allowedOccupied || r.allowedPerimeter;
        }
        const bool checkPerimeter = perimeterAlwaysChecked(environment.edition);
        for (int i = occupiedFirst; i <= occupiedLast; ++i)
            for (int j = perimeterFirst; j <= std::min(i, perimeterLast); ++j) {
                bool allowed = row(i).allowedOccupied && ((i == j && !checkPerimeter) || row(j).allowedPerimeter);
                if (!allowed)
                    continue;
                EvaluatePair(i, j, deltaThetaMax, deltaThetaMin, designFlux);
                // The balance is the supply from both zones minus demand; it is negative when
                // short.
                candidate.balance = (A - Am) * qOccupied + Am * qPerimeter - demand;
                PairResult outcome = countCircuits();
                // The floor temperature is worked out only for a better pair: from the occupied
                // zone, or from the perimeter one when the occupied gives below 10.
                if (!isBetterPair(outcome, best, sigmaMax))
                    continue;
                const TFMax::Current& caps = limits().current();
                outcome.floorTemperature = FloorTemperature(row(i).qGOccupied, caps.qCapOccupied, qOccupied);
                if (outcome.floorTemperature < 10)
                    outcome.floorTemperature = FloorTemperature(row(j).qGPerimeter, caps.qCapPerimeter, qPerimeter);
                best = outcome;
                // Only the TFoglio part of the sheet is copied, and it is restored after the
                // search when a pair was chosen.
                chosenSheet = *this;
                chosenCandidate = candidate;
            }
        if (best.pair.occupiedRow > 0) {
            static_cast<TFoglio&>(*this) = chosenSheet;
            candidate = chosenCandidate;
        }
    }

    results.resultCode = best.code;
    results.circuits = best.circuits;
    results.perimeterCircuits = best.perimeterCircuits;
    // Spacings are 0 when no pair was chosen.
    results.occupiedSpacing = best.pair.occupiedRow > 0 ? row(best.pair.occupiedRow).spacing : 0;
    results.perimeterSpacing = best.pair.perimeterRow > 0 ? row(best.pair.perimeterRow).spacing : 0;
    results.deltaThetaHOccupied = best.pair.deltaThetaHOccupied;
    results.deltaThetaHPerimeter = best.pair.deltaThetaHPerimeter;
    results.sigma = best.sigma;
    results.pressureDrop = best.pressureDrop;
    results.floorTemperature = best.floorTemperature;
    // The room's lengths: both groups of the chosen pair together.
    totalLength = best.totalLength;
    supplyLength = best.supplyLength;
    // The code's text goes into the note only outside a project calculation.
    if (!environment.projectCalculation)
        results.note += resultCodeText(best.code);
}

} // namespace lumivara
