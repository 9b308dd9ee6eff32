#pragma once
// Writes what the heat-loss table computed into the room: its requirement
// `PTot` (and `Densita`), the ventilation and the intermittence, through the
// data module's room rules, so the recalculation follows as after any room
// edit.

#include "heatloss/HeatLossCalculation.h"

#include <functional>
#include <map>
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
// Prepares the element file inside the room's transaction; false when it
// could not be written.
using ElementSave = std::function<bool()>;


// The requirement of the room from its rows, without storing anything.
RoomRequirement roomRequirementOf(TDMPannNew& module, HeatLossTable& table, std::int64_t Amb, double airFlow,
                                  double intermittence);

// `askPower` empty: a room whose requirement is empty keeps its `PTot` (the
// command line cannot ask). Otherwise message 4351 is shown before asking.
// A requirement that is not a finite number from 0 up is never stored
// (message 99012). `saveElements` runs inside the room's transaction, before
// it commits: when the file cannot be written the room is left as it was.
// The caller publishes the file once the room is stored.
HeatLossOutcome ApplyHeatLossToRoom(TDMPannNew& module, HeatLossTable& table, std::int64_t Amb, double airFlow,
                                    double intermittence, const PowerEntry& askPower = {},
                                    std::optional<int> focusedNodeImage = std::nullopt,
                                    const ElementSave& saveElements = {});

// Every room that has elements takes its requirement, in one transaction
// with one recalculation at its end: all rooms change or none, and 500 rooms
// cost one pass instead of 500. Whether each was stored, by room number.
std::map<std::int64_t, bool> ApplyHeatLossToRooms(TDMPannNew& module, HeatLossTable& table);

} // namespace lumivara

namespace lumivara {
struct Room;
// The room's intermittence factor as the table starts with it (1 to 10).
double intermittenceOf(const Room& room);
} // namespace lumivara
