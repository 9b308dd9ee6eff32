// The choices of roll type that decide which rolls come out, bit for bit.

#include "rolls/RollInsertion.h"

#include <gtest/gtest.h>

namespace lumivara::rolls {
namespace {

ListaCirc rollOf(const RollLengths& lengths, int type, std::int32_t circuitLength) {
    ListaCirc roll;
    roll.type = type;
    roll.add({circuitLength, false, 1}, lengths);
    return roll;
}

// A random seed for which the generator's first draws out of `range` satisfy `wanted`.
template <typename Wanted>
std::uint32_t seedWhere(std::uint32_t range, Wanted wanted) {
    for (std::uint32_t randomSeed = 1;; ++randomSeed) {
        RandomGenerator probe;
        probe.reseed(randomSeed);
        auto first = probe.next(range);
        auto second = probe.next(range);
        if (wanted(first, second))
            return randomSeed;
    }
}

TEST(RollInsertion, StartingARollTakesTheSmallestOffcutUpTo32000AndTheLaterTypeOnTies) {
    struct Case {
        RollLengths lengths;
        std::int32_t circuit;
        int type; // -1: no type fits
    };
    const Case cases[] = {
        {{100, 200}, 70, 0},   {{200, 100}, 70, 1},     {{100, 100}, 70, 1},   {{100, 100, 90}, 100, 1},
        {{100, 200}, 250, -1}, {{40000}, 100, -1},     {{40000}, 8000, 0},    {{50, 80}, 80, 1},
    };
    for (const auto& c : cases) {
        ListaCirc roll;
        bool started = startRoll(roll, {c.circuit, false, 7}, c.lengths);
        EXPECT_EQ(started, c.type >= 0) << c.circuit;
        EXPECT_EQ(roll.type, c.type) << c.circuit;
        if (started) {
            EXPECT_EQ(roll.freeLength, c.lengths[static_cast<std::size_t>(c.type)] - c.circuit);
        }
    }
}

TEST(RollInsertion, BestFitMayMoveTheRollToAnotherTypeAndTakesTypeZeroWheneverItFits) {
    struct Case {
        RollLengths lengths;
        int type;
        std::int32_t onRoll, added;
        int expectedType; // -1: not inserted, type kept
    };
    const Case cases[] = {
        {{100, 200}, 1, 30, 20, 0},          // shrinks to the shorter roll
        {{100, 200}, 0, 80, 40, 1},          // grows to the longer roll
        {{100, 100}, 0, 30, 20, 1},          // ties go to the later type
        {{2000000, 10}, 0, 30, 20, 0},       // type 0 beyond the "no fit" marker
        {{100, 200}, 1, 150, 60, -1},        // fits nowhere
    };
    for (const auto& c : cases) {
        ListaCirc roll = rollOf(c.lengths, c.type, c.onRoll);
        bool inserted = insertBestFit(roll, {c.added, false, 2}, c.lengths);
        EXPECT_EQ(inserted, c.expectedType >= 0);
        EXPECT_EQ(roll.type, inserted ? c.expectedType : c.type);
        EXPECT_EQ(roll.count(), inserted ? 2 : 1);
    }
}

// Roll lengths 100, 150, 160; a 100 m roll holding 90 m (free 10) gets 30 m more.
// Type 1 is tried with x = 10 (p = 43 at 120 degrees). Type 2 is then compared
// with the free length stored at the last addition (10, not 60) and with the
// type just chosen: x = (40/160 - 10/150) * 100 = 18.3, p = 22 (p would be 29
// against the old type, and no draw at all against a refreshed free length).
TEST(RollInsertion, AnnealingComparesWithTheStoredFreeLengthAndTheTypeChosenSoFar) {
    const RollLengths lengths{100, 150, 160};
    SimAnneal anneal;
    anneal.initialise(120.0);
    auto randomSeed = seedWhere(100, [](auto first, auto second) { return first <= 43 && second > 22 && second <= 29; });
    RandomGenerator random;
    random.reseed(randomSeed);
    ListaCirc roll = rollOf(lengths, 0, 90);

    ASSERT_TRUE(insertAnnealing(roll, {30, false, 2}, lengths, anneal, random));
    EXPECT_EQ(roll.type, 1);
    EXPECT_EQ(roll.total, 120);
    EXPECT_EQ(roll.freeLength, 30);
    RandomGenerator afterTwoDraws;
    afterTwoDraws.reseed(randomSeed);
    afterTwoDraws.next(100);
    afterTwoDraws.next(100);
    EXPECT_EQ(random.next(1000), afterTwoDraws.next(1000));
}

TEST(RollInsertion, AnnealingKeepsAFittingTypeAndDrawsNothingForNoWorsening) {
    const RollLengths lengths{100, 200};
    SimAnneal anneal;
    anneal.initialise(120.0);
    RandomGenerator random, untouched;

    ListaCirc fitting = rollOf(lengths, 1, 30); // a 200 m roll that best fit would shrink
    ASSERT_TRUE(insertAnnealing(fitting, {20, false, 2}, lengths, anneal, random));
    EXPECT_EQ(fitting.type, 1);

    // 70 + 90 on 100 m: type 1 wastes 40 of 200 against 30 of 100, x < 0.
    ListaCirc growing = rollOf(lengths, 0, 70);
    ASSERT_TRUE(insertAnnealing(growing, {90, false, 3}, lengths, anneal, random));
    EXPECT_EQ(growing.type, 1);
    EXPECT_EQ(random.next(1000), untouched.next(1000));

    ListaCirc full = rollOf(lengths, 1, 150);
    EXPECT_FALSE(insertAnnealing(full, {60, false, 4}, lengths, anneal, random));
    EXPECT_EQ(full.count(), 1);
}

// At j = 6 the temperature is 120/7! and a worsening of 1 % gives p = 0: it is
// accepted only when the draw out of 100 gives 0.
TEST(RollInsertion, ZeroPercentStillAcceptsWhenTheDrawIsZero) {
    SimAnneal anneal;
    anneal.initialise(120.0);
    for (int j = 0; j <= 6; ++j)
        anneal.cool(j);
    EXPECT_DOUBLE_EQ(anneal.temperature(), 120.0 / 5040.0);
    EXPECT_EQ(anneal.acceptancePercent(1.0), 0);

    RandomGenerator drawsZero, drawsOne;
    drawsZero.reseed(seedWhere(100, [](auto first, auto) { return first == 0; }));
    drawsOne.reseed(seedWhere(100, [](auto first, auto) { return first == 1; }));
    EXPECT_TRUE(anneal.accepts(1.0, drawsZero));
    EXPECT_FALSE(anneal.accepts(1.0, drawsOne));

    SimAnneal frozen;
    frozen.initialise(0.0);
    EXPECT_EQ(frozen.acceptancePercent(1.0), 0);
}

TEST(RollInsertion, AcceptancePercentRoundsToNearest) {
    SimAnneal anneal;
    anneal.initialise(120.0);
    EXPECT_EQ(anneal.acceptancePercent(10.0), 43);  // 43.46
    EXPECT_EQ(anneal.acceptancePercent(15.0), 29);  // 28.65
    EXPECT_EQ(anneal.acceptancePercent(1e-9), 100); // 99.99999992
}

} // namespace
} // namespace lumivara::rolls
