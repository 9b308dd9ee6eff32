/*
 * Checks the decimal helpers and how TFMax derives one room's floor limits from the calcCatalog
 * firm. LoadLimits reads the settings, and SetRoomLimits picks a mode by comparing the room
 * temperature with the 20 °C threshold. SetAbsoluteLimits and ApplyProjectFloorLimit then change
 * the limits afterwards.
 */
#include "CalcFixture.h"

#include "app/DecimalRules.h"

#include <gtest/gtest.h>

using namespace lumivara;
using namespace lumivara::test;

// Truncation toward zero must give the decimal answer despite binary error. The comparisons must
// treat a difference such as 0.07 − 0.06 as equal to 0.01.
TEST(DecimalRules, TruncationAndThresholdsMatchDecimalArithmetic) {
    EXPECT_DOUBLE_EQ(truncToTenths(29 - 20.6), 8.4);  // 8.3999999999999986 in binary
    EXPECT_DOUBLE_EQ(truncToTenths(29 - 20.55), 8.4);
    EXPECT_DOUBLE_EQ(truncToTenths(-0.35), -0.3);
    EXPECT_FALSE(isAbove(0.07 - 0.06, 0.01));
    EXPECT_TRUE(isBelow(-0.2, -0.1));
    EXPECT_FALSE(isBelow(-0.1, -0.1));
}

TEST(FloorLimits, RoomLimitsByMode) {
    struct Case {
        const char* what;
        double room;
        bool bathroom;
        int mode;
        double floorOccupied, floorPerimeter, deltaOccupied, deltaPerimeter, capOccupied, capPerimeter, reference;
    };
    // In mode 2 the occupied rise is 29 − room truncated to tenths: 20.55 gives 8.45, kept as 8.4.
    // The perimeter rise stays 35 − room, untruncated. A bathroom uses 33 °C in both zones, so 33
    // − 24 = 9.
    const Case cases[] = {
        {"mode 1 at the threshold", 20, false, 1, 29, 35, 9, 15, 100, 175, 29},
        {"mode 2 above the threshold", 20.55, false, 2, 29, 35, 8.4, 35 - 20.55, 175, 250, 29},
        {"mode 2 truncates 29 - 20.6 to 8.4", 20.6, false, 2, 29, 35, 8.4, 35 - 20.6, 175, 250, 29},
        {"bathroom limit in both zones", 24, true, 2, 33, 33, 9, 9, 175, 250, 33},
    };
    for (const Case& c : cases) {
        TFMax limits;
        limits.LoadLimits(calcCatalog().firm, false);
        limits.SetRoomLimits(c.room, c.bathroom);
        const auto& current = limits.current();
        EXPECT_EQ(current.mode, c.mode) << c.what;
        EXPECT_DOUBLE_EQ(current.floorOccupied, c.floorOccupied) << c.what;
        EXPECT_DOUBLE_EQ(current.floorPerimeter, c.floorPerimeter) << c.what;
        EXPECT_DOUBLE_EQ(current.deltaTOccupied, c.deltaOccupied) << c.what;
        EXPECT_DOUBLE_EQ(current.deltaTPerimeter, c.deltaPerimeter) << c.what;
        EXPECT_EQ(current.qCapOccupied, c.capOccupied) << c.what;
        EXPECT_EQ(current.qCapPerimeter, c.capPerimeter) << c.what;
        EXPECT_DOUBLE_EQ(current.referenceFloor, c.reference) << c.what;
    }
}

TEST(FloorLimits, UnknownModeAndAbsoluteLimitsKeepTheMode) {
    FirmSettings firm = calcCatalog().firm;
    firm.temp_se_maggioresoglia = 3;
    TFMax limits;
    limits.LoadLimits(firm, false);
    limits.SetRoomLimits(18, false);
    TFMax::Current before = limits.current();
    limits.SetRoomLimits(22, false); // mode 3 is no mode: nothing changes
    EXPECT_EQ(limits.current().floorOccupied, before.floorOccupied);
    EXPECT_EQ(limits.current().mode, 1);

    // Absolute limits keep mode 1 but take mode 2's values: 29 − 20.6 truncated to 8.4, and the
    // perimeter cap of 250.
    limits.SetAbsoluteLimits(20.6);
    EXPECT_EQ(limits.current().mode, 1);
    EXPECT_DOUBLE_EQ(limits.current().deltaTOccupied, 8.4);
    EXPECT_EQ(limits.current().qCapPerimeter, 250);
}

TEST(FloorLimits, ProjectFloorLimitReplacesTheLimitInUse) {
    FirmSettings firm = calcCatalog().firm; // mode 2 above the threshold: absolute limits in use
    firm.Max_tempav_in_res = 28.5;
    TFMax limits;
    limits.LoadLimits(firm, false);
    EXPECT_EQ(limits.projectFloorLimit(), 28); // rounded halves to even
    limits.ApplyProjectFloorLimit(27);
    EXPECT_EQ(limits.configured().floorOccupied, 27);
    EXPECT_EQ(limits.configured().deltaTOccupied, 9);
    limits.ApplyProjectFloorLimit(0); // unset: back to the saved limit
    // The saved limit is the rounded 28, not the firm's 28.5.
    EXPECT_EQ(limits.configured().floorOccupied, 28);
    limits.LoadLimits(firm, true);
    EXPECT_EQ(limits.projectFloorLimit(), 28);

    firm.temp_se_maggioresoglia = 1; // relative limits only: the rise is replaced
    limits.LoadLimits(firm, false);
    // Under relative limits the project limit is the occupied rise, 9 K, and setting it leaves the
    // floor limit at 28.5.
    EXPECT_EQ(limits.projectFloorLimit(), 9);
    limits.ApplyProjectFloorLimit(8);
    EXPECT_EQ(limits.configured().deltaTOccupied, 8);
    EXPECT_EQ(limits.configured().floorOccupied, 28.5);
}
