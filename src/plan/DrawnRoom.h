#pragma once
// A room made from an outline drawn on a floor: the defaults of a new room,
// "Room N" for a description, its sizes from the outline.

#include "plan/FloorPlan.h"

namespace lumivara {

class TDMPannNew;

// The new room's number. The outline must have passed checkPolygon; a room
// the room checks refuse is a PlanGeometryError with their message.
std::int64_t addDrawnRoom(TDMPannNew& module, const Floor& floor, const PlanPolygon& polygon);

// Stores a room's new outline and sizes the room from it.
void redrawRoom(TDMPannNew& module, std::int64_t Amb, const PlanPolygon& polygon);

} // namespace lumivara
