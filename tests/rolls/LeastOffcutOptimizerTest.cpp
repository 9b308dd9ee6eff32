/*
 * Checks that the least-offcut roll packer puts every circuit on exactly one roll within that
 * roll's length, reaches hand-worked optima that its own lower bound confirms, reports a circuit
 * too long for any roll, never leaves more offcut than the randomised packer and gives identical
 * rolls on identical input. It also checks that the roll method survives a write and read through
 * a config file. Circuit lists are built with numbered and every packing is checked with
 * expectSoundPacking.
 */
#include "rolls/LeastOffcutOptimizer.h"
#include "rolls/RollMethod.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace lumivara::rolls {
namespace {

// Ids run 1, 2, ... in input order, so {70, 60} becomes ids 1 and 2; the packing check matches
// placed circuits to inputs by these ids.
std::vector<CircuitInput> numbered(const std::vector<std::int32_t>& lengths) {
    std::vector<CircuitInput> circuits;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        circuits.push_back({lengths[i], static_cast<std::int64_t>(i + 1)});
    return circuits;
}

// Every circuit on exactly one roll, each roll holding what its length allows
// and its offcut what is left.
void expectSoundPacking(const ListaRisorse& rolls, const RollLengths& lengths, const std::vector<CircuitInput>& circuits,
                        const std::string& name) {
    // Collects ids from all rolls; sorting both lists before comparing catches a circuit that was
    // lost, placed twice or invented.
    std::vector<std::int64_t> placed;
    for (const UsedRoll& used : rolls) {
        // The roll type is used as an index into lengths.
        const std::int32_t length = lengths[static_cast<std::size_t>(used.roll.type)];
        std::int64_t total = 0;
        for (const CircuitRecord& circuit : used.roll.circuits) {
            placed.push_back(circuit.id);
            total += circuit.length;
        }
        EXPECT_LE(total, length) << name;
        // The offcut must be the exact remainder, not just any non-negative value.
        EXPECT_EQ(used.offcut, length - total) << name;
    }
    std::vector<std::int64_t> expected;
    for (const CircuitInput& circuit : circuits)
        expected.push_back(circuit.id);
    std::sort(placed.begin(), placed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(placed, expected) << name;
}

TEST(LeastOffcutOptimizer, FindsTheBestPackingOfSmallCases) {
    struct Case {
        const char* name;
        RollLengths lengths;
        std::vector<std::int32_t> circuits;
        std::int64_t offcut; // the best possible, worked by hand
        std::size_t rolls;
    };
    const Case cases[] = {
        // 60+40 twice on 100 m rolls, or all on one 200 m roll: no offcut; one roll is fewer.
        {"no offcut, fewer rolls", {100, 200}, {60, 60, 40, 40}, 0, 1},
        // 180 m of circuits: one 200 m roll leaves 20 m.
        {"one long roll", {100, 200}, {70, 60, 50}, 20, 1},
        // 210 m on 100 m rolls: 70+30 | 60 | 50 → three rolls, 300 − 210 = 90 m.
        {"one roll length", {100}, {70, 60, 50, 30}, 90, 3},
        // 55+45 | 50+50: the pairs that fill both rolls exactly.
        {"pairs that fill", {100}, {55, 50, 45, 50}, 0, 2},
        // 90+30 = 120 on the 120 m roll, 70+50 likewise: 0 m, where first fit on 200 leaves 40.
        {"two exact fills", {120, 200}, {90, 70, 50, 30}, 0, 2},
        {"exact fit", {100}, {100}, 0, 1},
        {"no circuits", {100, 200}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        LeastOffcutOptimizer optimizer;
        const auto circuits = numbered(c.circuits);
        optimizer.setUp(c.lengths, circuits);
        const ListaRisorse& best = optimizer.run();
        EXPECT_EQ(totalOffcut(best), c.offcut) << c.name;
        // When the bound equals the offcut found, no packing can do better, so each expected value
        // is proved optimal.
        EXPECT_EQ(optimizer.lowerBound(), c.offcut) << c.name; // the bound proves each optimum
        EXPECT_EQ(best.size(), c.rolls) << c.name;
        expectSoundPacking(best, c.lengths, circuits, c.name);
    }
}

TEST(LeastOffcutOptimizer, CircuitLongerThanEveryRollEndsWithNothing) {
    LeastOffcutOptimizer optimizer;
    // The 260 m circuit exceeds the longest 200 m roll, so run returns no rolls at all, not a
    // partial packing, and unplaced reports that circuit by its id 9.
    optimizer.setUp({100, 200}, {{70, 1}, {260, 9}, {50, 3}});
    EXPECT_TRUE(optimizer.run().empty());
    ASSERT_TRUE(optimizer.unplaced());
    EXPECT_EQ(optimizer.unplaced()->id, 9);
}

TEST(LeastOffcutOptimizer, NeverWorseThanTheRandomisedOneAndAlwaysTheSame) {
    // The fixed seed makes the random circuit sets the same on every run.
    std::mt19937 engine(7);
    const RollLengths lengths{120, 200, 240};
    for (int set = 0; set < 6; ++set) {
        std::uniform_int_distribution<std::int32_t> length(20, 120);
        // Sets grow by 8 circuits each, from 10 up to 50.
        std::vector<std::int32_t> sizes(static_cast<std::size_t>(10 + 8 * set));
        for (auto& size : sizes)
            size = length(engine);
        const auto circuits = numbered(sizes);
        const std::string name = "set " + std::to_string(set);

        RollOptimizer randomised;
        randomised.setUp(lengths, circuits);
        // The randomised packer's offcut is the limit the least-offcut one must not exceed.
        const std::int64_t randomisedOffcut = totalOffcut(randomised.run());

        LeastOffcutOptimizer first, second;
        first.setUp(lengths, circuits);
        second.setUp(lengths, circuits);
        const ListaRisorse& best = first.run();
        expectSoundPacking(best, lengths, circuits, name);
        EXPECT_LE(totalOffcut(best), randomisedOffcut) << name;
        EXPECT_LE(first.lowerBound(), totalOffcut(best)) << name;
        // Every total of 120/200/240 m rolls is a multiple of 40 m.
        std::int64_t circuitTotal = 0;
        for (auto size : sizes)
            circuitTotal += size;
        // The bound plus the circuit total is the roll total the bound implies; 120, 200 and 240
        // are 3, 5 and 6 times 40, so that sum must divide by 40.
        EXPECT_EQ((first.lowerBound() + circuitTotal) % 40, 0) << name;

        // A second optimizer set up separately on the same input must return the same roll types
        // and circuit order.
        const ListaRisorse& again = second.run();
        ASSERT_EQ(again.size(), best.size()) << name;
        for (std::size_t r = 0; r < best.size(); ++r) {
            EXPECT_EQ(again[r].roll.type, best[r].roll.type) << name;
            ASSERT_EQ(again[r].roll.circuits.size(), best[r].roll.circuits.size()) << name;
            for (std::size_t k = 0; k < best[r].roll.circuits.size(); ++k)
                EXPECT_EQ(again[r].roll.circuits[k].id, best[r].roll.circuits[k].id) << name;
        }
    }
}

TEST(RollMethod, TheUsersChoiceLivesBesideTheLanguage) {
    test::ScratchFolder folder;
    const std::string config = folder.file("Tepidora.conf");
    // A fresh scratch folder holds no config file yet.
    EXPECT_EQ(readRollMethod(config), RollMethod::leastOffcut); // no file: the default
    ASSERT_TRUE(writeRollMethod(config, RollMethod::randomised));
    EXPECT_EQ(readRollMethod(config), RollMethod::randomised);
    ASSERT_TRUE(writeRollMethod(config, RollMethod::leastOffcut));
    EXPECT_EQ(readRollMethod(config), RollMethod::leastOffcut);
}

} // namespace
} // namespace lumivara::rolls
