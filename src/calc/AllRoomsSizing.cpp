// Sizing every room of the project: a first pass without the heat of supply
// runs crossing the rooms, then passes in an order that sizes the rooms whose
// runs cross another before that room.
#include "calc/CalculationSheet.h"
#include "calc/ProjectCalculation.h"
#include "calc/TFMax.h"
#include "calc/TableCache.h"
#include "data/InMemoryCatalog.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace lumivara {

namespace {

constexpr double kOwnRunHeatPerMetre = 5; // W/m released by a room's own supply run

// A room whose figures ran out of range (absurd input) counts as not sized.
bool finiteResults(const RoomResults& r, double fieldLength) {
    return std::isfinite(r.sigma) && std::isfinite(r.deltaThetaHOccupied) && std::isfinite(r.deltaThetaHPerimeter) &&
           std::isfinite(r.pressureDrop) && std::isfinite(r.meanCircuitLength) && std::isfinite(fieldLength);
}

// Output of the sized room: its zones at their mean water temperature differences.
double sizedOutput(const OBJrette& sheet, const RoomResults& results, double A, double Am) {
    double kOccupied = 0, kPerimeter = 0;
    for (const RoomCurveRow& row : sheet.curve) {
        if (row.spacing == results.occupiedSpacing)
            kOccupied = row.kH;
        if (row.spacing == results.perimeterSpacing)
            kPerimeter = row.kH;
    }
    return (A - Am) * kOccupied * results.deltaThetaHOccupied + Am * kPerimeter * results.deltaThetaHPerimeter;
}

} // namespace

bool qualifiesForSizing(const RoomInput& in) { return in.PTot > 0 && in.Amb > 0 && in.SupT > 0 && in.suppan > 0; }

double ProjectCalculation::roomSupply(const WorkRoom& room) const {
    SupplyTemperatureSources sources;
    sources.roomManifold = room.supplyTemperature;
    sources.projectSupply = projectSupplyTemperature;
    if (auto circuits = arrays.circuitsOfRoom(room.Amb()); !circuits.empty())
        if (const WorkManifold* manifold = arrays.manifoldOf(circuits.front()))
            sources.firstCircuitManifolds.push_back(manifold->TH2O);
    return roomSupplyTemperature(generalDesign(), sources);
}

GeneralDesignData ProjectCalculation::generalDesign() const {
    return {general_.Temp_progetto, general_.Maxlung, general_.MaxPa, general_.Mindtls,
            general_.Maxdtls,       general_.Mindtal, general_.Maxdtal};
}

bool ProjectCalculation::prepareRoom(WorkRoom& room, bool roomSizing) {
    OBJrette& sheet = calculationSheet();
    sheet.environment.catalog = env_.catalog;
    sheet.environment.limits = env_.limits;
    sheet.environment.edition = env_.edition;
    sheet.environment.design = designParameters(generalDesign(), roomSupply(room));
    env_.limits->SetRoomLimits(room.sizing.input.Temper_Ambiente, room.sizing.input.wc);
    auto lookup = env_.cache->FindOrBuildTable(room.sizing, *env_.catalog, *env_.limits);
    if (lookup.entry == 0)
        return false;
    sheet.LoadRoomIntoSheet(room.sizing);
    sheet.BuildRoomCurve(room.sizing, env_.cache->entry(lookup.entry), env_.cache->store(), roomSizing);
    return !sheet.curve.empty();
}

// The room as the sizing sees it: its own supply runs added, the runs of
// other rooms crossing it taken off its demand and area.
void ProjectCalculation::applyCrossingRuns(WorkRoom& room) {
    RoomInput& in = room.sizing.input;
    room.crossingHeat = room.crossingLength = 0;
    double servedLength = 0, servedHeat = 0;
    arrays.forEachCrossingRun(in.Amb, [&](const SupplyRun& run) {
        room.crossingHeat += run.heatPerMetre * 2 * run.effectiveLength;
        room.crossingLength += 2 * run.effectiveLength;
    });
    for (const SupplyRun& run : arrays.runsServingRoom(in.Amb)) {
        servedLength += 2 * run.effectiveLength;
        servedHeat += run.heatPerMetre * 2 * run.effectiveLength;
    }
    double own = 2 * in.adduzione;
    if (env_.edition == "VRQ")
        own = std::max(0.0, own - servedLength);
    room.ownSupplyLength = own;
    in.supplyRunLength = servedLength + own;
    in.supplyRunHeat = servedHeat + kOwnRunHeatPerMetre * own;

    in.PTot -= room.crossingHeat;
    room.crossingArea = 0;
    if (room.firstPassFieldLength > 0 && in.suppan > 0 && room.crossingLength > 0) {
        double taken = std::min(in.suppan, in.suppan * room.crossingLength / room.firstPassFieldLength);
        room.crossingArea = taken;
        in.Supmarg *= 1 - taken / in.suppan;
        in.suppan -= taken;
    }
    in.PTot = std::max(0.0, in.PTot);
    in.suppan = std::max(0.0, in.suppan);
    in.Supmarg = std::max(0.0, in.Supmarg);
}

