// The supply-temperature window's "Aggiorna": the design step again with the
// designer's choices, the rooms sized at the chosen temperature, then every
// room worked out as one mixed group with the spacings and circuits it got.
#include "calc/SupplyTemperaturePreview.h"

#include "app/DecimalRules.h"
#include "app/Numbers.h"
#include "calc/CalculationSheet.h"
#include "calc/ProjectCalculation.h"
#include "data/InMemoryCatalog.h"

#include <algorithm>
#include <cmath>

namespace lumivara {

namespace {

double floorTemperature(double roomTemperature, double flux) {
    return flux > 0 ? roomTemperature + std::pow(flux / 8.92, 1 / 1.1) : 0;
}

// First curve row with that spacing, null if the curve lacks it.
const RoomCurveRow* curveRow(const OBJrette& sheet, int spacing) {
    for (const RoomCurveRow& row : sheet.curve)
        if (row.spacing == spacing)
            return &row;
    return nullptr;
}

} // namespace

// Returns zeroed figures when the room has no conductance or the supply is not above the room. Δθ
// is the demand over the conductance, held between the mean differences of the largest and the
// smallest drop, the lower one applied last; the drop is then derived back from that Δθ.
QuickRoomFigures quickRoomFigures(const QuickRoomInput& in) {
    QuickRoomFigures out;
    const double occupiedArea = std::max(0.0, in.area - in.perimeterArea);
    const double conductance = occupiedArea * in.kOccupied + in.perimeterArea * in.kPerimeter;
    if (conductance <= 0 || in.supplyToRoom <= 0)
        return out;
    // The smallest drop gives the warmest water the circuits can have.
    const double highest = meanTemperatureDifference(in.supplyToRoom, in.sigmaMin);
    const double lowest = meanTemperatureDifference(in.supplyToRoom, in.sigmaMax);
    double deltaTheta = std::max(std::min(in.demand / conductance, highest), lowest);
    out.deltaThetaH = deltaTheta;
    out.sigma = temperatureDrop(in.supplyToRoom, deltaTheta);
    out.qOccupied = occupiedArea > 0 ? std::min(deltaTheta * in.kOccupied, in.qGOccupied) : 0;
    out.qPerimeter = in.perimeterArea > 0 ? std::min(deltaTheta * in.kPerimeter, in.qGPerimeter) : 0;
    out.floorOccupied = floorTemperature(in.roomTemperature, out.qOccupied);
    out.floorPerimeter = floorTemperature(in.roomTemperature, out.qPerimeter);
    out.output = occupiedArea * out.qOccupied + in.perimeterArea * out.qPerimeter;
    return out;
}

// Example: demand 1500, balance −150 gives 90 − 100, "-10%".
std::string balancePercentText(double demand, double balance) {
    if (demand <= 0)
        return {};
    return std::to_string(static_cast<long long>(roundHalfToEven((demand + balance) * 100 / demand - 100))) + "%";
}

// Reads each room's spacings from its last sizing, so SizeAllRooms must run first. A room counts
// as having circuits only if it also had an occupied spacing and could be prepared again;
// otherwise its balance uses only the heat of crossing runs.
std::vector<RoomPreview> ProjectCalculation::QuickRecompute(bool theoreticalResistance) {
    std::vector<RoomPreview> rows;
    OBJrette& sheet = calculationSheet();
    for (WorkRoom& room : arrays.rooms) {
        RoomInput& in = room.sizing.input;
        RoomPreview row;
        row.Amb = in.Amb;
        row.description = in.desc;
        row.coveringChange = in.cambia_rivestimento;
        row.hasCircuits = std::any_of(arrays.circuits.begin(), arrays.circuits.end(),
                                      [&](const WorkCircuit& c) { return c.Amb == in.Amb; });
        row.demand = std::max(0.0, in.PTot - room.crossingHeat);
        const RoomResults& r = room.results();
        const RoomInput own = in;
        // The theoretical resistance stands in only while the curve is prepared; the room's own
        // input is put back right after.
        if (theoreticalResistance)
            in.rlambda = calculationSheet().environment.designCoveringResistance;
        const bool prepared = row.hasCircuits && r.occupiedSpacing > 0 && prepareRoom(room, true);
        in = own;
        if (prepared) {
            const RoomCurveRow* occupied = curveRow(sheet, r.occupiedSpacing);
            const RoomCurveRow* perimeter = curveRow(sheet, r.perimeterSpacing > 0 ? r.perimeterSpacing : r.occupiedSpacing);
            if (occupied && perimeter) {
                const DesignParameters& design = sheet.environment.design;
                const bool designRoom = in.Amb == this->design.room;
                // The design room uses the design's own allowed drops.
                QuickRoomInput q{design.supplyTemperature - in.Temper_Ambiente,
                                 in.Temper_Ambiente,
                                 std::max(0.0, in.suppan - room.crossingArea),
                                 r.perimeterSpacing > 0 ? in.Supmarg : 0,
                                 row.demand,
                                 occupied->kH,
                                 perimeter->kH,
                                 occupied->qGOccupied,
                                 perimeter->qGPerimeter,
                                 designRoom ? design.sigmaMinDesign : design.sigmaMin,
                                 designRoom ? design.sigmaMaxDesign : design.sigmaMax};
                row.figures = quickRoomFigures(q);
                row.occupiedLabel = spacingLabel(r.occupiedSpacing);
                row.perimeterLabel = r.perimeterSpacing > 0 ? spacingLabel(r.perimeterSpacing) : "0";
            }
        } else {
            row.hasCircuits = false;
        }
        // Without circuits a room is warmed only by the runs crossing it.
        const double output = row.hasCircuits ? row.figures.output : room.crossingHeat;
        const double demand = row.hasCircuits ? row.demand : in.PTot;
        // Rounded to watts; adding 0.0 turns a −0 into +0.
        const double balance = roundHalfToEven(output - demand) + 0.0;
        row.residual = std::max(0.0, -balance);
        row.balancePercent = balancePercentText(demand, balance);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Nothing happens for a temperature of 0 or less unless the first solution is taken. The category,
// range and project temperature stay set after the preview, and the rooms are resized at the new
// temperature.
std::optional<SupplyPreview> ProjectCalculation::PreviewSupplyTemperature(const SupplyPreviewRequest& request) {
    if (request.temperature <= 0 && !request.takeFirstSolution)
        return std::nullopt;
    general_.Rlambda_preventivo = request.category;
    supplyRangeLow = request.rangeLow;
    supplyRangeHigh = request.rangeHigh;
    DesignSolutions();
    SupplyPreview preview;
    preview.temperature = request.temperature;
    if (request.takeFirstSolution && !solutions.empty())
        preview.temperature = solutions.front().supplyTemperature;
    const FirmSettings& firm = env_.catalog->firm;
    // Clamped only when the firm's range is well ordered.
    if (firm.Tmandata2 > firm.Tmandata1)
        preview.temperature = std::clamp(preview.temperature, double(firm.Tmandata1), double(firm.Tmandata2));
    // The shown range is widened to contain the temperature: a range of 35–40 with 42 °C becomes
    // 35–42.
    preview.rangeLow = std::min(request.rangeLow > 0 ? request.rangeLow : firm.Tmandata1, preview.temperature);
    preview.rangeHigh = std::max(request.rangeHigh > 0 ? request.rangeHigh : firm.Tmandata2, preview.temperature);
    projectSupplyTemperature = preview.temperature;
    SizeAllRooms();
    preview.rooms = QuickRecompute(request.theoreticalResistance);
    return preview;
}

} // namespace lumivara
