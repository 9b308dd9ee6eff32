/*
 * Keeps a project's floors, room outlines and manifold positions in three tables of the project
 * database. Every writer creates the tables first, while readers, renamers and removers first test
 * whether the table exists and otherwise return nothing or do nothing. Outlines and holes are
 * stored as JSON text keyed by the room's Amb and read back through polygonFrom. When no floor is
 * stored, the floor list falls back to one default floor, which floorNamed turns into a real row
 * before it adds another.
 */
#include "plan/FloorPlan.h"

#include "app/Messages.h"
#include "data/Database.h"
#include "plan/RingJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace lumivara {

namespace {

using Json = nlohmann::json;

// A storey of a house: what a floor is when the designer gave no height.
constexpr double kDefaultFloorHeight = 3.0;

// Files of earlier builds get the tables with their first row.
void createPlanTables(Database& project) {
    project.exec("CREATE TABLE IF NOT EXISTS TXFloors (IdPiano INTEGER PRIMARY KEY, Name TEXT, Position INTEGER, "
                 "Height REAL)");
    project.exec("CREATE TABLE IF NOT EXISTS TXRoomOutlines (Amb INTEGER PRIMARY KEY, Outline TEXT, Holes TEXT)");
    project.exec("CREATE TABLE IF NOT EXISTS TXManifoldPlaces (Codice TEXT PRIMARY KEY, IdPiano INTEGER, X REAL, "
                 "Y REAL)");
}

// An empty Holes column reads as no holes; any JSON exception while reading either column becomes
// a PlanGeometryError naming the room's Amb.
PlanPolygon polygonFrom(std::int64_t Amb, const std::string& outline, const std::string& holes) {
    try {
        PlanPolygon polygon{ringFrom(Json::parse(outline)), {}};
        for (const Json& hole : Json::parse(holes.empty() ? "[]" : holes))
            polygon.holes.push_back(ringFrom(hole));
        return polygon;
    } catch (const Json::exception&) {
        throw PlanGeometryError(msg(98513_msg) + " " + std::to_string(Amb));
    }
}

// IdPiano 1 at the lowest Position 0, with the default height.
Floor defaultFloor() { return {1, msg(98520_msg), 0, kDefaultFloorHeight}; }

} // namespace

void storeFloor(Database& project, const Floor& floor) {
    createPlanTables(project);
    // Keyed by IdPiano, so storing a floor with an existing IdPiano replaces that row.
    project.exec("INSERT OR REPLACE INTO TXFloors (IdPiano, Name, Position, Height) VALUES (?, ?, ?, ?)",
                 {floor.IdPiano, floor.Name, floor.Position, floor.Height});
}

std::vector<Floor> floors(Database& project) {
    std::vector<Floor> stored;
    if (project.tableExists("TXFloors")) {
        // Ordered by Position, with IdPiano breaking ties; a null Name reads as empty.
        Statement row = project.prepare("SELECT IdPiano, Name, Position, Height FROM TXFloors ORDER BY Position, IdPiano");
        while (row.step())
            stored.push_back({row.getInt(0), row.isNull(1) ? std::string() : row.getText(1), row.getInt(2),
                              row.getDouble(3)});
    }
    // The list is never empty, so callers may take front().
    if (stored.empty())
        stored.push_back(defaultFloor());
    return stored;
}

Floor floorNamed(Database& project, const std::string& name) {
    const std::vector<Floor> known = floors(project);
    // True when the table is missing or the query finds no row, that is when the list holds only
    // the default floor.
    const bool defaultOnly = !project.tableExists("TXFloors") || !project.scalar("SELECT 1 FROM TXFloors");
    for (const Floor& floor : known)
        if (floor.Name == name) {
            if (defaultOnly)
                storeFloor(project, floor);
            return floor;
        }
    // Without this row, floors() would stop returning the default floor once the new floor's row
    // existed, and floorOf would send rooms of IdPiano 1 to the new floor.
    if (defaultOnly) // the rooms already drawn stand on the first floor: keep it
        storeFloor(project, known.front());
    // Placed above all known floors with a fresh IdPiano: with floors of IdPiano 1 and 2 at
    // Positions 0 and 1, the new one gets IdPiano 3 and Position 2.
    Floor added{1, name, 0, kDefaultFloorHeight};
    for (const Floor& floor : known) {
        added.IdPiano = std::max(added.IdPiano, floor.IdPiano + 1);
        added.Position = std::max(added.Position, floor.Position + 1);
    }
    storeFloor(project, added);
    return added;
}

