/*
 * Packs circuit lengths into pipe rolls of the given lengths and prints each roll used with its
 * offcut and circuits. The --rolls and --circuits texts are split on commas, trimmed and checked
 * as whole metres, and a circuit without an id gets its 1-based position. The randomised method
 * runs, or the least-offcut one with --least-offcut, and the result may carry a lower bound and a
 * circuit that fit no roll.
 */
#include "app/JsonText.h"
#include "app/TextOps.h"
#include "cli/Command.h"
#include "rolls/RollMethod.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <iostream>
#include <limits>

namespace lumivara::cli {

namespace {

using rolls::CircuitInput;
using rolls::RollLengths;
using rolls::RollResult;

// The comma-separated items of a list option; an empty text is an empty list.
std::vector<std::string> listItems(const std::string& text) {
    // Empty items are kept: "40,,60" gives three items with an empty middle one, which parseLength
    // then rejects.
    std::vector<std::string> items;
    if (text.empty())
        return items;
    std::size_t start = 0;
    for (;;) {
        auto comma = text.find(',', start);
        // On the last item comma is npos, and npos minus start used as the count takes the rest of
        // the text.
        items.push_back(trimSpaces(text.substr(start, comma - start)));
        if (comma == std::string::npos)
            return items;
        start = comma + 1;
    }
}

// A whole number of metres from `minimum` up to the largest 32-bit length.
std::int32_t parseLength(const std::string& text, const std::string& what, long long minimum) {
    long long value = parseInteger(text, what);
    // Roll lengths must be at least 1 and circuit lengths at least 0; both must fit a signed
    // 32-bit integer.
    if (value < minimum || value > std::numeric_limits<std::int32_t>::max())
        throw UsageError("'" + text + "' is not a valid " + what + " (whole metres, " +
                         (minimum > 0 ? "above 0)" : "0 or more)"));
    return static_cast<std::int32_t>(value);
}

std::vector<std::int32_t> parseRollLengths(const std::string& text) {
    std::vector<std::int32_t> lengths;
    for (const auto& item : listItems(text))
        lengths.push_back(parseLength(item, "roll length", 1));
    // An empty or missing --rolls is a usage error, since option returns an empty text when the
    // option is absent.
    if (lengths.empty())
        throw UsageError("--rolls needs at least one roll length");
    return lengths;
}

// "LEN" or "LEN:ID"; an omitted id is the circuit's 1-based position.
std::vector<CircuitInput> parseCircuits(const std::string& text) {
    std::vector<CircuitInput> circuits;
    for (const auto& item : listItems(text)) {
        auto colon = item.find(':');
        CircuitInput circuit;
        // For "35:7" the length is 35 and the id 7; a bare "35" as the third item gets id 3, one
        // more than the circuits parsed so far.
        circuit.length = parseLength(trimSpaces(item.substr(0, colon)), "circuit length", 0);
        if (colon == std::string::npos) {
            circuit.id = static_cast<std::int64_t>(circuits.size() + 1);
        } else {
            circuit.id = parseInteger(trimSpaces(item.substr(colon + 1)), "circuit id");
        }
        circuits.push_back(circuit);
    }
    return circuits;
}

nlohmann::ordered_json resultJson(const RollLengths& lengths, const RollResult& result) {
    nlohmann::ordered_json rollsJson = nlohmann::ordered_json::array();
    for (const auto& used : result.rolls) {
        nlohmann::ordered_json ids = nlohmann::ordered_json::array();
        for (const auto& circuit : used.roll.circuits)
            ids.push_back(circuit.id);
        // The roll's type indexes the list of given lengths, which gives the length printed for
        // that roll.
        rollsJson.push_back({{"length", lengths[static_cast<std::size_t>(used.roll.type)]},
                             {"offcut", used.offcut},
                             {"circuits", ids}});
    }
    nlohmann::ordered_json out{{"rolls", rollsJson}, {"total_offcut", rolls::totalOffcut(result.rolls)}};
    if (result.lowerBound)
        out["lower_bound"] = *result.lowerBound;
    if (result.unplaced)
        out["unplaced"] = result.unplaced->id;
    return out;
}

void printText(const RollLengths& lengths, const RollResult& result) {
    int ordinal = 0;
    for (const auto& used : result.rolls) {
        std::cout << "roll " << ++ordinal << ": " << lengths[static_cast<std::size_t>(used.roll.type)]
                  << " m, offcut " << used.offcut << " m, circuits";
        for (const auto& circuit : used.roll.circuits)
            std::cout << ' ' << circuit.id;
        std::cout << '\n';
    }
    std::cout << "total offcut: " << rolls::totalOffcut(result.rolls) << " m\n";
    if (result.lowerBound)
        std::cout << "lower bound: " << *result.lowerBound << " m (at most "
                  << rolls::totalOffcut(result.rolls) - *result.lowerBound << " m above the best possible)\n";
    if (const auto& unplaced = result.unplaced)
        std::cout << "circuit " << unplaced->id << " (" << unplaced->length
                  << " m) fits no roll length: the run ended early\n";
}

int runOptimize(const std::vector<std::string>& args) {
    Arguments arguments(args);
    bool json = arguments.flag("--json");
    const auto method = arguments.flag("--least-offcut") ? rolls::RollMethod::leastOffcut : rolls::RollMethod::randomised;
    std::string rollsText = arguments.option("--rolls");
    std::string circuitsText = arguments.option("--circuits");
    // No positional arguments are allowed, so leftovers or unknown options throw UsageError.
    arguments.positional(0, 0);
    const RollLengths lengths = parseRollLengths(rollsText);
    // An empty or missing --circuits gives an empty circuit list, which is passed on as it is.
    const RollResult result = rolls::optimizeRolls(method, lengths, parseCircuits(circuitsText));
    if (json)
        std::cout << jsonText(resultJson(lengths, result), 2) << '\n';
    else
        printText(lengths, result);
    return 0;
}

const RegisterCommand registration{
    {"optimize", "--rolls L1,L2,... --circuits LEN[:ID],... [--json] [--least-offcut]",
     "packs circuits into pipe rolls of the given lengths (whole metres); --least-offcut also gives the lower bound",
     runOptimize}};

} // namespace

} // namespace lumivara::cli
