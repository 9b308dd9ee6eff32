// "Ricarica sistema" on a generated large project (500 rooms, 1000 circuits,
// 100 manifolds): every room rewritten in one transaction, then the
// recalculation the general-data node runs at once.
#include "SilentInterface.h"
#include "app/Startup.h"
#include "calc/ProjectFiles.h"
#include "calc/RecalculationPass.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

using namespace lumivara;
using namespace lumivara::test;

namespace {

namespace fs = std::filesystem;

void BM_ReloadSystemOfLargeProject(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("lumivara-bench-commands-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    startUp(std::string(LUMIVARA_SUITE_DIR) + "/lumivara");
    setUserInterface(std::make_unique<bench::SilentInterface>());
    currentFile().stateFolder = folder.string();
    installProjectCalculation();
    if (!newProject((folder / "large.CQVZ").string())) {
        state.SkipWithError("cannot create the large project");
        return;
    }
    writeLargeProject(dataModule(), 42);
    // Removals and the first supply-temperature choice happen once, on opening.
    RunRecalculationPass(dataModule(), {true, true, true, false});
    for (auto _ : state)
        benchmark::DoNotOptimize(dataModule().reloadRooms(TDMPannNew::RoomReload::System));
    dataModule().disconnect();
    currentFile().clearProjectFile();
    fs::remove_all(folder);
}
BENCHMARK(BM_ReloadSystemOfLargeProject)->Unit(benchmark::kMillisecond);

} // namespace
