// Moving a room into the sheet before sizing and its results back after.
#include "calc/CalculationSheet.h"

#include <algorithm>

namespace lumivara {

// One sheet for the whole program, created on first call and shared by every caller.
OBJrette& calculationSheet() {
    static OBJrette sheet;
    return sheet;
}

namespace {

// A room prepared for a change of covering is sized for the heavier covering
// it may get; a bathroom so prepared for none.
double sizingCoveringResistance(const RoomInput& room, const SizingEnvironment& environment) {
    // Only in a project calculation and for a room marked cambia_rivestimento. A wc gets 0.
    // Otherwise the larger of the room's and the category's resistance applies when the category's
    // is positive (example: 0.05 and 0.15 give 0.15), else the design resistance.
    if (!environment.projectCalculation || !room.cambia_rivestimento)
        return room.rlambda;
    if (room.wc)
        return 0;
    if (environment.categoryResistance > 0)
        return std::max(room.rlambda, environment.categoryResistance);
    return environment.designCoveringResistance;
}

} // namespace

void OBJrette::LoadRoomIntoSheet(const SizingRoom& room) {
    const RoomInput& in = room.input;
    roomNumber = in.Amb;
    description = in.desc;
    systemCode = in.TipoPav;
    spaceBelowTemperature = in.TSot;
    roomArea = in.SupT;
    panelledArea = in.suppan;
    perimeterArea = in.Supmarg;
    demand = in.PTot;
    negatedDemand = -in.PTot;
    coveringResistance = sizingCoveringResistance(in, environment);
    roomTemperature = in.Temper_Ambiente;
    screedThickness = in.spes_massetto;
    resistanceBelow = in.Ru_sotto;
    separateCircuits = in.circ_separati;
    floorOnGround = in.pavimento_su_terreno;
    ownSupplyLength = in.adduzione;
    fixedOccupiedSpacing = in.FxResPasso;
    fixedPerimeterSpacing = in.FxMarPasso;
    fixedMeanTemperature = in.Fxtemp;
    supplyRunHeat = in.supplyRunHeat;
    supplyRunLength = in.supplyRunLength;
    // A project calculation starts from empty results, while other sizing carries the room's
    // previous results. The note is cleared in both cases.
    results = environment.projectCalculation ? RoomResults{} : room.results;
    results.note.clear();
}

// The room's results are reset first. The smallest spacing comes from the curve's first row, or 0
// when the curve is empty, and is kept even without circuits.
void OBJrette::StoreRoomResults(SizingRoom& room) const {
    RoomResults& out = room.results;
    out = RoomResults{};
    out.smallestSpacing = curve.empty() ? 0 : curve.front().spacing;
    if (results.circuits <= 0)
        return;
    out.circuits = results.circuits;
    out.perimeterCircuits = results.perimeterCircuits;
    out.occupiedSpacing = results.occupiedSpacing;
    // A room with 0.1 or less of perimeter area reports no perimeter spacing.
    out.perimeterSpacing = room.input.Supmarg <= 0.1 ? 0 : results.perimeterSpacing;
    out.deltaThetaHOccupied = results.deltaThetaHOccupied;
    out.deltaThetaHPerimeter = results.deltaThetaHPerimeter;
    out.sigma = results.sigma;
    out.pressureDrop = results.pressureDrop;
    out.floorTemperature = results.floorTemperature;
    out.finalDeltaThetaHOccupied = candidate.deltaThetaHOccupied;
    out.finalDeltaThetaHPerimeter = candidate.deltaThetaHPerimeter;
    // circuits is positive here, so the division is defined.
    out.meanCircuitLength = totalLength / results.circuits;
    out.resultCode = results.resultCode;
    out.note = results.note;
}

} // namespace lumivara
