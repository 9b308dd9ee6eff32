/*
 * Opens and recalculates a project, then inserts or removes circuits so that rooms, or only the
 * room given by --room, reach the count their sizing asks for, and prints report lines or JSON
 * with a changed flag.
 */
#include "app/JsonText.h"
#include "app/Messages.h"
#include "calc/CircuitFitting.h"
#include "cli/CalculatedProject.h"
#include "cli/Command.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace lumivara::cli {

namespace {

using nlohmann::ordered_json;

ordered_json fitJson(const CircuitFit& fit) {
    ordered_json rooms = ordered_json::array();
    for (const RoomFit& room : fit.rooms) {
        ordered_json entry{{"Amb", room.Amb},           {"Desc", room.Desc},
                           {"asked", room.asked},       {"before", room.before},
                           {"after", room.after},       {"inserted", room.inserted},
                           {"removed", room.removed},   {"manifold", room.manifold},
                           {"fixed_kept", room.fixedKept}};
        // The shortfall key appears only for a room that fell short, holding that message's text.
        if (room.shortfall)
            entry["shortfall"] = msg(*room.shortfall);
        rooms.push_back(std::move(entry));
    }
    return {{"rooms", rooms}, {"changed", fit.changed()}};
}

int runFit(const std::vector<std::string>& args) {
    Arguments arguments(args);
    const bool json = arguments.flag("--json");
    const std::string roomText = arguments.option("--room");
    auto positional = arguments.positional(1, 1);
    FitScope scope;
    if (!roomText.empty())
        scope.room = parseInteger(roomText, "--room");
    if (!openAndCalculate(positional[0]))
        return 1;
    TDMPannNew& module = dataModule();
    // An unknown room number ends the command with status 1, after the project has already been
    // opened and calculated.
    if (scope.room && !module.room(*scope.room)) {
        std::cerr << msg(99511_msg) << ": " << *scope.room << '\n';
        return 1;
    }
    const CircuitFit fit = fitCircuitsToSizing(module, catalog(), scope, [&] {
        // As after the circuit insertion: the supply temperature stays, the manifolds are written.
        RunRecalculationPass(module, {false, true, true, false});
    });
    if (json) {
        std::cout << jsonText(fitJson(fit), 2) << '\n';
        return 0;
    }
    for (const std::string& line : fitReportLines(fit))
        std::cout << line << '\n';
    return 0;
}

const RegisterCommand registration{{"fit", "PROJECT [--room N] [--json]",
                                    "inserts or removes circuits so that rooms have the count their sizing asks for",
                                    runFit}};

} // namespace

} // namespace lumivara::cli
