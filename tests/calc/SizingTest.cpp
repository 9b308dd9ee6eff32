/*
 * Unit tests of room sizing and the formulas it rests on. CalcBench holds a catalog, floor limits
 * and an OBJrette sheet; calcRoom builds a room from its area, its perimeter area and its demand
 * in W; bench.size sizes it and the tests read RoomResults and the sheet's fields. Some tests call
 * the sheet's steps directly after bench.prepare (EvaluatePair, ComputeGroup) to pin one branch.
 * Others check free functions on their own: the friction factor, pair grading and choice, the
 * floor temperature and a room's covering resistance and supply temperature.
 */
#include "CalcFixture.h"

#include "calc/DesignParameters.h"
#include "calc/FrictionFactor.h"
#include "calc/PairGrading.h"
#include "calc/ResultCodes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumivara;
using namespace lumivara::test;

TEST(Sizing, FortySquareMetreRoomGetsSignableCircuits) {
    struct Case {
        double demand, supply;
        int spacing, circuits;
    };
    // 40 m² under a 0.10 covering: 40 W/m² at 35 °C, 60 W/m² at 40 °C, 70 W/m² at 45 °C.
    const Case cases[] = {{1600, 35, 200, 3}, {2400, 40, 150, 4}, {2800, 45, 150, 3}};
    for (const Case& c : cases) {
        CalcBench bench;
        bench.sheet.environment.design.supplyTemperature = c.supply;
        SizingRoom room = calcRoom(40, 0, c.demand);
        bench.size(room);
        const RoomResults& r = room.results;
        EXPECT_EQ(r.resultCode, kResultOk) << c.demand;
        EXPECT_EQ(r.occupiedSpacing, c.spacing) << c.demand;
        EXPECT_EQ(r.circuits, c.circuits) << c.demand;
        EXPECT_EQ(r.perimeterCircuits, 0) << c.demand;
        // 40 m² at the spacing with the 1.1 practical factor, shared by the circuits.
        EXPECT_NEAR(r.meanCircuitLength, 40 * 1000 * 1.1 / c.spacing / c.circuits, 1e-9) << c.demand;
        EXPECT_LE(r.meanCircuitLength, 100);
        EXPECT_LE(r.pressureDrop, 25);
        EXPECT_GE(r.sigma, 3 - 1e-9);
        EXPECT_LE(r.sigma, 8 + 1e-9);
        // The chosen mean water temperature difference delivers at least the demand.
        const RoomCurveRow& row = bench.sheet.row(c.spacing / 50);
        // Output is kH times the mean water temperature difference times the 40 m² area, with 0.1
        // W of tolerance on the demand.
        EXPECT_GE(row.kH * r.deltaThetaHOccupied * 40, c.demand - 0.1) << c.demand;
        EXPECT_GT(r.floorTemperature, 20);
        EXPECT_LT(r.floorTemperature, 29);
    }
}

TEST(Sizing, TooLowSupplyIsAPowerShortfall) {
    CalcBench bench;
    bench.sheet.environment.design.supplyTemperature = 35;
    // 4000 W over 40 m² is 100 W/m², well above the 40 W/m² a 35 °C supply gives at the 200 mm
    // spacing.
    SizingRoom room = calcRoom(40, 0, 4000);
    bench.size(room);
    EXPECT_EQ(room.results.resultCode, kResultPowerShortfall);
    EXPECT_EQ(room.results.occupiedSpacing, 50); // the densest spacing comes nearest
}

