#include "calc/SupplyTemperaturePreview.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumivara;

// A room kept at its spacings as one mixed group, at θ_V − θ_i = 20 K, with
// drops of 5 to 10 K allowed. Worked by hand:
//   σ = 5 K:  σ/(20 − 2.5) = 0.29 ≤ 0.5, so Δθ_H = 20 − 5/2 = 17.5 K (highest);
//   σ = 10 K: logarithmic, Δθ_H = 10/ln(20/10) = 14.43 K (lowest).
TEST(SupplyPreview, OneMixedGroupPerRoom) {
    struct Case {
        const char* name;
        double area, perimeterArea, demand, kOccupied, kPerimeter;
        double deltaThetaH, qOccupied, qPerimeter, output, sigma;
    } cases[] = {
        // 1000 W / (20 m² · 5) = 10 K is below reach: the water cannot cool by more than 10 K.
        {"demand below the coolest water", 20, 0, 1000, 5, 0, 14.43, 72.1, 0, 1443, 10},
        // 5000 W would need 50 K: held at 17.5 K, 87.5 W/m² on 20 m².
        {"demand above the warmest water", 20, 0, 5000, 5, 0, 17.5, 87.5, 0, 1750, 5},
        // K_H 7 at 17.5 K would give 122.5 W/m²: capped at the 100 W/m² limit.
        {"flux held at its limit", 20, 0, 5000, 7, 0, 17.5, 100, 0, 2000, 5},
        // 1700 W / (16·5 + 4·6) = 16.35 K: 81.7 and 98.1 W/m² cover it exactly.
        {"both zones", 20, 4, 1700, 5, 6, 16.35, 81.7, 98.1, 1700, 2 * (20 - 16.35)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuickRoomInput in{20, 20, c.area, c.perimeterArea, c.demand, c.kOccupied, c.kPerimeter, 100, 175, 5, 10};
        QuickRoomFigures f = quickRoomFigures(in);
        EXPECT_NEAR(f.deltaThetaH, c.deltaThetaH, 0.01);
        EXPECT_NEAR(f.qOccupied, c.qOccupied, 0.1);
        EXPECT_NEAR(f.qPerimeter, c.qPerimeter, 0.1);
        EXPECT_NEAR(f.output, c.output, 1);
        EXPECT_NEAR(f.sigma, c.sigma, 0.05);
    }
    // 100 W/m² at 20 °C: 20 + (100/8.92)^(1/1.1) = 29.0 °C; an empty zone shows no temperature.
    QuickRoomFigures limited = quickRoomFigures({20, 20, 20, 0, 5000, 7, 0, 100, 175, 5, 10});
    EXPECT_NEAR(limited.floorOccupied, 29.0, 0.05);
    EXPECT_EQ(limited.floorPerimeter, 0);
    // Water no warmer than the room gives nothing.
    EXPECT_EQ(quickRoomFigures({0, 20, 20, 0, 1000, 5, 0, 100, 175, 5, 10}).output, 0);
}

TEST(SupplyPreview, BalanceAsPercentage) {
    EXPECT_EQ(balancePercentText(1000, 120), "12%");
    EXPECT_EQ(balancePercentText(1000, -55), "-6%"); // 94.5 rounds half to even
    EXPECT_EQ(balancePercentText(0, 10), "");
}
