#include "rolls/PatternPricing.h"

#include <algorithm>
#include <numeric>

namespace lumivara::rolls {

namespace {

// Above this many cells the exact table is not built (rolls of kilometres).
constexpr std::size_t kTableCellLimit = 20'000'000;
constexpr double kPositive = 1e-12;

// A group of copies of one length taken together (binary splitting of the
// bounded knapsack into a 0/1 one).
struct Chunk {
    std::size_t item;
    std::int32_t copies;
};

std::vector<Chunk> chunksOf(std::int32_t rollLength, const std::vector<std::int32_t>& lengths,
                            const std::vector<std::int32_t>& demands, const std::vector<double>& prices) {
    std::vector<Chunk> chunks;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (prices[i] <= kPositive || lengths[i] > rollLength)
            continue;
        std::int32_t left = std::min(demands[i], rollLength / lengths[i]);
        for (std::int32_t copies = 1; left > 0; copies *= 2) {
            const std::int32_t taken = std::min(copies, left);
            chunks.push_back({i, taken});
            left -= taken;
        }
    }
    return chunks;
}

// Densest lengths first: the fractional filling bounds every filling.
PricedPattern greedyPattern(std::int32_t rollLength, const std::vector<std::int32_t>& lengths,
                            const std::vector<std::int32_t>& demands, const std::vector<double>& prices) {
    std::vector<std::size_t> order(lengths.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return prices[a] / lengths[a] > prices[b] / lengths[b];
    });
    PricedPattern result{{rollLength, std::vector<std::int32_t>(lengths.size(), 0)}, 0.0, 0.0};
    std::int64_t room = rollLength;
    double fractionalRoom = rollLength;
    for (std::size_t i : order) {
        if (prices[i] <= kPositive)
            break;
        const std::int64_t copies = std::min<std::int64_t>(demands[i], room / lengths[i]);
        result.pattern.counts[i] = static_cast<std::int32_t>(copies);
        result.value += static_cast<double>(copies) * prices[i];
        room -= copies * lengths[i];
        const double fractional = std::min<double>(demands[i], fractionalRoom / lengths[i]);
        result.upperBound += fractional * prices[i];
        fractionalRoom -= fractional * lengths[i];
    }
    return result;
}

} // namespace

PricedPattern bestPattern(std::int32_t rollLength, const std::vector<std::int32_t>& lengths,
                          const std::vector<std::int32_t>& demands, const std::vector<double>& prices) {
    const std::vector<Chunk> chunks = chunksOf(rollLength, lengths, demands, prices);
    const std::size_t width = static_cast<std::size_t>(rollLength) + 1;
    if (chunks.size() * width > kTableCellLimit)
        return greedyPattern(rollLength, lengths, demands, prices);
    // best[c]: the most a filling of at most c metres is worth with the chunks so far.
    std::vector<double> best(width, 0.0);
    std::vector<char> taken(chunks.size() * width, 0);
    for (std::size_t k = 0; k < chunks.size(); ++k) {
        const std::int64_t weight = static_cast<std::int64_t>(lengths[chunks[k].item]) * chunks[k].copies;
        const double value = prices[chunks[k].item] * chunks[k].copies;
        for (std::int64_t c = rollLength; c >= weight; --c) {
            const double with = best[static_cast<std::size_t>(c - weight)] + value;
            if (with > best[static_cast<std::size_t>(c)] + kPositive) {
                best[static_cast<std::size_t>(c)] = with;
                taken[k * width + static_cast<std::size_t>(c)] = 1;
            }
        }
    }
    PricedPattern result{{rollLength, std::vector<std::int32_t>(lengths.size(), 0)}, best.back(), best.back()};
    std::int64_t c = rollLength;
    for (std::size_t k = chunks.size(); k-- > 0;)
        if (taken[k * width + static_cast<std::size_t>(c)]) {
            result.pattern.counts[chunks[k].item] += chunks[k].copies;
            c -= static_cast<std::int64_t>(lengths[chunks[k].item]) * chunks[k].copies;
        }
    return result;
}

} // namespace lumivara::rolls