TEST(Sizing, FixedSpacings) {
    struct Case {
        int fixedOccupied, fixedPerimeter;
        int occupiedLow, occupiedHigh, perimeterLow, perimeterHigh;
    };
    // A zero in either fixed field leaves that zone's spacing free within the bounds given by the
    // other.
    const Case cases[] = {
        {150, 0, 150, 150, 50, 150},   // only row 150 in the occupied zone, the border up to it
        {0, 100, 100, 500, 100, 100},  // the occupied zone from the fixed border spacing on
        {100, 200, 100, 100, 100, 100}, // a border wider than the occupied zone takes the occupied row
    };
    for (const Case& c : cases) {
        CalcBench bench;
        SizingRoom room = calcRoom(40, 10, 3600);
        room.input.circ_separati = true;
        room.input.FxResPasso = c.fixedOccupied;
        room.input.FxMarPasso = c.fixedPerimeter;
        bench.size(room);
        const RoomResults& r = room.results;
        EXPECT_GT(r.circuits, 0) << c.fixedOccupied << "/" << c.fixedPerimeter;
        EXPECT_GE(r.occupiedSpacing, c.occupiedLow) << c.fixedOccupied << "/" << c.fixedPerimeter;
        EXPECT_LE(r.occupiedSpacing, c.occupiedHigh) << c.fixedOccupied << "/" << c.fixedPerimeter;
        EXPECT_GE(r.perimeterSpacing, c.perimeterLow) << c.fixedOccupied << "/" << c.fixedPerimeter;
        EXPECT_LE(r.perimeterSpacing, c.perimeterHigh) << c.fixedOccupied << "/" << c.fixedPerimeter;
    }
}

TEST(Sizing, PerimeterFlagsFollowTheOccupiedOnesWithoutAPerimeterZone) {
    // An edition that checks the perimeter flag even for equal spacings.
    for (bool withPerimeter : {false, true}) {
        CalcBench bench;
        bench.sheet.environment.edition = "BRUNAX";
        // With marg_prg cleared on every spacing rule, a room with a perimeter zone finds no pair
        // and stays unsized, while one without a perimeter zone sizes normally.
        for (TabTeoPra& rule : bench.catalog.spacingRules)
            rule.marg_prg = false;
        SizingRoom room = calcRoom(20, withPerimeter ? 5 : 0, 1000);
        bench.size(room);
        if (withPerimeter) {
            EXPECT_EQ(room.results.resultCode, kResultUnsized);
        } else {
            EXPECT_EQ(room.results.resultCode, kResultOk);
            EXPECT_EQ(room.results.perimeterSpacing, 0);
        }
    }
}

TEST(Sizing, NoDemandNeedsNoCircuit) {
    CalcBench bench;
    bench.sheet.environment.projectCalculation = false;
    SizingRoom room = calcRoom(20, 0, 0);
    room.results.note = "old";
    bench.size(room);
    EXPECT_EQ(room.results.circuits, 0);
    // Even with nothing to size, the smallest spacing is reported as the densest row, 50 mm.
    EXPECT_EQ(room.results.smallestSpacing, 50);
    EXPECT_EQ(bench.sheet.results.resultCode, kResultNotNeeded);
    EXPECT_EQ(bench.sheet.results.note, "Circuito Non necessario");
}

TEST(Sizing, MostlyPerimeterRoomsUseThePerimeterDrop) {
    CalcBench bench;
    // 19.2 of the 20 m² is perimeter, the 96 % that makes the mixed group take the perimeter drop.
    SizingRoom room = calcRoom(20, 19.2, 1600); // perimeter 96 % of the panelled area
    ASSERT_TRUE(bench.prepare(room));
    bench.sheet.candidate.supplyToRoom = 20;
    bench.sheet.EvaluatePair(3, 2, 18, 14, 80);
    bench.sheet.candidate.deltaThetaHOccupied = 15;
    bench.sheet.candidate.deltaThetaHPerimeter = 17;
    // Mixed mode uses the perimeter's Δθ_H of 17 for sigmaOccupied, while Occupied mode below uses
    // the occupied zone's 15.
    bench.sheet.ComputeGroup(GroupMode::Mixed, 1);
    EXPECT_DOUBLE_EQ(bench.sheet.sigmaOccupied, bench.sheet.Sigma(17));
    bench.sheet.ComputeGroup(GroupMode::Occupied, 1);
    EXPECT_DOUBLE_EQ(bench.sheet.sigmaOccupied, bench.sheet.Sigma(15));
}

