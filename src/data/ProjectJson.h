#pragma once
// A whole project as JSON: header, general data, rooms, manifolds, circuits
// with their overrides, supply-run passages, default passages and rolls.
// Keys are the project's column names (docs/cli.md).

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace lumivara {

class TDMPannNew;

// Refused import: the text says why (a room's validation message, or what
// in the JSON is malformed).
class ProjectImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

nlohmann::ordered_json exportProject(TDMPannNew& module);

// Replaces the open project's content with the JSON's, keeping the ids it
// gives (circuits, rolls, default passages) so references stay valid. Rooms
// pass the room checks; the first that fails refuses the whole import and
// nothing is written.
void importProject(TDMPannNew& module, const nlohmann::ordered_json& project);

} // namespace lumivara
