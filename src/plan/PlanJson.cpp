#include "plan/PlanJson.h"

#include "app/Messages.h"
#include "data/Database.h"
#include "data/ProjectJson.h"
#include "data/TDMPannNew.h"
#include "plan/FloorPlan.h"
#include "plan/OutlineSizing.h"
#include "plan/RingJson.h"

namespace lumivara {

namespace {

using Json = nlohmann::ordered_json;

void emptyPlan(Database& project) {
    for (const char* table : {"TXFloors", "TXRoomOutlines", "TXManifoldPlaces", "TXUnderlays"})
        if (project.tableExists(table))
            project.exec(std::string("DELETE FROM ") + table);
}

} // namespace

void exportPlan(Database& project, Json& json) {
    const std::vector<RoomOutline> outlines = roomOutlines(project);
    const std::vector<ManifoldPlace> places = manifoldPlaces(project);
    const bool floorsStored = project.tableExists("TXFloors") && project.scalar("SELECT 1 FROM TXFloors");
    if (!floorsStored && outlines.empty() && places.empty())
        return;
    Json floorList = Json::array();
    for (const Floor& floor : floors(project))
        floorList.push_back(
            {{"IdPiano", floor.IdPiano}, {"Name", floor.Name}, {"Position", floor.Position}, {"Height", floor.Height}});
    Json outlineList = Json::array();
    for (const RoomOutline& outline : outlines)
        outlineList.push_back({{"Amb", outline.Amb},
                               {"outline", ringJson<Json>(outline.polygon.outline)},
                               {"holes", holesJson<Json>(outline.polygon)}});
    Json placeList = Json::array();
    for (const ManifoldPlace& place : places)
        placeList.push_back({{"Codice", place.Codice}, {"IdPiano", place.IdPiano}, {"x", place.at.x}, {"y", place.at.y}});
    json["floors"] = floorList;
    json["room_outlines"] = outlineList;
    json["manifold_places"] = placeList;
}

void importPlan(Database& project, const Json& json) {
    emptyPlan(project);
    try {
        if (json.contains("floors"))
            for (const Json& floor : json["floors"].get<std::vector<Json>>())
                storeFloor(project, {floor.at("IdPiano").get<std::int64_t>(), floor.at("Name").get<std::string>(),
                                     floor.at("Position").get<std::int64_t>(), floor.at("Height").get<double>()});
        if (json.contains("room_outlines"))
            for (const Json& outline : json["room_outlines"].get<std::vector<Json>>()) {
                PlanPolygon polygon{ringFrom(outline.at("outline")), {}};
                for (const Json& hole : outline.at("holes").get<std::vector<Json>>())
                    polygon.holes.push_back(ringFrom(hole));
                storeRoomOutline(project, outline.at("Amb").get<std::int64_t>(), polygon);
            }
        if (json.contains("manifold_places"))
            for (const Json& place : json["manifold_places"].get<std::vector<Json>>())
                placeManifold(project, {place.at("Codice").get<std::string>(), place.at("IdPiano").get<std::int64_t>(),
                                        {place.at("x").get<double>(), place.at("y").get<double>()}});
    } catch (const Json::exception& error) {
        throw ProjectImportError(msg(90002_msg) + ": " + msg(98517_msg) + " (" + error.what() + ")");
    } catch (const PlanGeometryError& error) {
        throw ProjectImportError(msg(98517_msg) + ": " + error.what());
    }
}

Json planView(TDMPannNew& module) {
    Database& project = module.connection();
    const std::vector<Floor> known = floors(project);
    const std::vector<ManifoldPlace> places = manifoldPlaces(project);
    Json floorList = Json::array();
    for (const Floor& floor : known) {
        Json rooms = Json::array();
        for (const Room& room : module.rooms()) {
            if (!room.Amb || floorOf(known, room.IdPiano).IdPiano != floor.IdPiano)
                continue;
            Json entry{{"Amb", *room.Amb}, {"Desc", room.Desc}};
            if (auto outline = roomOutline(project, *room.Amb)) {
                const OutlineMeasure measure = measureOutline(*outline);
                entry["outline"] = ringJson<Json>(outline->outline);
                entry["holes"] = holesJson<Json>(*outline);
                entry["area"] = measure.area;
                entry["perimeter"] = measure.perimeter;
            } else {
                entry["outline"] = nullptr;
                entry["holes"] = Json::array();
                entry["area"] = room.SupT;
                entry["perimeter"] = nullptr;
            }
            rooms.push_back(std::move(entry));
        }
        Json manifolds = Json::array();
        for (const ManifoldPlace& place : places)
            if (floorOf(known, place.IdPiano).IdPiano == floor.IdPiano)
                manifolds.push_back({{"Codice", place.Codice}, {"x", place.at.x}, {"y", place.at.y}});
        floorList.push_back({{"name", floor.Name}, {"height", floor.Height}, {"rooms", rooms}, {"manifolds", manifolds}});
    }
    return {{"floors", floorList}};
}

} // namespace lumivara
