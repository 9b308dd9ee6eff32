// The circuit insertion window's arithmetic: the manifold's maximum, what a
// double-click asks for, and the limit.

#include "calc/CircuitInsertionPlan.h"

#include <gtest/gtest.h>

using namespace lumivara;

namespace {

InsertionRoom room(std::int64_t Amb, std::int64_t required, std::int64_t laid, bool doublePanel = false,
                   bool served = false) {
    return {Amb, "room " + std::to_string(Amb), required, laid, doublePanel, served};
}

} // namespace

TEST(CircuitInsertionPlan, DoubleClickAsksForWhatTheRoomLacksWithinTheManifold) {
    struct Case {
        const char* name;
        InsertionManifold manifold;
        InsertionRoom room;
        bool single;
        std::int64_t expected;
    };
    const Case cases[] = {
        // 12 outlets, 7 laid: 5 left; the room lacks 3 → 3.
        {"lacking", {12, 0, 0, 7}, room(1, 5, 2), false, 3},
        {"single", {12, 0, 0, 7}, room(1, 5, 2), true, 1},
        // Lacking 3, but 12 − 2 low-temperature outlets − 8 laid = 2 left.
        {"capped", {12, 0, 2, 8}, room(1, 5, 2), false, 2},
        // Every outlet used.
        {"outlets used up", {12, 0, 0, 12}, room(1, 5, 2), false, 0},
        // 14 laid on 12 outlets (the outlets lowered later): none, never less.
        {"over the limit", {12, 0, 0, 14}, room(1, 5, 2), false, 0},
        // Has what it needs (listed without the filter): one more.
        {"nothing lacking", {12, 0, 0, 3}, room(1, 2, 2), false, 1},
        {"more than needed", {12, 0, 0, 3}, room(1, 2, 4), false, 1},
    };
    for (const Case& c : cases) {
        CircuitInsertionPlan plan(c.manifold, {c.room});
        plan.fill(false);
        plan.toggle(0, c.single);
        EXPECT_EQ(plan.rows()[0].count, c.expected) << c.name;
        EXPECT_EQ(plan.total(), c.expected) << c.name;
    }
}

TEST(CircuitInsertionPlan, TotalRunsUpToTheLimitAndBackDownOnASecondClick) {
    // 6 outlets, 1 laid: 5 left. Rooms lacking 3 and 4.
    CircuitInsertionPlan plan({6, 0, 0, 1}, {room(1, 3, 0), room(2, 4, 0)});
    plan.fill(true);
    plan.toggle(0, false);
    EXPECT_EQ(plan.total(), 3);
    EXPECT_FALSE(plan.limitReached());
    plan.toggle(1, false);
    EXPECT_EQ(plan.rows()[1].count, 2); // 5 − 3
    EXPECT_TRUE(plan.limitReached());
    plan.toggle(0, false); // back to 0
    EXPECT_EQ(plan.rows()[0].count, 0);
    EXPECT_EQ(plan.total(), 2);
    EXPECT_FALSE(plan.limitReached());
}

TEST(CircuitInsertionPlan, FilterLeavesOutServedRoomsAndEmptiesTheCounts) {
    CircuitInsertionPlan plan({12, 0, 0, 0}, {room(1, 3, 3), room(2, 2, 1), room(3, 0, 0)});
    plan.fill(true);
    ASSERT_EQ(plan.rows().size(), 1u);
    EXPECT_EQ(plan.rows()[0].room.Amb, 2);
    plan.toggle(0, false);
    plan.fill(false);
    EXPECT_EQ(plan.rows().size(), 3u);
    EXPECT_EQ(plan.total(), 0);
}

TEST(CircuitInsertionPlan, DoubleConnectionsRaiseTheMaximum) {
    // usc_colle 10, 2 double connections, 1 low-temperature outlet.
    const InsertionManifold manifold{10, 2, 1, 0};
    {
        CircuitInsertionPlan plan(manifold, {room(1, 2, 0)});
        plan.fill(true);
        EXPECT_EQ(plan.maximum(), 9);        // 10 − 1
        EXPECT_EQ(plan.shownMaximum(), 10);  // the outlets
    }
    {
        CircuitInsertionPlan plan(manifold, {room(1, 2, 0), room(2, 2, 0, true)});
        plan.fill(true);
        EXPECT_EQ(plan.maximum(), 11);       // 2 + 10 − 1
        EXPECT_EQ(plan.shownMaximum(), 11);
    }
    {
        // Nothing listed: the rooms the manifold serves decide.
        CircuitInsertionPlan plan(manifold, {room(1, 1, 1, true, true)});
        plan.fill(true);
        EXPECT_TRUE(plan.rows().empty());
        EXPECT_EQ(plan.maximum(), 11);
    }
}
