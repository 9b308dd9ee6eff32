#pragma once
// The two ways of packing circuits into rolls: the least-offcut one (the
// default), which also proves how far its result can be from the best
// possible, and the randomised optimizer of earlier releases, kept for the
// designer who chooses it. The choice is a key of the per-user configuration
// file.

#include "app/Cancellation.h"
#include "rolls/ListaRisorse.h"
#include "rolls/RollOptimizer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivara::rolls {

enum class RollMethod { randomised, leastOffcut };

struct RollResult {
    ListaRisorse rolls;
    std::optional<CircuitRecord> unplaced;    // fitted no roll length: the run ended early
    std::optional<std::int64_t> lowerBound;   // least-offcut only: no packing leaves less offcut
};

// Runs the chosen optimizer. The randomised one reports every improvement;
// the least-offcut one reports its single result. `progress` hears how far
// the run is (the randomised one after every repetition, the least-offcut
// one before and after) and may end it by throwing.
RollResult optimizeRolls(RollMethod method, const RollLengths& rollLengths, const std::vector<CircuitInput>& circuits,
                         const RollOptimizer::ImprovementCallback& onImprovement = {},
                         const StepProgress& progress = {});

// "RollMethod=random" or "RollMethod=least-offcut" in the configuration file
// (the one that holds the language); without the key, the least-offcut
// method: no more offcut than the randomised one wherever measured, and on a
// large building a second where the randomised one takes minutes. The
// randomised one only when chosen.
RollMethod readRollMethod(const std::string& configPath);
bool writeRollMethod(const std::string& configPath, RollMethod method);
// The user's choice, from the per-user configuration file.
RollMethod configuredRollMethod();

} // namespace lumivara::rolls
