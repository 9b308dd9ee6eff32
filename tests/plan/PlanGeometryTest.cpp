// Room outlines measured and checked: an L-shaped room with a hole worked by
// hand, outlines a designer must not be allowed to draw, and the strip along
// the walls where no pipe is laid.
#include "TestSupport.h"

#include "plan/PlanGeometry.h"

#include <gtest/gtest.h>

using namespace lumivara;
using namespace lumivara::test;

namespace {

class PlanGeometryTest : public ::testing::Test {
protected:
    void SetUp() override { startUpOnSuite(); }
};

// 6 m × 4 m with 3 m × 2 m on top of its left half.
const PlanRing kLShape{{0, 0}, {6, 0}, {6, 4}, {3, 4}, {3, 6}, {0, 6}};

TEST_F(PlanGeometryTest, AnLShapedRoomWithAHole) {
    PlanPolygon room{kLShape, {{{1, 1}, {2, 1}, {2, 1.5}, {1, 1.5}}}};
    EXPECT_NO_THROW(checkPolygon(room));
    EXPECT_DOUBLE_EQ(polygonArea(room), 6 * 4 + 3 * 2 - 1 * 0.5);
    EXPECT_DOUBLE_EQ(outlineLength(room.outline), 6 + 4 + 3 + 2 + 3 + 6);
    EXPECT_TRUE(polygonContains(room, {1, 3}));
    EXPECT_FALSE(polygonContains(room, {1.5, 1.2})) << "in the hole";
    EXPECT_FALSE(polygonContains(room, {5, 5})) << "beside the narrower top";
    // Corners listed clockwise measure the same.
    EXPECT_DOUBLE_EQ(polygonArea({{kLShape.rbegin(), kLShape.rend()}, {}}), 30.0);
}

TEST_F(PlanGeometryTest, OutlinesThatCannotBeARoomAreRefused) {
    struct Case {
        const char* what;
        PlanPolygon polygon;
        const char* message;
    };
    const PlanRing square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const Case cases[] = {
        {"two corners", {{{0, 0}, {1, 0}}, {}}, "at least three corners"},
        {"crossing itself", {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, {}}, "crosses itself"},
        {"a hole outside", {square, {{{5, 5}, {6, 5}, {6, 6}}}}, "crosses itself"},
        {"overlapping holes", {square, {{{1, 1}, {3, 1}, {3, 3}, {1, 3}}, {{2, 2}, {3.5, 2}, {3.5, 3.5}, {2, 3.5}}}},
         "crosses itself"},
        {"all corners on a line", {{{0, 0}, {1, 0}, {2, 0}}, {}}, "crosses itself"},
        {"a slip of the mouse", {{{0, 0}, {0.005, 0}, {0.005, 0.005}, {0, 0.005}}, {}}, "no area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            checkPolygon(c.polygon);
            ADD_FAILURE() << "accepted";
        } catch (const PlanGeometryError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(PlanGeometryTest, TheWallStripIsTakenOffEverySide) {
    // The L moved 5 cm in: 5.9 × 3.9 + 2.9 × 2.0.
    std::vector<PlanPolygon> inset = insetPolygon({kLShape, {}}, 0.05);
    ASSERT_EQ(inset.size(), 1u);
    EXPECT_NEAR(polygonArea(inset[0]), 5.9 * 3.9 + 2.9 * 2.0, 1e-9);

    // A hole grows by the strip: 1 × 0.5 becomes 1.1 × 0.6.
    std::vector<PlanPolygon> withHole = insetPolygon({{{0, 0}, {4, 0}, {4, 3}, {0, 3}}, {{{1, 1}, {2, 1}, {2, 1.5}, {1, 1.5}}}}, 0.05);
    ASSERT_EQ(withHole.size(), 1u);
    EXPECT_NEAR(polygonArea(withHole[0]), 3.9 * 2.9 - 1.1 * 0.6, 1e-9);

    // Two 2 m rooms joined by an 8 cm gap: the strip closes the gap.
    PlanRing dumbbell{{0, 0}, {2, 0}, {2, 0.96}, {3, 0.96}, {3, 0}, {5, 0}, {5, 2}, {3, 2}, {3, 1.04}, {2, 1.04}, {2, 2}, {0, 2}};
    EXPECT_EQ(insetPolygon({dumbbell, {}}, 0.05).size(), 2u);
    EXPECT_TRUE(insetPolygon({{{0, 0}, {0.08, 0}, {0.08, 3}, {0, 3}}, {}}, 0.05).empty());
}

} // namespace
