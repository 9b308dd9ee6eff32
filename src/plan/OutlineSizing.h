#pragma once
// A room drawn on the plan takes its surfaces and perimeter from its outline.

#include "plan/PlanGeometry.h"

namespace lumivara {

struct Room;

struct OutlineMeasure {
    double area = 0;      // the outline less its holes, m²
    double perimeter = 0; // the outline and the holes' edges, m: the edge strip runs along both
};

OutlineMeasure measureOutline(const PlanPolygon& polygon);

// Total and panelled surface = the drawn area (to the hundredth of m²), the
// perimeter rounded to whole metres as the room's column keeps it; a
// perimeter zone larger than the drawn room shrinks to it.
void sizeRoomFromOutline(Room& room, const PlanPolygon& polygon);

} // namespace lumivara
