/*
 * Turns a room's heat-loss rows into its stored requirement. roomRequirementOf reads the room and
 * the outdoor design temperature from the data module, totals the room's rows through the table
 * and derives the requirement. ApplyHeatLossToRoom checks that requirement, may ask the user for a
 * power, fills the room's fields and posts the room and the optional element save in one
 * transaction. ApplyHeatLossToRooms does this for each room that has rows, inside one outer
 * transaction, and recalculates once at the end.
 */
#include "heatloss/HeatLossApply.h"

#include "app/Messages.h"
#include "app/UserInterface.h"
#include "data/TDMPannNew.h"
#include "heatloss/HeatLossTable.h"

#include <algorithm>
#include <cmath>

namespace lumivara {

RoomRequirement roomRequirementOf(TDMPannNew& module, HeatLossTable& table, std::int64_t Amb, double airFlow,
                                  double intermittence) {
    const std::optional<Room> room = module.room(Amb);
    // An unknown room gives an empty requirement: D 0 and no PTot.
    if (!room)
        return {};
    const auto general = module.generalData();
    // Without general data the outdoor temperature is taken as 0.
    const double Temp_esterna = general ? general->Temp_esterna : 0;
    const double D = table.computeRoom(Amb, room->Temper_ambiente, Temp_esterna);
    return roomRequirement(D, airFlow, intermittence, room->Temper_ambiente, Temp_esterna, room->PTot);
}

HeatLossOutcome ApplyHeatLossToRoom(TDMPannNew& module, HeatLossTable& table, std::int64_t Amb, double airFlow,
                                    double intermittence, const PowerEntry& askPower,
                                    std::optional<int> focusedNodeImage, const ElementSave& saveElements) {
    HeatLossOutcome outcome;
    std::optional<Room> room = module.room(Amb);
    if (!room)
        return outcome;
    outcome.requirement = roomRequirementOf(module, table, Amb, airFlow, intermittence);
    // An empty PTot passes this check; only a present value that is NaN, infinite or negative
    // stops here, before anything is written.
    if (outcome.requirement.PTot && !(std::isfinite(*outcome.requirement.PTot) && *outcome.requirement.PTot >= 0)) {
        userInterface().showMessageText(msg(99012_msg) + ": " + msg(99009_msg) + " " + std::to_string(Amb) + " (" +
                                        room->Desc + ")");
        return outcome;
    }
    room->PTot = outcome.requirement.PTot;
    if (!room->PTot && askPower) {
        showMessage(4351_msg);
        room->PTot = askPower();
    }
    outcome.requirementMissing = !room->PTot;
    // Densita is updated only for a positive heated area, so there is no division by zero.
    if (room->PTot && room->Suppan > 0)
        room->Densita = powerDensity(*room->PTot, room->Suppan);
    room->Ventilazione = airFlow;
    room->incrintermittenza = intermittence;
    Transaction transaction(module.connection());
    // A failed post or element save skips commit, so none of this room's changes are committed.
    outcome.stored = module.postRoom(*room, focusedNodeImage) && (!saveElements || saveElements());
    if (outcome.stored)
        transaction.commit();
    return outcome;
}

std::map<std::int64_t, bool> ApplyHeatLossToRooms(TDMPannNew& module, HeatLossTable& table) {
    // As a room edited on the rooms folder: the recalculation waits.
    constexpr int kRecalculateLater = 2;
    std::map<std::int64_t, bool> stored;
    Transaction transaction(module.connection());
    for (const Room& room : module.rooms()) {
        // A room without a number is treated as room 0.
        const std::int64_t Amb = room.Amb.value_or(0);
        // Rooms without rows are skipped and do not appear in the returned map.
        if (!table.rowsOfRoom(Amb).empty())
            stored[Amb] = ApplyHeatLossToRoom(module, table, Amb, room.Ventilazione, intermittenceOf(room), {},
                                              kRecalculateLater)
                              .stored;
    }
    // What each room edit would have run.
    module.setRecalculationPending();
    module.calculation().recalculate({true, true, true, true});
    transaction.commit();
    return stored;
}

} // namespace lumivara

namespace lumivara {
// Example: 0 becomes 1 and 12 becomes 10.
double intermittenceOf(const Room& room) { return std::clamp(room.incrintermittenza, 1.0, 10.0); }
} // namespace lumivara
