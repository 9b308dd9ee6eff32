#pragma once
// The roll assignment of the open project: empties the roll table, lists the
// circuits with the pipe of their system through the catalog's stored
// queries, and assigns each pipe's circuits to rolls with the lengths the
// calculation gave them.

#include "data/Database.h"
#include "rolls/RollAssignment.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace lumivara::rolls {

// What the calculation knows of a circuit: its length in metres and how the
// designer knows it.
struct CalculatedCircuit {
    double length = 0.0;
    std::string name;
};
// Nothing for a circuit the calculation does not have: it counts as 0 m.
using CalculatedCircuits = std::function<std::optional<CalculatedCircuit>(std::int64_t circuitId)>;

// The project with its catalog attached. Replaces every row of "TXROTOLI".
// Without a method, the one of the user's configuration. `progress` as for
// assignCircuitsToRolls: a throw from it leaves the old rolls.
std::vector<PipeAssignment> assignProjectRolls(Database& project, const CalculatedCircuits& calculated,
                                               std::optional<RollMethod> method = std::nullopt,
                                               const StepProgress& progress = {});

} // namespace lumivara::rolls
