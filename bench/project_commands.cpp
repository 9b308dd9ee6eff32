// "Ricarica sistema" on a generated large project (500 rooms, 1000 circuits,
// 100 manifolds): every room rewritten in one transaction, then the
// recalculation the general-data node runs at once.
#include "CalculatedLargeProject.h"
#include "data/TDMPannNew.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace lumivara;
using namespace lumivara::test;

namespace {

namespace fs = std::filesystem;

void BM_ReloadSystemOfLargeProject(benchmark::State& state) {
    const auto folder = bench::openCalculatedLargeProject("commands");
    if (!folder) {
        state.SkipWithError("cannot create the large project");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(dataModule().reloadRooms(TDMPannNew::RoomReload::System));
    dataModule().disconnect();
    currentFile().clearProjectFile();
    fs::remove_all(*folder);
}
BENCHMARK(BM_ReloadSystemOfLargeProject)->Unit(benchmark::kMillisecond);

} // namespace
