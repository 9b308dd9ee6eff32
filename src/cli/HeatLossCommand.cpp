// lumivara-cli heatloss: the rooms' heat losses from the project's element
// file, and with --apply their requirements written to the rooms.

#include "app/JsonText.h"
#include "app/Messages.h"
#include "app/Numbers.h"
#include "cli/CalculatedProject.h"
#include "cli/Command.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "heatloss/ElementFileCommit.h"
#include "heatloss/HeatLossApply.h"
#include "heatloss/HeatLossFiles.h"
#include "heatloss/HeatLossLifecycle.h"
#include "heatloss/HeatLossTable.h"

#include <nlohmann/json.hpp>

#include <iomanip>
#include <iostream>

namespace lumivara::cli {

namespace {

using nlohmann::ordered_json;

// Rounds to one decimal with ties to even on the tenths: 12.25 becomes 122.5 tenths, rounds to 122
// and shows as 12.2.
double shown(double value) { return roundHalfToEven(value * 10) / 10; }

// An element row is an exposure, a structure or otherwise an opening; printText indents these
// levels by 6, 8 and 10 spaces.
const char* levelOf(const ElementRow& row) {
    return row.isExposure() ? "exposure" : row.isStructure() ? "structure" : "opening";
}

// Area and loss are rounded for display, while k and the dimensions are written as stored.
ordered_json elementJson(const ElementRow& row) {
    return {{"ID", row.ID},
            {"level", levelOf(row)},
            {"Descrizione", row.Descrizione},
            {"Altezza", row.Altezza},
            {"Larghezza", row.Larghezza},
            {"Superficie", shown(row.Superficie)},
            {"k", row.k},
            {"Dispersioni", shown(row.Dispersioni)},
            {"boundary_missing", row.boundaryMissing},
            {"increment_missing", row.incrementMissing}};
}

// A room without an Amb is treated as room 0, both for its requirement and for its element rows.
ordered_json roomJson(TDMPannNew& module, HeatLossTable& table, const Room& room) {
    const std::int64_t Amb = room.Amb.value_or(0);
    const double intermittence = intermittenceOf(room);
    const RoomRequirement requirement =
        roomRequirementOf(module, table, Amb, room.Ventilazione, intermittence);
    ordered_json out{{"Amb", Amb}, {"Desc", room.Desc}, {"elements", ordered_json::array()}};
    for (const ElementRow* row : table.rowsOfRoom(Amb))
        out["elements"].push_back(elementJson(*row));
    out["transmission"] = shown(requirement.transmission);
    out["Ventilazione"] = room.Ventilazione;
    out["ventilation_loss"] = shown(requirement.ventilation);
    out["intermittence"] = intermittence;
    // With no total requirement the value is null and a catalog message explains why; printText
    // shows a dash followed by that message.
    out["requirement"] = requirement.PTot ? ordered_json(shown(*requirement.PTot)) : ordered_json(nullptr);
    if (!requirement.PTot)
        out["message"] = msg(4351_msg);
    return out;
}

void printText(const ordered_json& rooms) {
    for (const auto& room : rooms) {
        std::cout << std::setw(4) << room["Amb"].get<long long>() << "  " << room["Desc"].get<std::string>() << '\n';
        for (const auto& e : room["elements"]) {
            const std::string level = e["level"].get<std::string>();
            const int indent = level == "exposure" ? 6 : level == "structure" ? 8 : 10;
            std::cout << std::string(indent, ' ') << e["Descrizione"].get<std::string>();
            // Exposure lines carry no area, k or loss figures; structures and openings carry all
            // three.
            if (level != "exposure")
                std::cout << "  " << e["Superficie"] << " m2  k " << e["k"] << "  " << e["Dispersioni"] << " W";
            if (e["boundary_missing"].get<bool>())
                std::cout << "  (" << msg(e["increment_missing"].get<bool>() ? 99503_msg : 91003_msg) << ")";
            std::cout << '\n';
        }
        std::cout << "      transmission " << room["transmission"] << " W  ventilation " << room["Ventilazione"]
                  << " m3/h " << room["ventilation_loss"] << " W  intermittence " << room["intermittence"]
                  << "  requirement ";
        if (room["requirement"].is_null())
            std::cout << "-  " << room["message"].get<std::string>();
        else
            std::cout << room["requirement"] << " W";
        // The applied key exists only with --apply, and only for rooms found in what
        // ApplyHeatLossToRooms returned.
        if (room.contains("applied"))
            std::cout << (room["applied"].get<bool>() ? "  applied" : "  not applied");
        std::cout << '\n';
    }
}

int runHeatLoss(const std::vector<std::string>& args) {
    Arguments arguments(args);
    const bool json = arguments.flag("--json");
    const bool apply = arguments.flag("--apply");
    const std::string project = arguments.positional(1, 1)[0];
    HeatLossTable& table = heatLossTable();
    // Both files are read before the project is opened: a refused file
    // stops everything, and the project and the file stay exactly as they are.
    try {
        // The element file is settled before it is read, and both calls use the companion path
        // derived from the project path.
        settleElementFileOf(project, heatLossCompanionOf(project));
        table.elements = readElementFile(heatLossCompanionOf(project));
        table.archive = readArchiveFile(heatLossArchivePath(currentFile()));
    } catch (const HeatLossFileError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    if (!openAndCalculate(project))
        return 1;
    TDMPannNew& module = dataModule();
    // Exposure increments are read through the opened project's connection, so they can only be
    // loaded after the open.
    loadExposureIncrements(module.connection(), table);
    ordered_json rooms = ordered_json::array();
    // Room rows are built before --apply writes anything, so the printed figures come from the
    // files and the apply result is only added alongside.
    for (const Room& room : module.rooms())
        rooms.push_back(roomJson(module, table, room));
    if (apply) {
        const auto stored = ApplyHeatLossToRooms(module, table);
        // Apply results are matched back to the JSON rooms by Amb; a room missing from the result
        // gets no applied key.
        for (auto& room : rooms)
            if (const auto applied = stored.find(room["Amb"].get<std::int64_t>()); applied != stored.end())
                room["applied"] = applied->second;
    }
    if (json)
        std::cout << jsonText(ordered_json{{"rooms", rooms}}, 2) << '\n';
    else
        printText(rooms);
    return 0;
}

const RegisterCommand registration{
    {"heatloss", "PROJECT [--json] [--apply]",
     "room heat losses from the project's element file; --apply writes the requirements to the rooms", runHeatLoss}};

} // namespace

} // namespace lumivara::cli
