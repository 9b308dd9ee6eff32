#include "rolls/LeastOffcutOptimizer.h"

#include "rolls/CuttingStock.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>

namespace lumivara::rolls {

namespace {

// The circuits grouped by length, longest first; ids in the order supplied.
struct LengthGroups {
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> demands;
    std::vector<std::deque<std::int64_t>> ids;
};

LengthGroups groupByLength(const std::vector<CircuitInput>& circuits) {
    std::map<std::int32_t, std::deque<std::int64_t>, std::greater<>> byLength;
    for (const CircuitInput& circuit : circuits)
        if (circuit.length > 0)
            byLength[circuit.length].push_back(circuit.id);
    LengthGroups groups;
    for (auto& [length, ids] : byLength) {
        groups.lengths.push_back(length);
        groups.demands.push_back(static_cast<std::int32_t>(ids.size()));
        groups.ids.push_back(std::move(ids));
    }
    return groups;
}

// The distinct roll lengths, shortest first.
std::vector<std::int32_t> distinctLengths(const RollLengths& rollLengths) {
    std::vector<std::int32_t> lengths(rollLengths.begin(), rollLengths.end());
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    return lengths;
}

std::int64_t patternTotal(const RollPattern& pattern, const std::vector<std::int32_t>& lengths) {
    std::int64_t total = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        total += std::int64_t(pattern.counts[i]) * lengths[i];
    return total;
}

// Each roll cut down to the shortest length that holds its circuits.
void shortenRolls(std::vector<RollPattern>& rolls, const std::vector<std::int32_t>& lengths,
                  const std::vector<std::int32_t>& rollLengths) {
    for (RollPattern& roll : rolls) {
        const std::int64_t total = patternTotal(roll, lengths);
        roll.rollLength = *std::lower_bound(rollLengths.begin(), rollLengths.end(), total);
    }
}

// First fit decreasing on the longest roll, then every roll shortened: a
// packing of every circuit to start from.
std::vector<RollPattern> firstFitDecreasing(const LengthGroups& groups, const std::vector<std::int32_t>& rollLengths) {
    std::vector<RollPattern> rolls;
    std::vector<std::int64_t> free;
    for (std::size_t i = 0; i < groups.lengths.size(); ++i)
        for (std::int32_t copy = 0; copy < groups.demands[i]; ++copy) {
            std::size_t r = 0;
            while (r < rolls.size() && free[r] < groups.lengths[i])
                ++r;
            if (r == rolls.size()) {
                rolls.push_back({rollLengths.back(), std::vector<std::int32_t>(groups.lengths.size(), 0)});
                free.push_back(rollLengths.back());
            }
            ++rolls[r].counts[i];
            free[r] -= groups.lengths[i];
        }
    shortenRolls(rolls, groups.lengths, rollLengths);
    return rolls;
}

// Drops the circuits a roll cuts beyond the demand (from the last rolls
// first), then the empty rolls, and shortens the rest.
void trimSurplus(std::vector<RollPattern>& rolls, const LengthGroups& groups,
                 const std::vector<std::int32_t>& rollLengths) {
    for (std::size_t i = 0; i < groups.lengths.size(); ++i) {
        std::int64_t surplus = -groups.demands[i];
        for (const RollPattern& roll : rolls)
            surplus += roll.counts[i];
        for (std::size_t r = rolls.size(); r-- > 0 && surplus > 0;) {
            const std::int32_t dropped = static_cast<std::int32_t>(std::min<std::int64_t>(surplus, rolls[r].counts[i]));
            rolls[r].counts[i] -= dropped;
            surplus -= dropped;
        }
    }
    std::erase_if(rolls, [&](const RollPattern& roll) { return patternTotal(roll, groups.lengths) == 0; });
    shortenRolls(rolls, groups.lengths, rollLengths);
}

// Total roll length, then the number of rolls: smaller is better.
std::pair<std::int64_t, std::size_t> cost(const std::vector<RollPattern>& rolls) {
    std::int64_t length = 0;
    for (const RollPattern& roll : rolls)
        length += roll.rollLength;
    return {length, rolls.size()};
}

// The type of a roll length: of equal lengths the later index.
int typeOf(std::int32_t rollLength, const RollLengths& rollLengths) {
    for (std::size_t i = rollLengths.size(); i-- > 0;)
        if (rollLengths[i] == rollLength)
            return static_cast<int>(i);
    throw std::logic_error("a roll length that was not supplied");
}

std::int64_t greatestCommonDivisor(const RollLengths& rollLengths) {
    std::int64_t g = 0;
    for (std::int32_t length : rollLengths)
        g = std::gcd(g, std::int64_t(length));
    return g;
}

} // namespace

void LeastOffcutOptimizer::setUp(RollLengths rollLengths, const std::vector<CircuitInput>& circuits) {
    for (auto length : rollLengths)
        if (length <= 0)
            throw std::invalid_argument("roll length " + std::to_string(length) + " is not a positive length");
    rollLengths_ = std::move(rollLengths);
    circuits_ = circuits;
    best_.clear();
    unplaced_.reset();
    lowerBound_ = 0;
}

const ListaRisorse& LeastOffcutOptimizer::run() {
    best_.clear();
    unplaced_.reset();
    lowerBound_ = 0;
    if (rollLengths_.empty() && circuits_.empty())
        return best_;
    const std::int32_t longest = rollLengths_.empty() ? 0 : *std::max_element(rollLengths_.begin(), rollLengths_.end());
    for (const CircuitInput& circuit : circuits_)
        if (circuit.length > longest || circuit.length < 0 || rollLengths_.empty()) {
            unplaced_ = CircuitRecord{circuit.length, false, circuit.id};
            return best_;
        }
    if (circuits_.empty())
        return best_;

    LengthGroups groups = groupByLength(circuits_);
    const std::vector<std::int32_t> lengths = distinctLengths(rollLengths_);
    std::vector<RollPattern> rolls = firstFitDecreasing(groups, lengths);
    std::int64_t circuitTotal = 0;
    for (std::size_t i = 0; i < groups.lengths.size(); ++i)
        circuitTotal += std::int64_t(groups.lengths[i]) * groups.demands[i];
    // Every total of roll lengths is a multiple of their common divisor.
    const std::int64_t g = greatestCommonDivisor(rollLengths_);
    double bound = static_cast<double>(circuitTotal);
    if (!groups.lengths.empty()) {
        CuttingStockSolution solved = solveCuttingStock({groups.lengths, groups.demands, lengths}, rolls, g);
        trimSurplus(solved.rolls, groups, lengths);
        if (!solved.rolls.empty() && cost(solved.rolls) < cost(rolls))
            rolls = std::move(solved.rolls);
        bound = std::max(bound, solved.relaxationBound);
    }
    const auto boundSteps = static_cast<std::int64_t>(std::ceil(bound / double(g) - 1e-6));
    lowerBound_ = std::max<std::int64_t>(0, boundSteps * g - circuitTotal);

    // Circuits of no length ride on the first roll (on a shortest one when
    // they are all there is).
    if (rolls.empty())
        rolls.push_back({lengths.front(), std::vector<std::int32_t>(groups.lengths.size(), 0)});
    std::sort(rolls.begin(), rolls.end(), [&](const RollPattern& a, const RollPattern& b) {
        return a.rollLength != b.rollLength ? a.rollLength > b.rollLength
                                            : patternTotal(a, groups.lengths) > patternTotal(b, groups.lengths);
    });
    for (const RollPattern& roll : rolls) {
        UsedRoll used;
        used.roll.type = typeOf(roll.rollLength, rollLengths_);
        for (std::size_t i = 0; i < groups.lengths.size(); ++i)
            for (std::int32_t copy = 0; copy < roll.counts[i]; ++copy) {
                used.roll.add({groups.lengths[i], true, groups.ids[i].front()}, rollLengths_);
                groups.ids[i].pop_front();
            }
        best_.push_back(std::move(used));
    }
    for (const CircuitInput& circuit : circuits_)
        if (circuit.length == 0)
            best_.front().roll.add({0, true, circuit.id}, rollLengths_);
    for (UsedRoll& used : best_) {
        used.roll.freeLength = rollLengths_[static_cast<std::size_t>(used.roll.type)] - used.roll.total;
        used.offcut = used.roll.freeLength;
    }
    return best_;
}

} // namespace lumivara::rolls
