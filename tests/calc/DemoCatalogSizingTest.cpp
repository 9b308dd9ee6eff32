#include "CalcFixture.h"
#include "data/CatalogFixture.h"

#include "calc/ResultCodes.h"
#include "calc/YieldsTable.h"

#include <gtest/gtest.h>

using namespace lumivara;
using namespace lumivara::test;

namespace {

// The demo catalog as a project open loads it.
InMemoryCatalog demoCatalog() {
    CatalogFixture fixture;
    fixture.attachAndLoad();
    return catalog();
}

} // namespace

// System B30P16C: PE-Xa 16×2 (λ_R 0.35) in 45 mm of cement screed (λ 1.2) on a
// studded panel (λ_B 0.035, h_B 20 mm, 25 % of the layer, h_M 0), room at 22 °C
// (mode 1 above the 20 °C threshold: ΔT 9 K occupied, 15 K perimeter).
//   studs: c = 0.25·0.020/(0.045 + 0.016 + 0) = 0.081967
//          λ_E = (1 − c)·1.2 + c·0.035 = 1.101639 + 0.002869 = 1.104508
//   T 0.15, R_λ 0: a_B = (1/10.8 + 0.045)/(0.045/1.104508 + 1/10.8) = 0.137593/0.133335 = 1.031934
//          pipe term 0 → B = 6.7; K_H = 6.7·1.031934·1.23^−1·1.04^−1 = 5.4049
//   s_u/λ_E = 0.040742, between columns 0.0375 and 0.0452 (fraction 0.42105):
//          B_G = 76.3 + 0.42105·(82.7 − 76.3) = 78.995; n_G = 0.076 − 0.42105·0.021 = 0.067158
//          Δθ_H,G = 8.92·9^1.1/K_H = 100.007/5.4049 = 18.503; q_G = 78.995·18.503^0.067158 = 96.10,
//          under the cap of 100
TEST(DemoCatalog, HandCheckedRowOfTheStuddedPanel) {
    InMemoryCatalog demo = demoCatalog();
    TFMax limits;
    limits.LoadLimits(demo.firm, false);
    limits.SetRoomLimits(22, false);
    ASSERT_EQ(limits.current().mode, 1);
    SystemRecords records = findSystemRecords(demo, "b30p16c");
    ASSERT_EQ(records.failure, TableFailure::None);
    SystemInputs inputs = systemInputs(records, 45);
    EXPECT_NEAR(effectiveScreedConductivity(inputs), 1.104508, 1e-6);
    inputs.screedConductivity = effectiveScreedConductivity(inputs);
    SystemRow row = ComputeRow(inputs, 0.15, 0.0, limits).row;
    EXPECT_NEAR(row.kH, 5.4049, 1e-4);
    EXPECT_NEAR(row.deltaThetaGOccupied, 18.503, 1e-3);
    EXPECT_NEAR(row.qGOccupied, 96.10, 0.01);
}

TEST(DemoCatalog, LivingRoomOfFortySquareMetres) {
    CalcBench bench;
    bench.catalog = demoCatalog();
    bench.limits.LoadLimits(bench.catalog.firm, false);
    bench.sheet.environment.design.supplyTemperature = 40;
    SizingRoom room = calcRoom(40, 6, 2600); // 65 W/m², a 6 m² strip along the glazing
    room.input.TipoPav = "B30P16C";
    room.input.Temper_Ambiente = 20;
    room.input.TSot = 12;                    // unheated space below
    room.input.circ_separati = true;
    bench.size(room);
    const RoomResults& r = room.results;
    EXPECT_EQ(r.resultCode, kResultOk);
    EXPECT_GE(r.occupiedSpacing, 100);       // the program chooses 100-300 in the occupied zone
    EXPECT_LE(r.perimeterSpacing, 150);      // and 50-150 at the border
    EXPECT_LE(r.perimeterSpacing, r.occupiedSpacing);
    EXPECT_GE(r.circuits, 2);
    EXPECT_LE(r.meanCircuitLength, 100);
    EXPECT_LE(r.pressureDrop, 25);
    EXPECT_GT(r.floorTemperature, 24);
    EXPECT_LE(r.floorTemperature, 29 + 1e-9);
    EXPECT_GT(bench.sheet.flowWithLosses, bench.sheet.flowWithout); // heat lost downward needs more flow
}
