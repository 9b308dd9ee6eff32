/*
 * Implements "rolls": it opens and calculates the project, assigns its circuits to pipe rolls and
 * builds one ordered JSON document of the outcome. That single document feeds both outputs: --json
 * prints it whole, and otherwise the text lines are read back from it. Both outputs therefore take
 * their fields from the same values. Each pipe gets its assignment state, its rolls and their
 * circuits, its total offcut and, when present, a lower bound and an unplaced circuit.
 */
#include "app/JsonText.h"
#include "cli/CalculatedProject.h"
#include "cli/Command.h"
#include "reports/OpenProjectRolls.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace lumivara::cli {

namespace {

using nlohmann::ordered_json;

int runRolls(const std::vector<std::string>& args) {
    Arguments arguments(args);
    const bool json = arguments.flag("--json");
    // With neither flag the method stays empty and nullopt is passed on.
    std::optional<rolls::RollMethod> method;
    if (arguments.flag("--least-offcut"))
        method = rolls::RollMethod::leastOffcut;
    // Giving both flags is a usage error, whichever is checked first.
    if (arguments.flag("--random")) {
        if (method)
            throw UsageError("--least-offcut and --random exclude each other");
        method = rolls::RollMethod::randomised;
    }
    auto positional = arguments.positional(1, 1);
    if (!openAndCalculate(positional[0]))
        return 1;
    auto pipes = assignOpenProjectRolls(method);
    // ordered_json keeps insertion order, so keys print in the order they are written here.
    ordered_json out{{"pipes", ordered_json::array()}};
    for (const rolls::PipeAssignment& pipe : pipes) {
        ordered_json entry{{"pipe", pipe.pipeCode},
                           {"assigned", pipe.outcome == rolls::PipeOutcome::assigned},
                           {"rolls", ordered_json::array()},
                           {"total_offcut", rolls::totalOffcut(pipe.rolls)}};
        for (const rolls::UsedRoll& roll : pipe.rolls) {
            ordered_json circuits = ordered_json::array();
            for (const rolls::CircuitRecord& c : roll.roll.circuits)
                circuits.push_back(c.id);
            // A roll's length is its circuits' total plus its offcut: a total of 180 with an
            // offcut of 20 gives 200.
            std::int64_t length = roll.roll.total + roll.offcut;
            entry["rolls"].push_back({{"length", length}, {"offcut", roll.offcut}, {"circuits", circuits}});
        }
        // "lower_bound" and "unplaced" are present only when set, so readers must test for them.
        if (pipe.lowerBound)
            entry["lower_bound"] = *pipe.lowerBound;
        if (pipe.unplaced)
            entry["unplaced"] = pipe.unplaced->id;
        out["pipes"].push_back(entry);
    }
    if (json) {
        std::cout << jsonText(out, 2) << '\n';
        return 0;
    }
    // The text output prints neither the "unplaced" circuit nor a roll's lower bound.
    for (const auto& pipe : out["pipes"]) {
        std::cout << pipe["pipe"].get<std::string>() << (pipe["assigned"].get<bool>() ? "" : "  (not assigned)")
                  << "  offcut " << pipe["total_offcut"] << " m"
                  << (pipe.contains("lower_bound") ? ", lower bound " + pipe["lower_bound"].dump() + " m" : "") << '\n';
        for (const auto& roll : pipe["rolls"])
            std::cout << "  roll " << roll["length"] << " m  offcut " << roll["offcut"] << " m  circuits "
                      << jsonText(roll["circuits"]) << '\n';
    }
    return 0;
}

const RegisterCommand registration{{"rolls", "PROJECT [--json] [--least-offcut | --random]",
                                    "opens and calculates the project, assigns its circuits to pipe rolls and stores them",
                                    runRolls}};

} // namespace

} // namespace lumivara::cli
