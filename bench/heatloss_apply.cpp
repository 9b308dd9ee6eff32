// heatloss --apply on the generated large project (500 rooms), each room with
// a south wall and its window and a floor on the ground in the element file
// beside the project: the command as a user runs it (a process that opens and
// calculates the project, then applies), the apply step alone (one
// transaction, one recalculation), and for comparison the same rooms applied
// one by one as a room edit does (a recalculation after each).
#include "CalculatedLargeProject.h"
#include "LargeProjectElements.h"
#include "data/TDMPannNew.h"
#include "heatloss/HeatLossApply.h"
#include "heatloss/HeatLossFiles.h"
#include "heatloss/HeatLossLifecycle.h"
#include "heatloss/HeatLossTable.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

using namespace lumivara;

namespace {

namespace fs = std::filesystem;

// The calculated large project with its element file, made once; the
// working table holds what the command line reads.
const fs::path* largeProjectWithElements() {
    static const std::optional<fs::path> folder = [] {
        auto made = bench::openCalculatedLargeProject("heatloss");
        HeatLossTable& table = heatLossTable();
        if (!made || !writeElementFile((*made / "large.dat").string(), table.elements = bench::elementsOfEveryRoom()))
            return std::optional<fs::path>();
        table.archive = readArchiveFile(std::string(LUMIVARA_SUITE_DIR) + "/heatloss/archivio.dat");
        loadExposureIncrements(dataModule().connection(), table);
        return made;
    }();
    return folder ? &*folder : nullptr;
}

void BM_HeatLossApplyCommand(benchmark::State& state) {
    const fs::path* folder = largeProjectWithElements();
    if (!folder) {
        state.SkipWithError("cannot create the large project");
        return;
    }
    const std::string command = "'" + std::string(LUMIVARA_SUITE_DIR) + "/lumivara-cli' heatloss '" +
                                (*folder / "large.CQVZ").string() + "' --apply --json >/dev/null 2>&1";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("heatloss --apply failed");
}
BENCHMARK(BM_HeatLossApplyCommand)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HeatLossApplyStep(benchmark::State& state) {
    if (!largeProjectWithElements()) {
        state.SkipWithError("cannot create the large project");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ApplyHeatLossToRooms(dataModule(), heatLossTable()));
}
BENCHMARK(BM_HeatLossApplyStep)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HeatLossAppliedRoomByRoom(benchmark::State& state) {
    if (!largeProjectWithElements()) {
        state.SkipWithError("cannot create the large project");
        return;
    }
    for (auto _ : state)
        for (const Room& room : dataModule().rooms())
            ApplyHeatLossToRoom(dataModule(), heatLossTable(), *room.Amb, room.Ventilazione, intermittenceOf(room));
}
BENCHMARK(BM_HeatLossAppliedRoomByRoom)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
