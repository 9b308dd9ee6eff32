// Surface coefficients by structure type and wind speed, and the positions
// new layers take, against figures worked by hand.
#include "heatloss/StructureRules.h"

#include <gtest/gtest.h>

using namespace lumivara;

TEST(StructureRules, SurfaceCoefficientsFollowTypeAndWind) {
    struct Case {
        std::int64_t TipoStr;
        double VelVento, alfa, beta;
    };
    const Case cases[]{
        {4, 4, 7 / 0.86, 23.2558},    // outer wall, 4 m/s: 20 / 0.86
        {4, 9, 7 / 0.86, 33.7209},    // 9 m/s: (9 × 3 + 2) / 0.86 = 29 / 0.86
        {5, 9, 5 / 0.86, 23.6047},    // outer floor, 9 m/s: 0.7 × 29 / 0.86
        {5, 0.67, 5 / 0.86, 16.2791}, // calm: 14 / 0.86
        {6, 9, 7 / 0.86, 33.7209},    // outer ceiling as the outer wall
        {3, 9, 8 / 0.86, 8 / 0.86},   // inner ceiling: no wind inside
    };
    for (const Case& c : cases) {
        const auto coefficients = surfaceCoefficientsOf(c.TipoStr, c.VelVento);
        ASSERT_TRUE(coefficients) << c.TipoStr;
        EXPECT_NEAR(coefficients->alfa, c.alfa, 1e-4) << c.TipoStr;
        EXPECT_NEAR(coefficients->beta, c.beta, 1e-4) << c.TipoStr << " at " << c.VelVento;
    }
    // Windows and thermal bridges keep what they have.
    EXPECT_FALSE(surfaceCoefficientsOf(7, 9));
    EXPECT_FALSE(surfaceCoefficientsOf(12, 9));
}

TEST(StructureRules, LayerPositions) {
    EXPECT_EQ(appendedLayerPosition(3000000), 4000000);
    // Repeated insertion before the first layer halves its position.
    EXPECT_EQ(insertedLayerPosition(std::nullopt, 1000000), 500000);
    EXPECT_EQ(insertedLayerPosition(std::nullopt, 500000), 250000);
    // Between two layers: the rounded mean (2000001 + 3000000) / 2 = 2500000.5 →
    // 2500000.
    EXPECT_EQ(insertedLayerPosition(2000001, 3000000), 2500000);
    // No room left: renumber first rather than reuse a neighbour's position or 0.
    EXPECT_FALSE(insertedLayerPosition(4, 5));
    EXPECT_FALSE(insertedLayerPosition(std::nullopt, 1));
    EXPECT_EQ(renumberedLayerPosition(0), 1000000);
    EXPECT_EQ(renumberedLayerPosition(2), 3000000);
}
