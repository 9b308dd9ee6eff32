#pragma once
// The plan in JSON: the project export's floors, outlines and manifold
// places (kept only when there is a plan), and the view of `plan --json`.

#include <nlohmann/json.hpp>

namespace lumivara {

class Database;
class TDMPannNew;

// Adds "floors", "room_outlines" and "manifold_places" when any is stored.
void exportPlan(Database& project, nlohmann::ordered_json& json);
// Replaces the stored plan by the JSON's (none when it has none); an
// outline that cannot be a room or a malformed entry is a ProjectImportError.
void importPlan(Database& project, const nlohmann::ordered_json& json);

// {"floors": [{"name", "height", "rooms": [{"Amb", "Desc", "outline", "holes", "area", "perimeter"}],
//  "manifolds": [{"Codice", "x", "y"}]}]}: rooms without an outline show their typed area.
nlohmann::ordered_json planView(TDMPannNew& module);

} // namespace lumivara
