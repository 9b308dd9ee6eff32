// Cost of building one system table and of sizing one 40 m² room with free
// spacings: the project is recalculated after every edit.
#include "calc/CalcFixture.h"
#include "calc/SystemTable.h"

#include <benchmark/benchmark.h>

using namespace lumivara;
using namespace lumivara::test;

// A fresh store in each iteration times the whole table build; the argument replaces Pas of the
// first catalogue panel, and the runs use 50 and 10.
static void BM_BuildSystemTable(benchmark::State& state) {
    InMemoryCatalog catalog = calcCatalog();
    catalog.panels[0].Pas = static_cast<int>(state.range(0));
    TFMax limits;
    limits.LoadLimits(catalog.firm, false);
    limits.SetRoomLimits(20, false);
    SystemInputs inputs = systemInputs(findSystemRecords(catalog, "SYS16"), 45);
    for (auto _ : state) {
        SystemRowStore store;
        BuildSystemTable(inputs, limits, store);
        benchmark::DoNotOptimize(store.rows.data());
    }
}
BENCHMARK(BM_BuildSystemTable)->Arg(50)->Arg(10);

static void BM_SizeRoom(benchmark::State& state) {
    CalcBench bench;
    bench.catalog.panels[0].Pas = static_cast<int>(state.range(0));
    // The rules become 46 allowing ones, from 50 to 500 in steps of 10: (500 − 50) / 10 + 1.
    bench.catalog.spacingRules.clear();
    for (int spacing = 50; spacing <= 500; spacing += 10)
        bench.catalog.spacingRules.push_back(allowingRule(spacing));
    SizingRoom room = calcRoom(40, 8, 3200);
    room.input.circ_separati = true;
    if (!bench.prepare(room))
        state.SkipWithError("no table");
    // The curve that prepare produced is copied once and restored at the start of each iteration,
    // so every sizing starts from the same rows.
    const std::vector<RoomCurveRow> curve = bench.sheet.curve;
    for (auto _ : state) {
        bench.sheet.curve = curve;
        bench.sheet.LoadRoomIntoSheet(room);
        bench.sheet.SizeRoom(false, 0);
        bench.sheet.StoreRoomResults(room);
        benchmark::DoNotOptimize(room.results.circuits);
    }
    // Reports how many curve rows each sizing started from.
    state.counters["curve_rows"] = static_cast<double>(curve.size());
}
BENCHMARK(BM_SizeRoom)->Arg(50)->Arg(10)->Unit(benchmark::kMicrosecond);