Floor floorOf(Database& project, std::int64_t IdPiano) { return floorOf(floors(project), IdPiano); }

Floor floorOf(const std::vector<Floor>& known, std::int64_t IdPiano) {
    for (const Floor& floor : known)
        if (floor.IdPiano == IdPiano)
            return floor;
    // A room naming no listed floor lands on the first; known must not be empty, which floors()
    // guarantees.
    return known.front();
}

std::optional<PlanPolygon> roomOutline(Database& project, std::int64_t Amb) {
    if (!project.tableExists("TXRoomOutlines"))
        return std::nullopt;
    Statement row = project.prepare("SELECT Outline, Holes FROM TXRoomOutlines WHERE Amb = ?");
    row.bind(1, Amb);
    // No row for this Amb means the room has no drawn outline.
    if (!row.step())
        return std::nullopt;
    return polygonFrom(Amb, row.getText(0), row.isNull(1) ? std::string() : row.getText(1));
}

std::vector<RoomOutline> roomOutlines(Database& project) {
    std::vector<RoomOutline> outlines;
    if (!project.tableExists("TXRoomOutlines"))
        return outlines;
    Statement row = project.prepare("SELECT Amb, Outline, Holes FROM TXRoomOutlines ORDER BY Amb");
    while (row.step()) {
        const std::int64_t Amb = row.getInt(0);
        outlines.push_back({Amb, polygonFrom(Amb, row.getText(1), row.isNull(2) ? std::string() : row.getText(2))});
    }
    return outlines;
}

void storeRoomOutline(Database& project, std::int64_t Amb, const PlanPolygon& polygon) {
    // Checked before the tables are made, so a refused polygon writes nothing.
    checkPolygon(polygon);
    createPlanTables(project);
    project.exec("INSERT OR REPLACE INTO TXRoomOutlines (Amb, Outline, Holes) VALUES (?, ?, ?)",
                 {Amb, ringJson<Json>(polygon.outline).dump(), holesJson<Json>(polygon).dump()});
}

void renumberRoomOutline(Database& project, std::int64_t oldAmb, std::int64_t newAmb) {
    if (project.tableExists("TXRoomOutlines"))
        project.exec("UPDATE TXRoomOutlines SET Amb = ? WHERE Amb = ?", {newAmb, oldAmb});
}

void removeRoomOutline(Database& project, std::int64_t Amb) {
    if (project.tableExists("TXRoomOutlines"))
        project.exec("DELETE FROM TXRoomOutlines WHERE Amb = ?", {Amb});
}

std::vector<ManifoldPlace> manifoldPlaces(Database& project) {
    std::vector<ManifoldPlace> places;
    if (!project.tableExists("TXManifoldPlaces"))
        return places;
    Statement row = project.prepare("SELECT Codice, IdPiano, X, Y FROM TXManifoldPlaces ORDER BY Codice");
    while (row.step())
        places.push_back({row.getText(0), row.getInt(1), {row.getDouble(2), row.getDouble(3)}});
    return places;
}

void placeManifold(Database& project, const ManifoldPlace& place) {
    createPlanTables(project);
    project.exec("INSERT OR REPLACE INTO TXManifoldPlaces (Codice, IdPiano, X, Y) VALUES (?, ?, ?, ?)",
                 {place.Codice, place.IdPiano, place.at.x, place.at.y});
}

void renameManifoldPlace(Database& project, const std::string& oldCodice, const std::string& newCodice) {
    if (project.tableExists("TXManifoldPlaces"))
        project.exec("UPDATE TXManifoldPlaces SET Codice = ? WHERE Codice = ?", {newCodice, oldCodice});
}

void removeManifoldPlace(Database& project, const std::string& Codice) {
    if (project.tableExists("TXManifoldPlaces"))
        project.exec("DELETE FROM TXManifoldPlaces WHERE Codice = ?", {Codice});
}

} // namespace lumivara
