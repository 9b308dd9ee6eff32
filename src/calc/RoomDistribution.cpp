// Spreading each sized room over the circuits the designer entered for it:
// modified circuits first, then the perimeter circuits, then the mixed ones,
// each group sharing what remains of the room.
#include "app/Messages.h"
#include "app/Numbers.h"
#include "calc/CalculationSheet.h"
#include "calc/ProjectCalculation.h"
#include "calc/ResultCodes.h"
#include "calc/TableCache.h"
#include "data/InMemoryCatalog.h"

#include <algorithm>
#include <cmath>

namespace lumivara {

namespace {

// Room warnings are cut to this many characters at the end of DistributeRoom.
constexpr int kRoomWarningLength = 45;
// Heat counted per metre of a circuit's own adduzione, taken there and back.
constexpr double kOwnRunHeatPerMetre = 5;

// The supply against demand as a signed whole percentage, which reduces to balance*100/demand.
// Example: demand 1000 and balance −50 give "-5%". The text is empty when demand is not positive.
std::string percentText(double demand, double balance) {
    if (demand <= 0)
        return {};
    return std::to_string(static_cast<long long>(roundHalfToEven((demand + balance) * 100 / demand - 100))) + "%";
}

} // namespace

// Length and heat of the circuit's own supply: adduzione twice at kOwnRunHeatPerMetre, plus each
// own run twice at its own heat per metre. Example: adduzione 3 and one run of L 4 at 10 per metre
// give length 14 and heat 110.
std::pair<double, double> ProjectCalculation::circuitSupply(const WorkCircuit& circuit) const {
    double length = 2 * circuit.adduzione;
    double heat = kOwnRunHeatPerMetre * length;
    arrays.forEachOwnRun(circuit, [&](const SupplyRun& run) {
        length += 2 * run.L;
        heat += run.heatPerMetre * 2 * run.L;
    });
    return {length, heat};
}

// Closes every still unprocessed circuit of the room with the given sigma. DistributeRoom passes 5
// when sizing found no circuits, and 0 for circuits left over after distribution.
void ProjectCalculation::storeEmptyCircuits(const WorkRoom& room, double sigma) {
    for (WorkCircuit& c : arrays.circuitsOfRoom(room.Amb()))
        if (!c.processed) {
            c.processed = true;
            c.sigma = sigma;
        }
}

// Gives up to count unprocessed circuits of the room one shape per group. Without a perimeter
// spacing, the perimeter zone uses the occupied one, and the perimeter group gets no occupied
// area.
void ProjectCalculation::distributeGroup(WorkRoom& room, CircuitShape::Group group, int count) {
    const OBJrette& sheet = calculationSheet();
    const RoomResults& r = room.results();
    const int so = r.occupiedSpacing, sp = r.perimeterSpacing > 0 ? r.perimeterSpacing : r.occupiedSpacing;
    const double fo = sheet.lengthFactor(so), fp = sheet.lengthFactor(sp);
    auto coil = [&](double occupied, double perimeter) {
        return (so > 0 ? occupied * 1000 * fo / so : 0) + (sp > 0 ? perimeter * 1000 * fp / sp : 0);
    };
    auto groupOccupied = [&] {
        return group == CircuitShape::Perimeter ? 0.0 : std::max(0.0, room.remainingArea - room.remainingPerimeterArea);
    };

    std::vector<WorkCircuit*> members;
    for (WorkCircuit& c : arrays.circuitsOfRoom(room.Amb()))
        if (!c.processed && static_cast<int>(members.size()) < count)
            members.push_back(&c);
    if (members.empty())
        return;
    // The group's supply length defaults to its share of the room's supply run. Example: run 20, 4
    // circuits entered, count 2 give S = 10. The sum of the members' own runs replaces it when
    // above 0.1.
    const int k = std::max(room.circuitsEntered, 1);
    double S = count * room.sizing.input.supplyRunLength / k;
    double ownSum = 0;
    for (const WorkCircuit* c : members)
        ownSum += circuitSupply(*c).first;
    if (ownSum > 0.1)
        S = ownSum;
    // Coil length is area*1000*factor/spacing per zone. Example: 10 m² at spacing 200 and factor 1
    // give 50. The mean circuit length adds the group's supply, divided over count.
    const double meanLength = (coil(groupOccupied(), room.remainingPerimeterArea) + S) / count;
    const double share = S / count;
    const double supplyHeatPerMetre =
        room.sizing.input.supplyRunLength > 0 ? room.sizing.input.supplyRunHeat / room.sizing.input.supplyRunLength : 0;

    for (WorkCircuit* c : members) {
        auto [ownLength, ownHeat] = circuitSupply(*c);
        CircuitShape shape;
        shape.group = group;
        shape.occupiedSpacing = so;
        shape.perimeterSpacing = sp;
        shape.supplyLength = ownLength > 0.1 ? ownLength : share;
        shape.supplyHeat = ownLength > 0.1 ? ownHeat : share * supplyHeatPerMetre;
        // The coil part of the mean length is split between the zones in proportion to their coil
        // lengths, then turned back into areas. The remaining areas are read again for each
        // member. When t is 1 or less, both areas keep their defaults.
        const double field = std::max(0.0, meanLength - shape.supplyLength);
        const double h = coil(groupOccupied(), 0);
        const double t = h + coil(0, room.remainingPerimeterArea);
        if (t > 1) {
            shape.occupiedArea = so > 0 ? so * field * (h / t) / (fo * 1000) : 0;
            shape.perimeterArea = sp > 0 ? sp * field * (1 - h / t) / (fp * 1000) : 0;
        }
        ComputeCircuit(room, *c, shape);
        // A stop leaves the group's later members unprocessed.
        if (stopsAt(*c))
            return;
    }
}

// Remaining area, perimeter area and demand restart from the room's input on each call.
void ProjectCalculation::DistributeRoom(WorkRoom& room) {
    const RoomResults& r = room.results();
    const int k = room.circuitsEntered;
    int n = r.circuits, np = r.perimeterCircuits;
    room.remainingArea = room.sizing.input.suppan;
    room.remainingPerimeterArea = room.sizing.input.Supmarg;
    room.remainingDemand = room.sizing.input.PTot;

    // When sizing gave no circuits, every circuit closes with sigma 5 and the room goes straight
    // to completion.
    if (n <= 0) {
        storeEmptyCircuits(room, 5);
    } else {
        // Counts follow the circuits entered, k. When the perimeter count is at least 1 and at
        // least k, all k are perimeter. Otherwise n becomes k. Example: sizing 3 with 1 perimeter
        // and k = 4 gives n 4, np 1.
        if (np >= 1 && np >= k)
            n = np = k;
        else if (n != k)
            n = k;
        // Modified circuits go first, with their own fixed spacings and areas, falling back to the
        // room's spacings. Each lowers n, and also np when it has perimeter area.
        for (WorkCircuit& c : arrays.circuitsOfRoom(room.Amb())) {
            if (!c.isModified())
                continue;
            CircuitShape shape;
            shape.group = CircuitShape::Modified;
            shape.occupiedSpacing = c.FXRespasso > 0 ? c.FXRespasso : r.occupiedSpacing;
            shape.perimeterSpacing = c.FXMarpasso > 0 ? c.FXMarpasso : r.perimeterSpacing;
            shape.occupiedArea = c.FXSupRicR;
            shape.perimeterArea = c.FXSupRicM;
            std::tie(shape.supplyLength, shape.supplyHeat) = circuitSupply(c);
            ComputeCircuit(room, c, shape);
            if (stopsAt(c))
                return;
            --n;
            if (c.FXSupRicM > 0)
                --np;
        }
        // Perimeter circuits are placed before mixed ones. The mixed group is skipped once a stop
        // has recorded a circuit too short.
        if (np > 0) {
            distributeGroup(room, CircuitShape::Perimeter, np);
            n -= np;
        }
        if (n > 0 && !firstShortCircuit_)
            distributeGroup(room, CircuitShape::Mixed, n);
        // A stop leaves the rest of the room's circuits unprocessed and skips its completion.
        if (firstShortCircuit_)
            return;
        storeEmptyCircuits(room, 0);
    }

    // Room completion: balance, its percentage and the room's warning.
    room.balance = roundHalfToEven(-room.remainingDemand) + 0.0; // never "-0"
    // The percentage is measured against demand plus crossingHeat.
    room.balancePercent = percentText(room.sizing.input.PTot + room.crossingHeat, room.balance);
    // The last warning set wins: the code's text, then message 3709 when the circuits entered
    // differ from sizing's count, then message 3716 when there is a second supply temperature.
    room.warning = std::string(resultCodeText(room.code));
    if (room.circuitsEntered != r.circuits)
        room.warning = msg(3709_msg);
    if (room.secondSupplyTemperature > 0)
        room.warning = msg(3716_msg);
    if (room.warning.size() > kRoomWarningLength)
        room.warning.resize(kRoomWarningLength);
}

// Manifold types are chosen here unless the firm chooses manifolds first. The cursor and all stop
// state are reset, so every distribution starts from the first room.
void ProjectCalculation::startDistribution() {
    if (!env_.catalog->firm.Scelta_collettore_prima)
        ChooseManifoldTypes();
    nextRoomToDistribute_ = 0;
    stoppedAtCircuit_.reset();
    stopInsideRoom_ = false;
    firstShortCircuit_.reset();
}

// Since startDistribution leaves stopInsideRoom_ false, stopsAt never stops and every room is
// distributed.
void ProjectCalculation::DistributeAllRooms() {
    startDistribution();
    for (WorkRoom& room : arrays.rooms)
        distributeRoomAt(room);
}

// Rooms come in order of their number, and so do circuits: once a room is
// distributed (the last of its number), no later room changes its circuits
// or the circuits before them, so its first circuit too short is the one the
// whole distribution would lead to. Within the room, a circuit too short is
// that one as soon as every circuit before it is done.
std::optional<RemovedCircuit> ProjectCalculation::DistributeUntilShortCircuit(
    const std::function<bool(const RemovedCircuit&)>& removable) {
    // removable_ keeps the caller's function only for this call. stopsAt reads it only while
    // stopInsideRoom_ is set inside the loop.
    startDistribution();
    removable_ = &removable;
    bool watching = true;
    while (nextRoomToDistribute_ < arrays.rooms.size()) {
        const std::size_t index = nextRoomToDistribute_++;
        WorkRoom& room = arrays.rooms[index];
        auto sameNumberAt = [&](std::size_t other) {
            return other < arrays.rooms.size() && arrays.rooms[other].Amb() == room.Amb();
        };
        const bool numberComesAgain = sameNumberAt(index + 1);
        // A room number given twice: its circuits settle with the last room,
        // over what the first left, so only the end of it decides.
        stopInsideRoom_ = watching && !numberComesAgain && !(index > 0 && sameNumberAt(index - 1));
        distributeRoomAt(room);
        stopInsideRoom_ = false;
        if (!watching || numberComesAgain)
            continue;
        // A circuit found by a stop inside the room is used as is. Otherwise the room's circuits
        // are scanned once it is done.
        auto found = firstShortCircuit_ ? firstShortCircuit_ : firstShortCircuit(arrays.circuitsOfRoom(room.Amb()));
        firstShortCircuit_.reset();
        if (!found)
            continue;
        // The first one decides: a circuit that may not go ends the removals.
        watching = false;
        if (removable(*found)) {
            stoppedAtCircuit_ = found->id_circuito;
            return found;
        }
    }
    return std::nullopt;
}

// Stops only while watching a room's single occurrence, and only when this circuit is too short
// and every circuit before it in the room is processed. stopInsideRoom_ is cleared before asking
// removable_, so each room asks it at most once.
bool ProjectCalculation::stopsAt(const WorkCircuit& computed) {
    if (!stopInsideRoom_)
        return false;
    auto found = firstShortCircuit({&computed, 1});
    if (!found)
        return false;
    // The room's circuits are taken as contiguous storage, so the range from the start up to this
    // circuit is the circuits before it.
    const WorkCircuit* roomStart = arrays.circuitsOfRoom(computed.Amb).data();
    if (!std::all_of(roomStart, &computed, [](const WorkCircuit& c) { return c.processed; }))
        return false;
    // It is the room's first: the room stops here only when it goes (the
    // room's end finds it again otherwise).
    stopInsideRoom_ = false;
    if (!(*removable_)(*found))
        return false;
    firstShortCircuit_ = found;
    return true;
}

// Rooms numbered 0 or below are skipped. The input and field length are saved before crossing runs
// are applied and put back at the end, so a later distribution starts from the same input.
void ProjectCalculation::distributeRoomAt(WorkRoom& room) {
    if (room.Amb() <= 0)
        return;
    OBJrette& sheet = calculationSheet();
    room.code = 0;
    room.warning.clear();
    const RoomInput original = room.sizing.input;
    const double fieldLength = room.fieldLength;
    applyCrossingRuns(room);
    const bool sizingFailed = qualifiesForSizing(original) && !room.sized;
    // A room that qualifies for sizing but was not sized, or that prepareRoom rejects, takes code
    // −1. Its first circuit gets the table error note.
    if (sizingFailed || !prepareRoom(room, true)) {
        room.code = -1;
        room.warning = "ERRORE";
        if (auto circuits = arrays.circuitsOfRoom(room.Amb()); !circuits.empty())
            circuits.front().note = kTableErrorText;
    } else if (room.sizing.input.Temper_Ambiente + general_.Mindtal > sheet.environment.design.supplyTemperature) {
        room.warning = "Temp.Ambiente + Min Dt > Temp.Mandata";
        room.code = -1;
    } else {
        DistributeRoom(room);
    }
    room.sizing.input = original;
    room.fieldLength = fieldLength;
}

} // namespace lumivara
