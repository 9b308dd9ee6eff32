/*
 * Implements the "plan" command. It checks that the options come in their pairs, parses the "--at"
 * point and opens and calculates the project. It can then import rooms from the closed outlines of
 * a DXF layer, place one manifold at a point on a floor, and print the plan as JSON. Runtime
 * errors from the import or the placement go to the error stream and end with status 1. The static
 * RegisterCommand object makes the command known under "plan".
 */
#include "app/JsonText.h"
#include "app/Messages.h"
#include "app/Numbers.h"
#include "cli/CalculatedProject.h"
#include "cli/Command.h"
#include "data/TDMPannNew.h"
#include "plan/DxfRoomImport.h"
#include "plan/FloorPlan.h"
#include "plan/PlanJson.h"

#include <charconv>
#include <iostream>

namespace lumivara::cli {

namespace {

// Splits at the first comma only, so in "1,2,3" the second half is "2,3"; from_chars stops at its
// comma and the end check refuses it. "3.5,-2" gives {3.5, -2}. from_chars skips no spaces and
// takes no plus sign, so " 1,2" and "+1,2" are refused.
PlanPoint parsePoint(const std::string& text) {
    const std::size_t comma = text.find(',');
    auto coordinate = [&](std::string_view part) {
        double value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // An empty half, as in ",5" or "5,", is refused along with unparsed trailing text.
        if (part.empty() || error != std::errc() || end != part.data() + part.size())
            throw UsageError(msg(98518_msg) + ": --at " + text);
        return value;
    };
    if (comma == std::string::npos)
        throw UsageError(msg(98518_msg) + ": --at " + text);
    std::string_view all(text);
    return {coordinate(all.substr(0, comma)), coordinate(all.substr(comma + 1))};
}

// Prints one line per imported room and adds the holes part only when the room has holes.
void printImported(const std::vector<ImportedRoom>& rooms) {
    for (const ImportedRoom& room : rooms)
        std::cout << msg(98521_msg) << ' ' << room.Amb << ": " << formatFixed(room.area, 2) << " m², "
                  << formatFixed(room.perimeter, 2) << " m"
                  << (room.holes ? ", " + msg(98519_msg) + ": " + std::to_string(room.holes) : "") << '\n';
}

int runPlan(const std::vector<std::string>& args) {
    Arguments arguments(args);
    const bool json = arguments.flag("--json");
    const std::string dxf = arguments.option("--import-dxf");
    const std::string layer = arguments.option("--layer");
    const std::string floorName = arguments.option("--floor");
    const std::string manifoldCode = arguments.option("--manifold");
    const std::string at = arguments.option("--at");
    auto positional = arguments.positional(1, 1);
    // True when exactly one of the pair is given, so both must be given or neither.
    if (dxf.empty() != layer.empty())
        throw UsageError("--import-dxf FILE --layer NAME");
    if (manifoldCode.empty() != at.empty())
        throw UsageError("--manifold CODE --at X,Y");
    // With no import, no placement and no JSON there is nothing to do.
    if (dxf.empty() && manifoldCode.empty() && !json)
        throw UsageError("--import-dxf, --manifold or --json");
    // Parsed before the project is opened, so a malformed point is a usage error and no project
    // work has been done.
    const std::optional<PlanPoint> place = at.empty() ? std::nullopt : std::optional(parsePoint(at));
    if (!openAndCalculate(positional[0]))
        return 1;
    TDMPannNew& module = dataModule();
    Database& project = module.connection();
    try {
        if (!dxf.empty())
            printImported(importDxfRooms(module, readDxfFile(dxf), layer, floorName));
        if (place) {
            auto manifold = module.manifold(manifoldCode);
            if (!manifold) {
                std::cerr << msg(98522_msg) << ": " << manifoldCode << '\n';
                return 1;
            }
            // Without --floor the manifold goes on the first floor that floors() returns; --floor
            // also names the floor the import uses.
            const Floor floor = floorNamed(project, floorName.empty() ? floors(project).front().Name : floorName);
            placeManifold(project, {manifold->Codice, floor.IdPiano, *place});
        }
    } catch (const std::runtime_error& error) { // a damaged drawing or an outline that cannot be a room
        std::cerr << error.what() << '\n';
        return 1;
    }
    if (!dxf.empty())
        RunRecalculationPass(module, {false, true, true, false});
    // Printed after the import and the placement, so the JSON shows the new rooms and the placed
    // manifold.
    if (json)
        std::cout << jsonText(planView(module), 2) << '\n';
    return 0;
}

const RegisterCommand registration{
    {"plan", "PROJECT [--import-dxf FILE --layer NAME] [--manifold CODE --at X,Y] [--floor NAME] [--json]",
     "makes rooms from the closed outlines of a drawing's layer, places manifolds, prints the floors' plans",
     runPlan}};

} // namespace

} // namespace lumivara::cli
