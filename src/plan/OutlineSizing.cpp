/*
 * Derives a room's area and perimeter from its drawn polygon and writes them into the room's
 * fields.
 */
#include "plan/OutlineSizing.h"

#include "app/Numbers.h"
#include "data/ProjectRecords.h"

#include <algorithm>
#include <cmath>

namespace lumivara {

OutlineMeasure measureOutline(const PlanPolygon& polygon) {
    OutlineMeasure measure{polygonArea(polygon), outlineLength(polygon.outline)};
    for (const PlanRing& hole : polygon.holes)
        measure.perimeter += outlineLength(hole);
    return measure;
}

void sizeRoomFromOutline(Room& room, const PlanPolygon& polygon) {
    const OutlineMeasure measure = measureOutline(polygon);
    // Rounded to hundredths: 12.3456 m² becomes 12.35.
    room.SupT = room.Suppan = std::round(measure.area * 100.0) / 100.0;
    // The perimeter zone can never exceed the room's new panelled surface.
    room.SupMarg = std::min(room.SupMarg, room.Suppan);
    room.PERIMETRO = static_cast<std::int64_t>(roundHalfToEven(measure.perimeter));
}

} // namespace lumivara
