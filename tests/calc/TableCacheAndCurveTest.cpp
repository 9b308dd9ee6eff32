/*
 * Tests the cache that builds each room's system table into one shared row store, and the room
 * curve drawn from that store. Rooms with the same key share an entry, while a thicker screed, or
 * in mode 2 a different rise, starts a new entry whose rows follow the earlier ones. A failed
 * catalog lookup marks the room with an error and adds nothing to the cache. The curve tests check
 * the k_H correction for the room's covering resistance and the allowed flags taken from the
 * firm's spacing rules.
 */
#include "CalcFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumivara;
using namespace lumivara::test;

TEST(TableCache, KeyAndSharing) {
    CalcBench bench;
    SizingRoom living = calcRoom(20, 0, 1500);
    SizingRoom warm = calcRoom(20, 0, 1500);
    bench.limits.SetRoomLimits(20, false);
    auto first = bench.cache.FindOrBuildTable(living, bench.catalog, bench.limits);
    bench.limits.current().deltaTOccupied = 7.5; // another rise in mode 1 still shares the table
    auto second = bench.cache.FindOrBuildTable(warm, bench.catalog, bench.limits);
    // Both lookups land on the first entry, and the second room gets the same panel and pipe
    // indices.
    EXPECT_EQ(first.entry, 1);
    EXPECT_EQ(second.entry, 1);
    EXPECT_EQ(warm.panelIndex, 1);
    EXPECT_EQ(warm.pipeIndex, 1);
    // Ten spacings with four covering resistances each make the 40 rows of the one table.
    EXPECT_EQ(bench.cache.store().rowCount(), 10 * 4); // 50 … 500 mm

    SizingRoom thick = calcRoom(20, 0, 1500);
    // The screed thickness is part of the key, so a second table is built.
    thick.input.spes_massetto = 60;
    EXPECT_EQ(bench.cache.FindOrBuildTable(thick, bench.catalog, bench.limits).entry, 2);

    bench.limits.SetRoomLimits(22, false); // mode 2: the rise is part of the key
    SizingRoom upstairs = calcRoom(20, 0, 1500);
    upstairs.input.Temper_Ambiente = 22;
    EXPECT_EQ(bench.cache.FindOrBuildTable(upstairs, bench.catalog, bench.limits).entry, 3);
    // Rows are numbered from 1 across the whole store: entries 1 and 2 hold rows 1 to 80, so entry
    // 3 holds 81 to 120.
    EXPECT_EQ(bench.cache.entry(3).firstRow, 81);
    EXPECT_EQ(bench.cache.entry(3).lastRow, 120);
    EXPECT_EQ(bench.cache.store().tableCounter, 3);

    bench.cache.clear();
    EXPECT_EQ(bench.cache.entryCount(), 0);
    EXPECT_EQ(bench.cache.store().rowCount(), 0);
}

// Each case spoils one record the room needs; the lookup then returns entry 0 with that failure,
// sets the room's error text and adds no entry.
TEST(TableCache, MissingCatalogRecords) {
    struct Case {
        const char* what;
        void (*spoil)(InMemoryCatalog&);
        TableFailure failure;
    };
    const Case cases[] = {
        {"system", [](InMemoryCatalog& c) { c.systems[0].CodPav = "OTHER"; }, TableFailure::SystemNotFound},
        {"panel", [](InMemoryCatalog& c) { c.panels[0].cod_calcolo = "OTHER"; }, TableFailure::PanelNotFound},
        {"pipe", [](InMemoryCatalog& c) { c.pipes[0].cod_calcolo = "OTHER"; }, TableFailure::PipeNotFound},
    };
    for (const Case& c : cases) {
        CalcBench bench;
        c.spoil(bench.catalog);
        SizingRoom room = calcRoom(20, 0, 1500);
        auto lookup = bench.cache.FindOrBuildTable(room, bench.catalog, bench.limits);
        EXPECT_EQ(lookup.entry, 0) << c.what;
        EXPECT_EQ(lookup.failure, c.failure) << c.what;
        EXPECT_EQ(room.errorText, "ERROREMAXIM") << c.what;
        EXPECT_EQ(bench.cache.entryCount(), 0) << c.what;
    }
}

