#pragma once
// The floors of a project and what is drawn on them: room outlines with
// their holes, and where manifolds stand. A room belongs to the floor its
// IdPiano names; a room naming no stored floor stands on the first one, so
// projects made before floors existed have them all on one floor.

#include "plan/PlanGeometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivara {

class Database;

struct Floor {
    std::int64_t IdPiano = 0;
    std::string Name;
    std::int64_t Position = 0; // order from the lowest
    double Height = 0;         // floor to floor, m
};

struct RoomOutline {
    std::int64_t Amb = 0;
    PlanPolygon polygon;
};

struct ManifoldPlace {
    std::string Codice;
    std::int64_t IdPiano = 0;
    PlanPoint at;
};

// The stored floors in order; when none is stored, the one floor every
// project has ("Ground floor" in the language of the messages).
std::vector<Floor> floors(Database& project);
// The floor of that name, made above the others when there is none.
Floor floorNamed(Database& project, const std::string& name);
void storeFloor(Database& project, const Floor& floor); // added, or replacing the one of its IdPiano
// The floor a room with this IdPiano stands on, among the floors given
// (loops over rooms read the floors once) or the stored ones.
Floor floorOf(const std::vector<Floor>& known, std::int64_t IdPiano);
Floor floorOf(Database& project, std::int64_t IdPiano);

std::optional<PlanPolygon> roomOutline(Database& project, std::int64_t Amb);
std::vector<RoomOutline> roomOutlines(Database& project);
// Checks the polygon (PlanGeometryError) before storing it.
void storeRoomOutline(Database& project, std::int64_t Amb, const PlanPolygon& polygon);
void renumberRoomOutline(Database& project, std::int64_t oldAmb, std::int64_t newAmb);
void removeRoomOutline(Database& project, std::int64_t Amb);

std::vector<ManifoldPlace> manifoldPlaces(Database& project);
void placeManifold(Database& project, const ManifoldPlace& place);
void renameManifoldPlace(Database& project, const std::string& oldCodice, const std::string& newCodice);
void removeManifoldPlace(Database& project, const std::string& Codice);

} // namespace lumivara
