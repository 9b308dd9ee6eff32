#include "rolls/RollOptimizer.h"

#include "rolls/RollInsertion.h"
#include "rolls/sorteggio.h"

#include <stdexcept>
#include <string>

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
    input_.clear();
    for (const auto& circuit : circuits)
        input_.circuits.push_back({circuit.length, false, circuit.id});
    best_.clear();
    unplaced_.reset();
    random_.reseed(1);
}

const ListaRisorse& RollOptimizer::run(const ImprovementCallback& onImprovement) {
    std::int64_t bestTotal = startingBestTotal;
    int threshold = startingThreshold;
    ListaRisorse result;
    for (int k = 0; k < repetitions; ++k) {
        ++threshold;
        if (!runRepetition(threshold, result))
            return best_;
        std::int64_t sum = totalOffcut(result);
        if (sum < bestTotal) {
            bestTotal = sum;
            best_ = result;
            if (onImprovement)
                onImprovement(best_);
        }
        result.clear();
        for (auto& circuit : input_.circuits)
            circuit.assigned = false;
    }
    return best_;
}

bool RollOptimizer::runRepetition(int threshold, ListaRisorse& result) {
    const int n = input_.count();
    sorteggio draws;
    draws.initialise(n);
    anneal_.initialise(startingTemperature);
    ListaCirc roll;
    for (int j = 0; j < n; ++j) {
        // Cools also for a first circuit that is skipped below.
        anneal_.cool(j);
        int first = draws.draw(random_);
        auto& firstCircuit = input_.circuits[static_cast<std::size_t>(first)];
        if (firstCircuit.assigned)
            continue;
        roll.clear();
        if (!startRoll(roll, firstCircuit, rollLengths_)) {
            unplaced_ = firstCircuit;
            return false;
        }
        firstCircuit.assigned = true;
        fillRoll(roll, first, threshold);
        result.push_back({roll, rollLengths_[static_cast<std::size_t>(roll.type)] - roll.total});
    }
    return true;
}

void RollOptimizer::fillRoll(ListaCirc& roll, int first, int threshold) {
    const int n = input_.count();
    sorteggio candidates;
    candidates.initialise(n);
    for (int q = 0; q < n; ++q) {
        int c = candidates.draw(random_);
        auto& circuit = input_.circuits[static_cast<std::size_t>(c)];
        if (c == first || circuit.assigned)
            continue;
        bool annealing = static_cast<int>(random_.next(thresholdRange)) < threshold;
        if (annealing ? insertAnnealing(roll, circuit, rollLengths_, anneal_, random_)
                      : insertBestFit(roll, circuit, rollLengths_))
            circuit.assigned = true;
    }
}

} // namespace lumivara::rolls
