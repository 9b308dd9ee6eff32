// Mean water temperature difference of both zones for one pair of curve rows.
#include "calc/CalculationSheet.h"
#include "data/InMemoryCatalog.h"

#include <algorithm>

namespace lumivara {

namespace {

double clamp(double value, double low, double high) {
    // Upper bound first: with crossed bounds the lower one wins.
    return std::max(std::min(value, high), low);
}

} // namespace

// Records the two rows and their spacings, then finds one mean water-to-room difference Δθ that
// gives designFlux over the whole panelled area: designFlux·A = Δθ·((A−Am)·Ki + Am·Kj). For
// example, A=20, Am=4, Ki=5, Kj=6 and designFlux=80 give Δθ = 1600/104 ≈ 15.38.
void OBJrette::EvaluatePair(int i, int j, double deltaThetaMax, double deltaThetaMin, double designFlux) {
    candidate.occupiedRow = i;
    candidate.perimeterRow = j;
    const RoomCurveRow& occupied = row(i);
    const RoomCurveRow& perimeter = row(j);
    candidate.lengthFactorOccupied = lengthFactor(occupied.spacing);
    candidate.lengthFactorPerimeter = lengthFactor(perimeter.spacing);
    occupiedSpacing = occupied.spacing;
    perimeterSpacing = perimeter.spacing;

    const double A = panelledArea;
    const double Am = perimeterArea;
    // With 0.1 m² or less of panelled area, both differences become 1 and qOccupied and qPerimeter
    // keep their earlier values.
    if (A <= 0.1) {
        candidate.deltaThetaHOccupied = candidate.deltaThetaHPerimeter = 1;
        return;
    }
    const double Ki = occupied.kH;
    const double Kj = perimeter.kH;
    double deltaTheta = designFlux * A / ((A - Am) * Ki + Am * Kj);
    qOccupied = deltaTheta * Ki;
    qPerimeter = deltaTheta * Kj;
    // A fixed mean temperature that differs from the room temperature takes the unclamped Δθ for
    // the occupied zone only, with no limit checks.
    if (fixedMeanTemperature > 0 && fixedMeanTemperature != roomTemperature) {
        candidate.deltaThetaHOccupied = deltaTheta;
        return;
    }

    deltaTheta = clamp(deltaTheta, deltaThetaMin, deltaThetaMax);
    qOccupied = deltaTheta * Ki;
    qPerimeter = deltaTheta * Kj;
    // An occupied flux above the occupied row's limit pulls Δθ back to the limit, and the
    // perimeter flux follows from that same Δθ.
    if (qOccupied > occupied.qGOccupied) {
        qOccupied = occupied.qGOccupied;
        deltaTheta = qOccupied / Ki;
        qPerimeter = deltaTheta * Kj;
    }
    candidate.deltaThetaHOccupied = candidate.deltaThetaHPerimeter = deltaTheta;

    const bool mostlyPerimeter = Am >= 0.95 * A && Am != 0;
    const double minimumSeparateArea = environment.catalog->firm.Min_supmarg_in_separati;
    // Separate circuits, or a mostly perimeter room above the firm's minimum perimeter area, that
    // still fall short of demand give the perimeter its own difference. That difference covers
    // what the occupied zone leaves, is clamped, then is capped at the perimeter row's limit flux.
    if ((separateCircuits || mostlyPerimeter) && Am >= minimumSeparateArea &&
        (A - Am) * qOccupied + Am * qPerimeter < demand) {
        double deltaThetaPerimeter =
            clamp((demand - deltaTheta * Ki * (A - Am)) / (Am * Kj), deltaThetaMin, deltaThetaMax);
        qPerimeter = deltaThetaPerimeter * Kj;
        if (qPerimeter > perimeter.qGPerimeter) {
            qPerimeter = perimeter.qGPerimeter;
            deltaThetaPerimeter = qPerimeter / Kj;
        }
        candidate.deltaThetaHPerimeter = deltaThetaPerimeter;
    }
}

} // namespace lumivara
