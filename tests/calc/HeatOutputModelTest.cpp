/*
 * Checks the floor heat-output model and the system table built from it. Tests set their inputs
 * with pex16 and their limits with relativeLimits, then call ComputeRow, limitCurve,
 * effectiveScreedConductivity or BuildSystemTable. Results are compared with hand-worked values
 * and published K_H bands. Further cases cover the thick-screed extra layer, the spacing axis and
 * its scaling, and zero output when the floor limit is not above the room.
 */
#include "CalcFixture.h"

#include "calc/OutputTables.h"
#include "calc/SystemTable.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumivara;
using namespace lumivara::test;

namespace {

// Sets up a PE-X 16×2 pipe in cement screed of λ 1.2. The thickness defaults to 45 mm. The
// SystemTable tests show that panelPitch is the spacing step in millimetres.
SystemInputs pex16(double screed = 0.045) {
    SystemInputs in;
    in.pipeDiameter = 0.016;
    in.pipeWall = 0.002;
    in.pipeConductivity = 0.35;
    in.screedThickness = screed;
    in.screedConductivity = 1.2;
    in.panelPitch = 50;
    return in;
}

TFMax relativeLimits() {
    TFMax limits;
    limits.LoadLimits(calcCatalog().firm, false); // mode 1: ΔT 9 K and 15 K, caps 100 and 175
    return limits;
}

} // namespace

// Worked by hand for PE-X 16×2 (λ_R 0.35), s_u 45 mm, λ_E 1.2, T = 0.15 m:
//   the pipe term ln(16/12)/(2·0.35) − ln(16/12)/0.7 is 0, so B = 6.7.
//   R_λ 0:    a_B = (1/10.8 + 0.045)/(0.045/1.2 + 1/10.8) = 0.137593/0.130093 = 1.057651
//             a_T^m_T = 1.23^(1 − 2) = 0.813008; a_u^0 = 1; a_D^(250·(−0.004)) = 1.04^−1 = 0.961538
//             K_H = 6.7 · 1.057651 · 0.813008 · 0.961538 = 5.5396
//   R_λ 0.10: a_B = 0.137593/0.230093 = 0.597988; 1.156^−1 = 0.865052; 1.029^−1 = 0.971817
//             K_H = 6.7 · 0.597988 · 0.865052 · 0.971817 = 3.3682
//   Limit, ΔT 9 K: φ = 1; Δθ_H,G = 8.92·9^1.1/5.5396 = 100.01/5.5396 = 18.054;
//   s_u/λ_E = 0.0375 is a grid column: B_G 76.3, n_G 0.076 → q_G = 76.3·18.054^0.076 = 95.07.
// Published practice for such a floor: about 5.5 W/m²K bare, 3.4 under R_λ 0.10.
TEST(HeatOutputModel, HandCheckedRowsOfAPexFloor) {
    TFMax limits = relativeLimits();
    // A spacing of 0.15 m with a 0.0 covering gives the bare row traced above. pipeFactor is held
    // to 1e-9 because the pipe term cancels to 0, leaving B at exactly 6.7.
    DetailedRow bare = ComputeRow(pex16(), 0.15, 0.0, limits);
    EXPECT_NEAR(bare.pipeFactor, 6.7, 1e-9);
    EXPECT_NEAR(bare.row.kH, 5.5396, 1e-4);
    EXPECT_NEAR(bare.row.deltaThetaGOccupied, 18.054, 1e-3);
    EXPECT_NEAR(bare.row.qGOccupied, 95.07, 0.01);
    EXPECT_NEAR(ComputeRow(pex16(), 0.15, 0.10, limits).row.kH, 3.3682, 1e-4);
}

TEST(HeatOutputModel, StaysInsidePublishedBands) {
    TFMax limits = relativeLimits();
    struct Case {
        double spacing, covering, low, high;
    };
    // K_H bands of EN 1264 practice for 16 mm pipe in 45 mm cement screed.
    const Case cases[] = {{0.10, 0.0, 5.8, 6.6}, {0.15, 0.0, 5.2, 5.8}, {0.20, 0.0, 4.6, 5.3},
                          {0.10, 0.10, 3.4, 3.9}, {0.15, 0.10, 3.2, 3.6}, {0.30, 0.15, 2.0, 2.6}};
    // Both bounds are strict. On failure the message prints the spacing and covering so the
    // failing case can be identified.
    for (const Case& c : cases) {
        double kH = ComputeRow(pex16(), c.spacing, c.covering, limits).row.kH;
        EXPECT_GT(kH, c.low) << c.spacing << " " << c.covering;
        EXPECT_LT(kH, c.high) << c.spacing << " " << c.covering;
    }
}

TEST(HeatOutputModel, LimitCurveEdges) {
    struct Case {
        const char* what;
        double spacing, screed, conductivity, bG, nG;
    };
    // Ratios s_u/T for these cases are 0.045/0.15 = 0.3, 0.08/0.10 = 0.8, 0.085/0.20 = 0.425 and
    // 0.05/0.375 = 0.133. The 1e-9 tolerance means that between columns the expected values are
    // linear interpolations.
    const Case cases[] = {
        {"grid point of table D/E", 0.15, 0.045, 1.2, 76.3, 0.076},
        {"s_u/T >= 0.75 gives 100 and 0", 0.10, 0.080, 0.5, 100, 0},
        {"table F between columns 0.4 and 0.45", 0.20, 0.085, 0.5, 86.35, 0.0405},
        {"s_u/T below 0.173 keeps table F's first column", 0.375, 0.050, 0.5, 27.5, 0.32},
        {"table E has its own rows (0.2625)", 0.2625, 0.0, 1.0, (25.6 + 15.7) / 2, 0.198},
    };
    for (const Case& c : cases) {
        LimitCurve curve = limitCurve(c.spacing, c.screed, c.conductivity);
        EXPECT_NEAR(curve.bG, c.bG, 1e-9) << c.what;
        EXPECT_NEAR(curve.nG, c.nG, 1e-9) << c.what;
    }
}

