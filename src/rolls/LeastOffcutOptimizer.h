#pragma once
// Packs circuits into rolls with as little offcut as can be found, and says
// how little is possible at all. A cutting-stock model: every way of cutting
// a roll is a column, column generation (knapsack pricing over the distinct
// circuit lengths) solves its linear relaxation, whose value is the bound,
// and a branch and bound over the generated columns picks whole rolls. Any
// number of rolls of each length may be used; of equal offcuts the one with
// fewer rolls wins. The work is bounded by iteration and node counts, never
// by the clock, so the same input always gives the same rolls.

#include "rolls/ListaRisorse.h"
#include "rolls/RollOptimizer.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivara::rolls {

class LeastOffcutOptimizer {
public:
    // Roll lengths in the order supplied (a roll's type is its index; of
    // equal lengths the later); each must be positive, otherwise
    // std::invalid_argument.
    void setUp(RollLengths rollLengths, const std::vector<CircuitInput>& circuits);
    // Rolls from the longest length down; a roll's circuits longest first, those
    // of equal length in the order supplied.
    const ListaRisorse& run();

    const RollLengths& rollLengths() const { return rollLengths_; }
    const ListaRisorse& best() const { return best_; }
    // A circuit longer than every roll length: nothing is packed.
    const std::optional<CircuitRecord>& unplaced() const { return unplaced_; }
    // No packing leaves less offcut: the relaxation's roll length rounded up
    // to a multiple of the greatest common divisor of the roll lengths, minus
    // the circuits' total.
    std::int64_t lowerBound() const { return lowerBound_; }

private:
    RollLengths rollLengths_;
    std::vector<CircuitInput> circuits_;
    ListaRisorse best_;
    std::optional<CircuitRecord> unplaced_;
    std::int64_t lowerBound_ = 0;
};

} // namespace lumivara::rolls