void ProjectCalculation::sizeRoom(WorkRoom& room) {
    const RoomInput original = room.sizing.input;
    applyCrossingRuns(room);
    room.sized = false;
    if (qualifiesForSizing(room.sizing.input) && prepareRoom(room, true)) {
        OBJrette& sheet = calculationSheet();
        sheet.SizeRoom(room.Amb() == design.room, room.circuitsEntered);
        sheet.StoreRoomResults(room.sizing);
        room.fieldLength = std::max(0.0, sheet.totalLength - sheet.supplyLength);
        room.sized = finiteResults(room.results(), room.fieldLength);
        room.output = sizedOutput(sheet, room.results(), sheet.panelledArea, sheet.perimeterArea);
        room.sizedArea = sheet.panelledArea;
        room.sizedPerimeterArea = sheet.perimeterArea;
    }
    if (room.sized) {
        countDefaultRuns(room);
    } else {
        room.fieldLength = 0;
        room.processed = true;
        room.sizing.results = RoomResults{};
    }
    // Demand and areas stay the designer's; only the results change.
    room.sizing.input = original;
}

// A default run is laid once for every circuit of the room it serves.
void ProjectCalculation::countDefaultRuns(const WorkRoom& room) {
    for (SupplyRun& run : arrays.runsServingRoom(room.Amb()))
        run.effectiveLength = run.Dis ? run.L : run.L * std::max(room.results().circuits, 0);
}

// The heat a run gives off on its way: what its room's pipe gives per metre,
// (P + balance) / field length, from the room's first sizing.
void ProjectCalculation::computeSupplyRunValues(const WorkRoom& room) {
    const RoomResults& r = room.results();
    const double A = room.sizedArea, Am = room.sizedPerimeterArea;
    if (!room.sized || r.meanCircuitLength <= 0 || room.fieldLength <= 0 || A <= 0)
        return;
    const OBJrette& sheet = calculationSheet();
    const int so = r.occupiedSpacing, sp = r.perimeterSpacing;
    const double meanSpacing = Am <= 0.1 ? std::max(so, sp) : ((A - Am) * so + Am * sp) / A;
    const double heatPerMetre = room.output / room.fieldLength;
    const double fo = sheet.lengthFactor(so), fp = sheet.lengthFactor(sp);
    for (SupplyRun& run : arrays.runsServingRoom(room.Amb())) {
        run.heatPerMetre = heatPerMetre;
        run.meanSpacing = static_cast<int>(meanSpacing + 0.5);
        run.occupiedPipeLength = so * ((A - Am) / A * fo) * 2 * run.effectiveLength / 1000;
        run.perimeterPipeLength = sp * (Am / A * fp) * 2 * run.effectiveLength / 1000;
    }
}

void ProjectCalculation::SizeAllRooms() {
    TakeDesignRoomSpacings();
    OBJrette& sheet = calculationSheet();
    sheet.environment.projectCalculation = true;

    for (WorkRoom& room : arrays.rooms) {
        room.processed = false;
        room.firstPassFieldLength = 0;
        if (qualifiesForSizing(room.sizing.input))
            sizeRoom(room);
        room.firstPassFieldLength = room.fieldLength;
    }
    // Runs give off heat once every room has its first sizing.
    for (const WorkRoom& room : arrays.rooms)
        computeSupplyRunValues(room);
    // A room waits for the rooms whose runs cross it; when a whole pass
    // finds nothing ready (runs crossing in a cycle), the next takes them all.
    // Looked up once per crossing run and pass: the first room of each number, as arrays.room finds it.
    std::unordered_map<std::int64_t, const WorkRoom*> roomByNumber;
    for (const WorkRoom& room : arrays.rooms)
        roomByNumber.emplace(room.Amb(), &room);
    auto ready = [&](const WorkRoom& room) {
        bool allProcessed = true;
        arrays.forEachCrossingRun(room.Amb(), [&](const SupplyRun& run) {
            auto served = roomByNumber.find(run.servedRoom);
            allProcessed = allProcessed && (served == roomByNumber.end() || served->second->processed);
        });
        return allProcessed;
    };
    bool previousPassRecomputed = true;
    for (;;) {
        bool pending = std::any_of(arrays.rooms.begin(), arrays.rooms.end(),
                                   [](const WorkRoom& r) { return r.Amb() > 0 && !r.processed; });
        if (!pending)
            break;
        bool recomputed = false;
        for (WorkRoom& room : arrays.rooms) {
            if (room.Amb() <= 0 || room.processed || !(ready(room) || !previousPassRecomputed))
                continue;
            room.processed = true;
            sizeRoom(room);
            room.processed = true;
            recomputed = true;
        }
        previousPassRecomputed = recomputed;
    }
    sheet.environment.projectCalculation = false;
}

} // namespace lumivara
