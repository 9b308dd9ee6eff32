#pragma once
// The checks a room passes before it is stored, and the values the room
// rules derive from its own fields.

#include "data/ProjectRecords.h"

#include <optional>
#include <string>

namespace lumivara {

struct RoomCheck {
    // Text of the first failing check; the room is not stored.
    std::optional<std::string> failure;
    // No floor covering: a warning that does not stop the room being stored.
    bool coveringMissing = false;
};

// Runs the checks in their order; a negative slab resistance is made
// positive on the way.
RoomCheck checkRoom(Room& room);

// The text shown for a missing floor covering.
std::string coveringMissingText();

// Perimeter (m) of a rectangle with sides in the ratio 1.5 : 1 over the
// panel area, or the total area when there is none; halves to even.
std::int64_t estimatedPerimeter(double Suppan, double SupT);

} // namespace lumivara
