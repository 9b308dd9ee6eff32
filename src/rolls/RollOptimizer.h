#pragma once
// Distributes circuits over pipe rolls of a few lengths so that the pipe left
// over on the rolls used is small; a circuit is never split. A randomised
// greedy packing repeated 801 times, in which the roll length of a growing
// roll is sometimes chosen by an annealing acceptance test; the repetition
// with the smallest total offcut wins. The generator is reseeded at every
// set-up, so the same input always gives the same rolls.

#include "rolls/ListaCirc.h"
#include "rolls/ListaRisorse.h"
#include "rolls/RandomGenerator.h"
#include "rolls/SimAnneal.h"
#include "rolls/sorteggio.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace lumivara::rolls {

struct CircuitInput {
    std::int32_t length = 0; // whole metres
    std::int64_t id = 0; // carried along, never computed with
};

class RollOptimizer {
public:
    static constexpr int repetitions = 801;

    // Called with the new best list every time a repetition improves on it.
    using ImprovementCallback = std::function<void(const ListaRisorse&)>;
    // Called with the number of repetitions done after each one; it may end
    // the run by throwing.
    using RepetitionCallback = std::function<void(int done)>;

    // Roll lengths in the order supplied (a roll's type is its index); each
    // must be positive, otherwise std::invalid_argument.
    void setUp(RollLengths rollLengths, const std::vector<CircuitInput>& circuits);
    const ListaRisorse& run(const ImprovementCallback& onImprovement = {},
                            const RepetitionCallback& afterRepetition = {});

    const RollLengths& rollLengths() const { return rollLengths_; }
    const ListaRisorse& best() const { return best_; }
    // The circuit that fitted no roll length and so ended the last run early.
    const std::optional<CircuitRecord>& unplaced() const { return unplaced_; }

private:
    // Fills the current rolls with one repetition's; false when a roll's first circuit fits no roll.
    bool runRepetition(int threshold);
    void fillRoll(ListaCirc& roll, int first, int threshold);
    // The next roll of the current repetition, in a slot an earlier
    // repetition may have used: its storage is kept, its content is not.
    UsedRoll& nextRoll();
    std::int64_t currentOffcut() const;
    // The current rolls become the best list; the old best list's slots
    // serve the next repetitions.
    void keepCurrentAsBest();

    RollLengths rollLengths_;
    std::int64_t longestRoll_ = 0;
    ListaCirc input_;
    ListaRisorse best_;
    ListaRisorse current_;
    std::size_t currentCount_ = 0;
    sorteggio firstDraws_;
    sorteggio candidateDraws_;
    std::optional<CircuitRecord> unplaced_;
    RandomGenerator random_;
    SimAnneal anneal_;
};

} // namespace lumivara::rolls
