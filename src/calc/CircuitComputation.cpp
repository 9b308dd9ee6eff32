// One circuit of a room: its output, lengths, flow and pressure drop at the
// room's mean water temperature differences, graded and added to its manifold.
#include "app/Messages.h"
#include "app/Numbers.h"
#include "calc/CalculationSheet.h"
#include "calc/ProjectCalculation.h"
#include "calc/ResultCodes.h"
#include "calc/TFMax.h"
#include "data/InMemoryCatalog.h"

#include <algorithm>

namespace lumivara {

namespace {

constexpr std::size_t kCircuitNoteLength = 50;

const RoomCurveRow* curveRow(const OBJrette& sheet, int spacing) {
    for (const RoomCurveRow& row : sheet.curve)
        if (row.spacing == spacing)
            return &row;
    return nullptr;
}

double roundToTenth(double value) { return roundHalfToEven(value * 10) / 10; }

int circuitCode(const WorkCircuit& c, const RoomCurveRow& occupied, const RoomCurveRow& perimeter,
                const DesignParameters& design, double referenceFloor, bool designRoom) {
    if (c.length > design.maxCircuitLength)
        return kResultLength;
    if (c.qOccupied > occupied.qGOccupied + 0.001 || c.qPerimeter > perimeter.qGPerimeter + 0.001 ||
        (c.occupiedArea > 1 && c.floorTemperatureOccupied > referenceFloor + 0.1))
        return kResultFloorTemperature;
    if (c.pressureDrop > design.maxPressureDrop)
        return kResultPressureDrop;
    if (designRoom && c.sigma > 5.1)
        return kResultCircuit;
    if (c.length < 2)
        return kResultNotNeeded;
    return kResultOk;
}

} // namespace

std::string ProjectCalculation::spacingLabel(int spacing) const {
    for (const TabTeoPra& rule : env_.catalog->spacingRules)
        if (rule.Pas == spacing)
            return rule.Pasnom;
    return std::to_string(spacing);
}

void ProjectCalculation::ComputeCircuit(WorkRoom& room, WorkCircuit& c, const CircuitShape& shape) {
    OBJrette& sheet = calculationSheet();
    const RoomResults& r = room.results();
    const RoomCurveRow* occupied = curveRow(sheet, shape.occupiedSpacing);
    const RoomCurveRow* perimeter = curveRow(sheet, shape.perimeterSpacing);
    if (!occupied)
        occupied = curveRow(sheet, r.occupiedSpacing);
    if (!perimeter)
        perimeter = occupied;
    c.processed = true;
    if (!occupied)
        return;
    const int so = occupied->spacing, sp = perimeter->spacing;
    const double Ao = std::max(0.0, shape.occupiedArea), Ap = std::max(0.0, shape.perimeterArea);

    sheet.candidate.supplyToRoom = sheet.environment.design.supplyTemperature - sheet.roomTemperature;
    const bool perimeterSigma = shape.group == CircuitShape::Perimeter ||
                                (shape.group == CircuitShape::Modified && c.FXSupRicM > 0);
    sheet.qOccupied = Ao > 0.1 ? occupied->kH * r.deltaThetaHOccupied : 0;
    sheet.qPerimeter = Ap > 0.1 ? perimeter->kH * r.deltaThetaHPerimeter : 0;
    sheet.groupOccupiedArea = Ao;
    sheet.groupPerimeterArea = Ap;
    sheet.fieldLength = Ao * 1000 * sheet.lengthFactor(so) / so + Ap * 1000 * sheet.lengthFactor(sp) / sp;
    sheet.supplyLength = shape.supplyLength;
    sheet.totalLength = sheet.fieldLength + shape.supplyLength;
    sheet.supplyHeat = shape.supplyHeat;
    sheet.groupOutput = sheet.qOccupied * Ao + sheet.qPerimeter * Ap + shape.supplyHeat;
    sheet.groupSigma = perimeterSigma ? sheet.Sigma(r.deltaThetaHPerimeter) : sheet.Sigma(r.deltaThetaHOccupied);
    sheet.computeGroupFlow(1);

    const TFMax::Current& caps = env_.limits->current();
    c.occupiedSpacing = so;
    c.perimeterSpacing = Ap > 0 ? sp : 0;
    c.occupiedLabel = spacingLabel(so);
    c.perimeterLabel = Ap > 0 ? spacingLabel(sp) : "0";
    c.qOccupied = sheet.qOccupied;
    c.qPerimeter = sheet.qPerimeter;
    c.floorTemperatureOccupied = sheet.FloorTemperature(occupied->qGOccupied, caps.qCapOccupied, c.qOccupied);
    c.floorTemperaturePerimeter = sheet.FloorTemperature(perimeter->qGPerimeter, caps.qCapPerimeter, c.qPerimeter);
    c.occupiedArea = Ao;
    c.perimeterArea = Ap;
    c.sigma = sheet.groupSigma;
    c.output = sheet.groupOutput;
    c.flow = sheet.flowWithLosses;
    c.flowWithout = sheet.flowWithout;
    c.pressureDrop = sheet.pressureDrop;
    c.length = sheet.totalLength;
    c.code = circuitCode(c, *occupied, *perimeter, sheet.environment.design, caps.referenceFloor,
                         room.Amb() == design.room);
    c.note += resultCodeText(c.code);

    room.remainingArea -= Ao + Ap;
    room.remainingPerimeterArea -= Ap;
    room.remainingDemand -= c.qOccupied * Ao + c.qPerimeter * Ap;

    c.occupiedArea = roundToTenth(Ao);
    c.perimeterArea = roundToTenth(Ap);
    c.area = roundToTenth(Ao + Ap);
    c.fieldLength = roundHalfToEven(sheet.fieldLength);
    c.supplyLength = roundHalfToEven(shape.supplyLength);
    c.length = roundHalfToEven(sheet.totalLength);
    c.lengthComputed = true;
    const FirmSettings& firm = env_.catalog->firm;
    if (c.length <= firm.min_lung_circuito_cancella) {
        c.clearResults();
        --room.circuitsEntered;
    } else if (c.length <= firm.min_lung_circuito_avverti) {
        c.note = msg(3717_msg);
    }
    if (c.note.size() > kCircuitNoteLength)
        c.note.resize(kCircuitNoteLength);
    AddCircuitToManifold(room, c);
    room.code = std::max(room.code, c.code);
}

} // namespace lumivara
