/*
 * Turns the closed outlines of one drawing layer into rooms of the project. Each outline is first
 * checked alone. The outlines are then nested largest first, so that an outline lying inside a
 * room becomes its hole, and the nested polygons are checked again. Only after both checks are
 * rooms added on the chosen floor, one per polygon, and measured. A failing check is thrown again
 * with the outline's first corner added, so the user can find it on the plan.
 */
#include "plan/DxfRoomImport.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "data/TDMPannNew.h"
#include "plan/DrawnRoom.h"
#include "plan/OutlineSizing.h"

#include <algorithm>
#include <numeric>

namespace lumivara {

namespace {

std::string whereItLies(const PlanRing& ring) {
    // Points at the outline's first corner, written to three decimals.
    return msg(98515_msg) + " " + formatFixed(ring.front().x, 3) + ", " + formatFixed(ring.front().y, 3);
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Largest first, so that an outline meets the rooms that may hold it
// before it is taken for a room itself.
std::vector<PlanPolygon> roomsWithHoles(const std::vector<DxfPath>& outlines) {
    std::vector<double> areas;
    for (const DxfPath& path : outlines)
        areas.push_back(polygonArea({path.points, {}}));
    std::vector<std::size_t> order(outlines.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so outlines of equal area keep the drawing order. For example, take A of
    // 100 m², B of 20 m² inside A, and C of 4 m² inside B: A becomes a room, B a hole of A, and C,
    // lying in that hole, a room of its own.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return areas[a] > areas[b]; });
    std::vector<PlanPolygon> rooms;
    for (std::size_t k : order) {
        const PlanRing& ring = outlines[k].points;
        PlanPolygon* holder = nullptr;
        for (PlanPolygon& room : rooms)
            if (ringWithin(ring, room.outline)) // the smallest holder comes last
                holder = &room;
        // An outline inside one of the holder's holes is an island standing in that hole, not a
        // second hole of the holder.
        const bool island = holder && std::any_of(holder->holes.begin(), holder->holes.end(),
                                                  [&](const PlanRing& hole) { return ringWithin(ring, hole); });
        if (holder && !island)
            holder->holes.push_back(ring);
        else
            rooms.push_back({ring, {}});
    }
    return rooms;
}

void checkAll(const std::vector<PlanPolygon>& polygons) {
    for (const PlanPolygon& polygon : polygons)
        try {
            checkPolygon(polygon);
        } catch (const PlanGeometryError& error) {
            throw PlanGeometryError(std::string(error.what()) + " - " + whereItLies(polygon.outline));
        }
}

} // namespace

std::vector<ImportedRoom> importDxfRooms(TDMPannNew& module, const DxfDrawing& drawing, const std::string& layer,
                                         const std::string& floorName) {
    const std::vector<DxfPath> outlines = drawing.closedPaths(layer);
    if (outlines.empty())
        throw PlanGeometryError(msg(98514_msg) + ": " + layer + " (" + msg(98516_msg) + ": " + joined(drawing.layers()) +
                                ")");
    // Each outline is checked alone first, so every ring has at least three corners before
    // roomsWithHoles measures its area; the second pass then catches holes that overlap.
    std::vector<PlanPolygon> single;
    for (const DxfPath& path : outlines)
        single.push_back({path.points, {}});
    checkAll(single);
    const std::vector<PlanPolygon> polygons = roomsWithHoles(outlines);
    checkAll(polygons);

    Database& project = module.connection();
    // floors() always returns at least one floor, so front() is defined when no floor name is
    // given.
    const Floor floor = floorNamed(project, floorName.empty() ? floors(project).front().Name : floorName);
    std::vector<ImportedRoom> imported;
    for (const PlanPolygon& polygon : polygons) {
        std::int64_t Amb = 0;
        try {
            Amb = addDrawnRoom(module, floor, polygon);
        } catch (const PlanGeometryError& error) {
            throw PlanGeometryError(std::string(error.what()) + " - " + whereItLies(polygon.outline));
        }
        const OutlineMeasure measure = measureOutline(polygon);
        imported.push_back({Amb, measure.area, measure.perimeter, polygon.holes.size()});
    }
    return imported;
}

} // namespace lumivara
