#include "heatloss/HeatLossApply.h"

#include "app/UserInterface.h"
#include "data/TDMPannNew.h"
#include "heatloss/HeatLossTable.h"

#include <algorithm>

namespace lumivara {

RoomRequirement roomRequirementOf(TDMPannNew& module, HeatLossTable& table, std::int64_t Amb, double airFlow,
                                  double intermittence) {
    const std::optional<Room> room = module.room(Amb);
    if (!room)
        return {};
    const auto general = module.generalData();
    const double Temp_esterna = general ? general->Temp_esterna : 0;
    const double D = table.computeRoom(Amb, room->Temper_ambiente, Temp_esterna);
    return roomRequirement(D, airFlow, intermittence, room->Temper_ambiente, Temp_esterna, room->PTot);
}

HeatLossOutcome ApplyHeatLossToRoom(TDMPannNew& module, HeatLossTable& table, std::int64_t Amb, double airFlow,
                                    double intermittence, const PowerEntry& askPower,
                                    std::optional<int> focusedNodeImage) {
    HeatLossOutcome outcome;
    std::optional<Room> room = module.room(Amb);
    if (!room)
        return outcome;
    outcome.requirement = roomRequirementOf(module, table, Amb, airFlow, intermittence);
    room->PTot = outcome.requirement.PTot;
    if (!room->PTot && askPower) {
        showMessage(4351_msg);
        room->PTot = askPower();
    }
    outcome.requirementMissing = !room->PTot;
    if (room->PTot && room->Suppan > 0)
        room->Densita = powerDensity(*room->PTot, room->Suppan);
    room->Ventilazione = airFlow;
    room->incrintermittenza = intermittence;
    outcome.stored = module.postRoom(*room, focusedNodeImage);
    return outcome;
}

} // namespace lumivara

namespace lumivara {
double intermittenceOf(const Room& room) { return std::clamp(room.incrintermittenza, 1.0, 10.0); }
} // namespace lumivara
