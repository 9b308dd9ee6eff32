#pragma once
// Pricing of the least-offcut optimizer: the best filling of one roll length
// when each circuit length is worth its dual price, a bounded knapsack over
// the distinct circuit lengths.

#include <cstdint>
#include <vector>

namespace lumivara::rolls {

// One way of cutting a roll: how many circuits of each distinct length.
struct RollPattern {
    std::int32_t rollLength = 0;
    std::vector<std::int32_t> counts; // per distinct circuit length
};

struct PricedPattern {
    RollPattern pattern;
    double value = 0.0;      // sum of the prices of the circuits cut
    double upperBound = 0.0; // no filling of this roll is worth more
};

// `lengths` and `demands` per distinct circuit length; prices may be 0 or
// negative (such lengths are never cut). Exact for rolls of ordinary sizes;
// beyond a working-table limit the pattern is a greedy one and the bound the
// fractional filling's.
PricedPattern bestPattern(std::int32_t rollLength, const std::vector<std::int32_t>& lengths,
                          const std::vector<std::int32_t>& demands, const std::vector<double>& prices);

} // namespace lumivara::rolls
