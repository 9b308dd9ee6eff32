#pragma once
// Writes what the heat-loss table computed into the room: its requirement
// `PTot` (and `Densita`), the ventilation and the intermittence, through the
// data module's room rules, so the recalculation follows as after any room
// edit.

#include "heatloss/HeatLossCalculation.h"

#include <functional>
#include <optional>

namespace lumivara {

class TDMPannNew;
class HeatLossTable;

struct HeatLossOutcome {
    RoomRequirement requirement;
    // The requirement came out empty and no power was entered: `PTot` kept.
    bool requirementMissing = false;
    bool stored = false;
};

// Asks the user for the power of a room whose requirement is empty.
using PowerEntry = std::function<std::optional<double>()>;

// The requirement of the room from its rows, without storing anything.
RoomRequirement roomRequirementOf(TDMPannNew& module, HeatLossTable& table, std::int64_t Amb, double airFlow,
                                  double intermittence);

// `askPower` empty: a room whose requirement is empty keeps its `PTot` (the
// command line cannot ask). Otherwise message 4351 is shown before asking.
HeatLossOutcome ApplyHeatLossToRoom(TDMPannNew& module, HeatLossTable& table, std::int64_t Amb, double airFlow,
                                    double intermittence, const PowerEntry& askPower = {},
                                    std::optional<int> focusedNodeImage = std::nullopt);

} // namespace lumivara

namespace lumivara {
struct Room;
// The room's intermittence factor as the table starts with it (1 to 10).
double intermittenceOf(const Room& room);
} // namespace lumivara