TEST(Sizing, PerimeterGetsItsOwnTemperatureWhenTheOccupiedZoneIsCapped) {
    CalcBench bench;
    SizingRoom room = calcRoom(20, 19.2, 2400); // 120 W/m²: far above the occupied limit
    ASSERT_TRUE(bench.prepare(room));
    const double qG = bench.sheet.row(2).qGOccupied;
    // The occupied flux is capped at row 2's qGOccupied, so the rest of the 120 W/m² is carried by
    // a higher perimeter difference, which still stays at or below the 35 passed here.
    bench.sheet.EvaluatePair(2, 2, 35, 10, 120);
    EXPECT_NEAR(bench.sheet.qOccupied, qG, 1e-9);
    EXPECT_NEAR(bench.sheet.candidate.deltaThetaHOccupied, qG / bench.sheet.row(2).kH, 1e-9);
    EXPECT_GT(bench.sheet.candidate.deltaThetaHPerimeter, bench.sheet.candidate.deltaThetaHOccupied);
    EXPECT_LE(bench.sheet.candidate.deltaThetaHPerimeter, 35);
}

TEST(WaterTemperatures, DropAndMeanDifference) {
    OBJrette sheet;
    sheet.candidate.supplyToRoom = 20;
    // With supply 20 above room, a drop of 5 gives 20 − 5/2 = 17.5, and 5/17.5 ≈ 0.29 is under the
    // 0.5 bound.
    EXPECT_DOUBLE_EQ(sheet.DeltaThetaH(5), 17.5);          // arithmetic mean while σ/Δθ_H ≤ 0.5
    EXPECT_NEAR(sheet.DeltaThetaH(12), 13.083, 1e-3);      // logarithmic mean beyond
    // Sigma inverts DeltaThetaH to 1e-9 across both branches, from a drop of 2 up to 16.
    for (double sigma : {2.0, 5.0, 9.0, 12.0, 16.0})
        EXPECT_NEAR(sheet.Sigma(sheet.DeltaThetaH(sigma)), sigma, 1e-9) << sigma;
    // A drop larger than the supply-to-room difference is first reduced to about 0.928·Δθ_V.
    EXPECT_DOUBLE_EQ(sheet.DeltaThetaH(30), sheet.DeltaThetaH(20 * (std::sqrt(191.99) - 12) / 2));
    EXPECT_NEAR((std::sqrt(191.99) - 12) / 2, 0.928, 1e-3);
    EXPECT_DOUBLE_EQ(sheet.Sigma(1), sheet.Sigma(2)); // Δθ_H below 2 counts as 2
}

TEST(FrictionFactor, LaminarAndColebrook) {
    // Below the laminar bound the factor is 64/Re: 64/1500 ≈ 0.0427, 64/2000 = 0.032, and even Re
    // 0.05 gives 640 with no lower clamp.
    EXPECT_DOUBLE_EQ(FrictionFactor(1500, 0, 0.012), 64.0 / 1500);
    EXPECT_DOUBLE_EQ(FrictionFactor(2000, 0, 0.012), 0.032);
    EXPECT_DOUBLE_EQ(FrictionFactor(0.05, 0, 0.012), 640);
    EXPECT_NEAR(FrictionFactor(1e5, 0, 0.012), 0.017990, 1e-5);           // smooth pipe
    EXPECT_NEAR(FrictionFactor(1e4, 0.000007, 0.012), 0.031769, 1e-5);    // 7 µm in 12 mm
    double f = FrictionFactor(5e4, 0.0001, 0.012);
    // Residual of the Colebrook–White equation for the returned f, with 0.1 mm roughness in a 12
    // mm bore.
    double residual = -2 * std::log10(2.51 / (5e4 * std::sqrt(f)) + 0.0001 / (3.7 * 0.012)) - 1 / std::sqrt(f);
    EXPECT_LT(std::fabs(residual), 1e-3);
}

