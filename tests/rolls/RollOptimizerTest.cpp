#include "rolls/RollOptimizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace lumivara::rolls {
namespace {

std::vector<CircuitInput> numbered(const std::vector<std::int32_t>& lengths) {
    std::vector<CircuitInput> circuits;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        circuits.push_back({lengths[i], static_cast<std::int32_t>(i + 1)});
    return circuits;
}

// "length:offcut:id id id|..." in the order of the list.
std::string describe(const ListaRisorse& rolls, const RollLengths& lengths) {
    std::ostringstream out;
    for (const auto& used : rolls) {
        out << lengths[static_cast<std::size_t>(used.roll.type)] << ':' << used.offcut << ':';
        for (const auto& circuit : used.roll.circuits)
            out << circuit.id << (&circuit == &used.roll.circuits.back() ? "" : " ");
        out << '|';
    }
    return out.str();
}

TEST(RollOptimizer, PacksCircuitsWithTheLeastOffcut) {
    struct Case {
        const char* name;
        RollLengths lengths;
        std::vector<std::int32_t> circuits;
        std::int64_t totalOffcut;
        std::vector<std::int32_t> rollLengthsUsed; // sorted
    };
    const Case cases[] = {
        {"one roll length, fewest rolls", {100}, {70, 60, 50, 30}, 90, {100, 100, 100}},
        {"one long roll beats three short", {100, 200}, {70, 60, 50}, 20, {200}},
        {"exact fit", {100}, {100}, 0, {100}},
        {"equal lengths", {100, 100}, {60, 50, 40, 30}, 20, {100, 100}},
        {"no circuits", {100}, {}, 0, {}},
    };
    for (const auto& c : cases) {
        RollOptimizer optimizer;
        optimizer.setUp(c.lengths, numbered(c.circuits));
        const auto& best = optimizer.run();
        EXPECT_EQ(totalOffcut(best), c.totalOffcut) << c.name;
        std::vector<std::int32_t> used;
        std::size_t circuitsPlaced = 0;
        for (const auto& roll : best) {
            used.push_back(c.lengths[static_cast<std::size_t>(roll.roll.type)]);
            circuitsPlaced += roll.roll.circuits.size();
            if (c.lengths.size() == 2 && c.lengths[0] == c.lengths[1]) {
                EXPECT_EQ(roll.roll.type, 1) << c.name;
            }
        }
        std::sort(used.begin(), used.end());
        EXPECT_EQ(used, c.rollLengthsUsed) << c.name;
        EXPECT_EQ(circuitsPlaced, c.circuits.size()) << c.name;
        EXPECT_FALSE(optimizer.unplaced()) << c.name;
    }
}

TEST(RollOptimizer, ReportsEveryImprovementAndEndsWithTheBest) {
    RollOptimizer optimizer;
    optimizer.setUp({100}, {});
    int shown = 0;
    optimizer.run([&](const ListaRisorse& best) {
        ++shown;
        EXPECT_TRUE(best.empty());
    });
    EXPECT_EQ(shown, 1); // the first repetition already beats the starting 100000

    const RollLengths lengths{120, 200, 240};
    optimizer.setUp(lengths, numbered({95, 88, 71, 64, 102, 57, 83, 49, 110, 76, 68, 91}));
    std::vector<std::int64_t> totals;
    optimizer.run([&](const ListaRisorse& best) { totals.push_back(totalOffcut(best)); });
    ASSERT_FALSE(totals.empty());
    EXPECT_TRUE(std::is_sorted(totals.rbegin(), totals.rend()));
    EXPECT_EQ(std::adjacent_find(totals.begin(), totals.end()), totals.end());
    EXPECT_EQ(totals.back(), totalOffcut(optimizer.best()));
}

// The whole sequence of draws decides the result: this pins it, so that a
// change in the order of draws, the generator or a tie rule shows up here.
TEST(RollOptimizer, SameInputGivesTheSameRollsBitForBit) {
    const RollLengths lengths{120, 200, 240};
    const auto circuits = numbered({95, 88, 71, 64, 102, 57, 83, 49, 110, 76, 68, 91, 33, 118, 45, 87, 62, 99, 54, 80});
    RollOptimizer optimizer;
    optimizer.setUp(lengths, circuits);
    std::string first = describe(optimizer.run(), lengths);
    optimizer.setUp(lengths, circuits);
    EXPECT_EQ(describe(optimizer.run(), lengths), first);
    EXPECT_EQ(first, "240:1:13 15 18 17|240:2:16 5 8|200:2:14 20|240:5:7 1 6|240:9:4 10 12|200:2:9 2|200:7:19 3 11|");
}

TEST(RollOptimizer, ACircuitLongerThanEveryRollEndsTheRunWithNoRolls) {
    RollOptimizer optimizer;
    optimizer.setUp({100, 200}, {{70, 1}, {260, 9}, {50, 3}});
    int shown = 0;
    optimizer.run([&](const ListaRisorse&) { ++shown; });
    EXPECT_TRUE(optimizer.best().empty());
    EXPECT_EQ(shown, 0);
    ASSERT_TRUE(optimizer.unplaced());
    EXPECT_EQ(optimizer.unplaced()->id, 9);
    EXPECT_EQ(optimizer.unplaced()->length, 260);

    optimizer.setUp({100, 200}, numbered({70, 60, 50}));
    optimizer.run();
    EXPECT_FALSE(optimizer.unplaced()); // a new set-up forgets the last run
}

TEST(RollOptimizer, RefusesRollLengthsThatAreNotPositive) {
    RollOptimizer optimizer;
    EXPECT_THROW(optimizer.setUp({100, 0}, numbered({50})), std::invalid_argument);
    EXPECT_THROW(optimizer.setUp({-100}, numbered({50})), std::invalid_argument);
}

} // namespace
} // namespace lumivara::rolls