TEST(RoomCurve, NearestCoveringResistance) {
    struct Case {
        double rlambda;
        double tableResistance;
        bool corrected;
    };
    // R_λ 0.07 and 0.075 use the 0.05 rows with a correction, 0.055 uses them unchanged, and 0.10
    // matches its own rows.
    const Case cases[] = {{0.07, 0.05, true}, {0.055, 0.05, false}, {0.075, 0.05, true}, {0.10, 0.10, false}};
    for (const Case& c : cases) {
        CalcBench bench;
        SizingRoom room = calcRoom(20, 0, 1500);
        room.input.rlambda = c.rlambda;
        ASSERT_TRUE(bench.prepare(room));
        const SystemRowStore& store = bench.cache.store();
        const SystemRow* source = nullptr;
        for (const SystemRow& r : store.rows)
            if (r.spacing == 150 && r.coveringResistance == c.tableResistance)
                source = &r;
        ASSERT_NE(source, nullptr);
        ASSERT_EQ(bench.sheet.rowCount(), 10) << c.rlambda; // 50 … 500 mm, one resistance each
        const RoomCurveRow& row = bench.sheet.row(3);
        ASSERT_EQ(row.spacing, 150);
        // The correction adds the extra resistance in series: for R_λ 0.07 on a row with k_H 5,
        // 1/(0.02 + 0.2) = 4.55.
        double expected = c.corrected ? 1 / ((c.rlambda - c.tableResistance) + 1 / source->kH) : source->kH;
        EXPECT_NEAR(row.kH, expected, 1e-12) << c.rlambda;
        // Each zone is one consistent point of the curve.
        EXPECT_NEAR(row.qGOccupied, row.kH * row.deltaThetaGOccupied, 1e-9) << c.rlambda;
        EXPECT_LE(row.qGOccupied, source->qGOccupied + 1e-9) << c.rlambda;
    }
}

TEST(RoomCurve, FlagsFromTheFirmsRules) {
    CalcBench bench;
    TabTeoPra& rule150 = bench.catalog.spacingRules[2];
    rule150.res_prg = false;       // the program may not choose 150 in the occupied zone
    rule150.aumento_emissione = 1.1;
    bench.catalog.spacingRules[3].marg_manuale = false; // nor may the user fix 200 at the border
    TabTeoPra foreign = bench.catalog.spacingRules[0];
    foreign.Ditta = "OTHER";
    foreign.Pas = 350;
    bench.catalog.spacingRules.push_back(foreign); // another firm's rule allows nothing here

    SizingRoom room = calcRoom(20, 5, 1500);
    room.input.FxMarPasso = 100;
    ASSERT_TRUE(bench.prepare(room));
    ASSERT_EQ(bench.sheet.rowCount(), 10);
    EXPECT_FALSE(bench.sheet.row(3).allowedOccupied);
    EXPECT_TRUE(bench.sheet.row(3).allowedPerimeter);
    EXPECT_FALSE(bench.sheet.row(4).allowedPerimeter); // manual flag, since the border spacing is fixed
    EXPECT_FALSE(bench.sheet.row(7).allowedOccupied);  // 350: no rule of the system's firm
    const SystemRow& source = bench.cache.store().rows[2 * 4 + 2]; // 150 mm, R_λ 0.10
    // aumento_emissione scales the 150 mm row's k_H by 1.1.
    EXPECT_NEAR(bench.sheet.row(3).kH, source.kH * 1.1, 1e-12);

    // For the supply-temperature choice: program flags, and a light covering
    // counts as the project's design covering.
    bench.sheet.environment.designCoveringResistance = 0.15;
    room.input.rlambda = 0.05;
    ASSERT_TRUE(bench.prepare(room, false));
    // The room's R_λ 0.05 is below the design covering, so the curve is drawn at 0.15.
    EXPECT_EQ(bench.sheet.curveCoveringResistance, 0.15);
    EXPECT_TRUE(bench.sheet.row(4).allowedPerimeter);
}