TEST(PairGrading, ThresholdsOfTheResultCode) {
    DesignParameters design = calcDesign(); // 100 m, 25 kPa
    struct Case {
        const char* what;
        PairFigures figures;
        int code;
    };
    // As the case names show, the fields are the balance in W, the length in m, the pressure drop,
    // the flux and its limit, graded against the design's 100 m and 25 kPa.
    const Case cases[] = {
        {"short of 0.05 W is no shortfall", {-0.05, 80, 10, 60, 70}, kResultOk},
        {"short of 0.2 W is", {-0.2, 80, 10, 60, 70}, kResultPowerShortfall},
        {"flux 4 W/m² over its limit passes", {0, 80, 10, 74, 70}, kResultOk},
        {"flux 6 W/m² over is flagged", {0, 80, 10, 76, 70}, kResultPressureDrop},
        {"pressure drop over", {0, 80, 25.2, 60, 70}, kResultPressureDrop},
        {"length replaces a shortfall", {-5, 101, 10, 60, 70}, kResultLength},
        {"shortfall hides the pressure drop", {-5, 80, 30, 60, 70}, kResultPowerShortfall},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gradePair(c.figures, design), c.code) << c.what;
}

TEST(PairGrading, ChoiceOfTheBest) {
    auto pair = [](int code, int circuits, double length, double balance, double sigma) {
        PairResult r;
        r.code = code;
        r.circuits = circuits;
        r.totalLength = length;
        r.pair.balance = balance;
        r.sigma = sigma;
        return r;
    };
    const double sigmaMax = 8;
    EXPECT_TRUE(isBetterPair(pair(0, 3, 300, 0, 5), PairResult{}, sigmaMax)); // anything beats "unsized"
    // A lower code wins even with more circuits; with equal codes fewer circuits win, then the
    // shorter total length.
    EXPECT_TRUE(isBetterPair(pair(0, 4, 300, 0, 5), pair(1, 2, 200, 0, 5), sigmaMax));
    EXPECT_TRUE(isBetterPair(pair(0, 2, 300, 0, 5), pair(0, 3, 200, 0, 5), sigmaMax));
    EXPECT_TRUE(isBetterPair(pair(0, 3, 250, 0, 5), pair(0, 3, 260, 0, 5), sigmaMax));
    EXPECT_FALSE(isBetterPair(pair(0, 3, 260, 0, 5), pair(0, 3, 260, 0, 5), sigmaMax)); // a tie keeps the first
    // While the best falls short, the higher balance wins whatever the circuits.
    EXPECT_TRUE(isBetterPair(pair(5, 6, 600, -50, 3), pair(5, 2, 200, -80, 3), sigmaMax));
    EXPECT_FALSE(isBetterPair(pair(5, 1, 100, -90, 3), pair(5, 2, 200, -80, 3), sigmaMax));
    // A drop past σ_max + 0.04 does not displace a best with a lower drop.
    EXPECT_FALSE(isBetterPair(pair(0, 2, 200, 0, 8.05), pair(0, 3, 300, 0, 6), sigmaMax));
    EXPECT_TRUE(isBetterPair(pair(0, 2, 200, 0, 8.03), pair(0, 3, 300, 0, 6), sigmaMax));
}

TEST(Sizing, FloorTemperatureOfAZone) {
    CalcBench bench;
    bench.sheet.roomTemperature = 20;
    bench.limits.current().mode = 1;
    // Mode 1 scales the flux by cap/q_G before the EN 1264 surface relation.
    EXPECT_NEAR(bench.sheet.FloorTemperature(80, 100, 60), 20 + std::pow(75 / 8.92, 1 / 1.1), 1e-12);
    EXPECT_NEAR(bench.sheet.FloorTemperature(4, 100, 60), 20 + std::pow(60 / 8.92, 1 / 1.1), 1e-12);
    // 1.0·100/80 = 1.25 W/m², under the threshold of 2, so the function returns 0 instead of a
    // temperature.
    EXPECT_EQ(bench.sheet.FloorTemperature(80, 100, 1.0), 0); // 1.25 W/m² rounds below 2
    bench.limits.current().mode = 2;
    // In mode 2 the same flux of 60 is used unscaled even with a cap of 175.
    EXPECT_NEAR(bench.sheet.FloorTemperature(80, 175, 60), 20 + std::pow(60 / 8.92, 1 / 1.1), 1e-12);
}

