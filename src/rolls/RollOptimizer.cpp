#include "rolls/RollOptimizer.h"

#include "rolls/RollInsertion.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace lumivara::rolls {

namespace {

constexpr std::int64_t startingBestTotal = 100000;
constexpr int startingThreshold = 40;
constexpr std::uint32_t thresholdRange = 400;
constexpr double startingTemperature = 120.0;

} // namespace

void RollOptimizer::setUp(RollLengths rollLengths, const std::vector<CircuitInput>& circuits) {
    for (auto length : rollLengths)
        if (length <= 0)
            throw std::invalid_argument("roll length " + std::to_string(length) + " is not a positive length");
    rollLengths_ = std::move(rollLengths);
    longestRoll_ = rollLengths_.empty() ? 0 : *std::max_element(rollLengths_.begin(), rollLengths_.end());
    input_.clear();
    for (const auto& circuit : circuits)
        input_.circuits.push_back({circuit.length, false, circuit.id});
    best_.clear();
    unplaced_.reset();
    random_.reseed(1);
}

const ListaRisorse& RollOptimizer::run(const ImprovementCallback& onImprovement,
                                       const RepetitionCallback& afterRepetition) {
    std::int64_t bestTotal = startingBestTotal;
    int threshold = startingThreshold;
    for (int k = 0; k < repetitions; ++k) {
        ++threshold;
        if (!runRepetition(threshold))
            return best_;
        std::int64_t sum = currentOffcut();
        if (sum < bestTotal) {
            bestTotal = sum;
            keepCurrentAsBest();
            if (onImprovement)
                onImprovement(best_);
        }
        for (auto& circuit : input_.circuits)
            circuit.assigned = false;
        if (afterRepetition)
            afterRepetition(k + 1);
    }
    return best_;
}

UsedRoll& RollOptimizer::nextRoll() {
    if (currentCount_ == current_.size())
        current_.emplace_back();
    UsedRoll& used = current_[currentCount_++];
    used.roll.clear();
    used.offcut = 0;
    return used;
}

std::int64_t RollOptimizer::currentOffcut() const {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < currentCount_; ++i)
        sum += current_[i].offcut;
    return sum;
}

void RollOptimizer::keepCurrentAsBest() {
    current_.resize(currentCount_);
    std::swap(best_, current_);
    currentCount_ = 0;
}

bool RollOptimizer::runRepetition(int threshold) {
    const int n = input_.count();
    currentCount_ = 0;
    firstDraws_.initialise(n);
    anneal_.initialise(startingTemperature);
    for (int j = 0; j < n; ++j) {
        // Cools also for a first circuit that is skipped below.
        anneal_.cool(j);
        int first = firstDraws_.draw(random_);
        auto& firstCircuit = input_.circuits[static_cast<std::size_t>(first)];
        if (firstCircuit.assigned)
            continue;
        UsedRoll& used = nextRoll();
        if (!startRoll(used.roll, firstCircuit, rollLengths_)) {
            unplaced_ = firstCircuit;
            return false;
        }
        firstCircuit.assigned = true;
        fillRoll(used.roll, first, threshold);
        used.offcut = rollLengths_[static_cast<std::size_t>(used.roll.type)] - used.roll.total;
    }
    return true;
}

void RollOptimizer::fillRoll(ListaCirc& roll, int first, int threshold) {
    const int n = input_.count();
    candidateDraws_.initialise(n);
    for (int q = 0; q < n; ++q) {
        int c = candidateDraws_.draw(random_);
        auto& circuit = input_.circuits[static_cast<std::size_t>(c)];
        if (c == first || circuit.assigned)
            continue;
        bool annealing = static_cast<int>(random_.next(thresholdRange)) < threshold;
        // Longer than every roll type once added: neither choice can take it,
        // and neither would draw.
        if (roll.total + circuit.length > longestRoll_)
            continue;
        if (annealing ? insertAnnealing(roll, circuit, rollLengths_, anneal_, random_)
                      : insertBestFit(roll, circuit, rollLengths_))
            circuit.assigned = true;
    }
}

} // namespace lumivara::rolls