TEST(HeatOutputModel, ThickScreedAddsItsExtraLayer) {
    TFMax limits = relativeLimits();
    // s_u 0.120 at T 0.15: s_u* is 0.100, so 0.020/λ_E is added to 1/K_H.
    SystemInputs thick = pex16(0.120);
    DetailedRow row = ComputeRow(thick, 0.15, 0.0, limits);
    // Rebuilds K_H from the row's own factors without the extra layer. The screed excess is 0.120
    // − 0.100 = 0.020 m, so its resistance 0.020/1.2 must add to 1/K_H.
    double withoutExtra = row.pipeFactor * row.surfaceFactor * row.spacing.power * row.covering.power *
                          row.diameter.power;
    EXPECT_NEAR(1 / row.row.kH, 1 / withoutExtra + 0.020 / 1.2, 1e-12);
    // At T 0.30 s_u* is 0.150: no extra layer.
    DetailedRow wide = ComputeRow(thick, 0.30, 0.0, limits);
    EXPECT_NEAR(wide.row.kH, wide.pipeFactor * wide.surfaceFactor * wide.spacing.power * wide.covering.power *
                                 wide.diameter.power,
                1e-12);
}

TEST(HeatOutputModel, StudsRaiseTheScreedConductivity) {
    SystemInputs in = pex16();
    in.screedConductivity = 0; // missing in the catalog: 1.2
    // A screed conductivity of zero is replaced by 1.2.
    EXPECT_DOUBLE_EQ(effectiveScreedConductivity(in), 1.2);
    in.studHeight = 0.020;
    in.studShare = 0.5;
    in.studConductivity = 0.035;
    in.screedBelowPipe = 0.004;
    // c = 0.5·0.020/(0.045 + 0.016 + 0.004) = 0.153846
    EXPECT_NEAR(effectiveScreedConductivity(in), (1 - 0.153846) * 1.2 + 0.153846 * 0.035, 1e-6);
}

TEST(SystemTable, SpacingsFromThirtyToFiveHundred) {
    TFMax limits = relativeLimits();
    SystemInputs in = pex16();
    in.panelPitch = 10;
    SystemRowStore store;
    BuildSystemTable(in, limits, store);
    // Spacings 30, 40, …, 500 in steps of 10 make 48 values, each with four covering resistances.
    // Coverings vary fastest: rows[1] is spacing 30 with the second covering, 0.05.
    ASSERT_EQ(store.rowCount(), 48 * 4); // 30, 40, …, 500
    EXPECT_EQ(store.rows.front().spacing, 30);
    EXPECT_EQ(store.rows.back().spacing, 500);
    EXPECT_EQ(store.rows[1].coveringResistance, 0.05);
    EXPECT_EQ(store.rows.back().tableNumber, 1);

    // This second build adds no rows, so the store still holds 192. tableCounter still reaches 2,
    // so a build counts its table even when it is empty.
    in.panelPitch = 0; // no spacing at all: an empty table, not an endless loop
    BuildSystemTable(in, limits, store);
    EXPECT_EQ(store.rowCount(), 48 * 4);
    EXPECT_EQ(store.tableCounter, 2);
}

TEST(SystemTable, SpacingsBeyondTheAxisAreScaled) {
    TFMax limits = relativeLimits();
    SystemInputs in = pex16();
    in.panelPitch = 100;
    SystemRowStore store;
    BuildSystemTable(in, limits, store);
    ASSERT_EQ(store.rowCount(), 5 * 4);
    // Rows are ordered by spacing, then by covering. Index 3·4 is therefore spacing 400 with the
    // first covering, 0.0.
    const SystemRow& at400 = store.rows[3 * 4];
    ASSERT_EQ(at400.spacing, 400);
    SystemRow at375 = ComputeRow(in, 0.375, 0.0, limits).row;
    // Past 375 mm the row is the 375 mm row scaled by 375/400 = 0.9375. The same factor applies to
    // K_H, to q_G and to the perimeter Δθ.
    EXPECT_NEAR(at400.kH, at375.kH * 375 / 400, 1e-12);
    EXPECT_NEAR(at400.qGOccupied, at375.qGOccupied * 375 / 400, 1e-12);
    EXPECT_NEAR(at400.deltaThetaGPerimeter, at375.deltaThetaGPerimeter * 375 / 400, 1e-12);
    EXPECT_EQ(store.rows.back().spacing, 500);
}

TEST(HeatOutputModel, NoOutputWhenTheFloorLimitIsNotAboveTheRoom) {
    TFMax limits = relativeLimits();
    for (double room : {29.0, 31.0}) {
        // With a 29 °C floor limit and rooms at 29 and 31 °C, the occupied zone has no positive
        // temperature rise, so q_G and Δθ are 0. The perimeter limit stays above both rooms.
        limits.SetAbsoluteLimits(room); // 29 °C floor limit
        SystemRow row = ComputeRow(pex16(), 0.15, 0.0, limits).row;
        EXPECT_EQ(row.qGOccupied, 0) << room;
        EXPECT_EQ(row.deltaThetaGOccupied, 0) << room;
        EXPECT_GT(row.qGPerimeter, 0) << room; // 35 °C at the border
    }
}