TEST(Sizing, CoveringResistanceOfARoomPreparedForAChange) {
    struct Case {
        const char* what;
        bool projectCalculation, prepared, bathroom;
        double category, expected;
    };
    // As the cases show, a prepared room takes the heavier of its own and the category resistance,
    // falls back to the design 0.12 when the category is 0, and a prepared bathroom gets none;
    // outside the project calculation the room keeps its own 0.05.
    const Case cases[] = {
        {"own covering", true, false, false, 0, 0.05},
        {"prepared, no category: design covering", true, true, false, 0, 0.12},
        {"prepared, lighter category: own covering", true, true, false, 0.03, 0.05},
        {"prepared, heavier category", true, true, false, 0.15, 0.15},
        {"prepared bathroom: bare", true, true, true, 0.15, 0},
        {"outside the project calculation", false, true, false, 0.15, 0.05},
    };
    for (const Case& c : cases) {
        OBJrette sheet;
        sheet.environment.projectCalculation = c.projectCalculation;
        sheet.environment.designCoveringResistance = 0.12;
        sheet.environment.categoryResistance = c.category;
        SizingRoom room = calcRoom(20, 0, 1000);
        room.input.rlambda = 0.05;
        room.input.cambia_rivestimento = c.prepared;
        room.input.wc = c.bathroom;
        sheet.LoadRoomIntoSheet(room);
        EXPECT_DOUBLE_EQ(sheet.coveringResistance, c.expected) << c.what;
    }
}

TEST(Sizing, SupplyTemperatureOfARoom) {
    struct Case {
        const char* what;
        double design;
        SupplyTemperatureSources sources;
        double expected;
    };
    // The sources are the room's manifold temperature, the forced project temperature and the
    // manifolds of the first circuit, read in that order by the cases.
    const Case cases[] = {
        {"design temperature", 45, {}, 45},
        {"an unset design temperature is 42", 0, {}, 42},
        {"the room's manifold above 20", 45, {38, 0, {}}, 38},
        {"a manifold of 20 does not count", 45, {20, 0, {}}, 45},
        {"the forced project temperature wins", 45, {38, 40, {35}}, 40},
        {"else the lowest manifold of the first circuit", 45, {38, 0, {41, 36}}, 36},
    };
    for (const Case& c : cases) {
        GeneralDesignData general;
        general.Temp_progetto = c.design;
        EXPECT_EQ(roomSupplyTemperature(general, c.sources), c.expected) << c.what;
    }
}

TEST(Sizing, SystemWithoutScreedConductivityStillGetsFlows) {
    CalcBench bench;
    bench.catalog.systems[0].LambdaE = 0; // the model and the flow both take 1.2
    SizingRoom room = calcRoom(40, 0, 2400);
    bench.size(room);
    EXPECT_EQ(room.results.resultCode, kResultOk);
    EXPECT_TRUE(std::isfinite(bench.sheet.flowWithLosses));
    // Heat losses add to the flow, so the flow with losses must stay finite and exceed the one
    // without.
    EXPECT_GT(bench.sheet.flowWithLosses, bench.sheet.flowWithout);
    EXPECT_LT(room.results.pressureDrop, 25);
}

TEST(Sizing, CountStopsAtHalfTheWarningLengthOrAThousandCircuits) {
    struct Case {
        int warningLength;
        int circuits;
    };
    // 10 m² at the widest allowed spacing, 300 mm: 10·1000·1.1/300 = 36.7 m of field pipe.
    const Case cases[] = {{10, 8}, {0, 1001}};
    for (const Case& c : cases) {
        CalcBench bench;
        bench.catalog.firm.min_lung_circuito_avverti = c.warningLength;
        bench.sheet.environment.design.maxPressureDrop = -1; // never met: only the length stops the count
        bench.sheet.environment.design.supplyTemperature = 45;
        SizingRoom room = calcRoom(10, 0, 300);
        room.input.FxResPasso = 300;
        bench.size(room);
        EXPECT_EQ(room.results.circuits, c.circuits) << c.warningLength;
        // The unmet pressure-drop limit leaves every count failing, so the result stays a
        // pressure-drop code whatever the count.
        EXPECT_EQ(room.results.resultCode, kResultPressureDrop) << c.warningLength;
    }
}
