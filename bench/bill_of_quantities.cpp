// The bill of quantities of a generated large project (500 rooms, 1000
// circuits, 100 manifolds, six systems): the recomputation alone (rule
// queries and totals, what "AGGIORNA" runs) and the whole command (spacings,
// roll assignment, recomputation, warnings).
#include "SilentInterface.h"
#include "app/Startup.h"
#include "calc/ProjectFiles.h"
#include "data/Tdati_file.h"
#include "quantities/BillComputation.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

using namespace lumivara;
using namespace lumivara::test;

namespace {

namespace fs = std::filesystem;

// A calculated large project, made once for both benchmarks.
bool largeProjectOpen() {
    static const bool open = [] {
        fs::path folder = fs::temp_directory_path() / ("lumivara-bench-bill-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        startUp(std::string(LUMIVARA_SUITE_DIR) + "/lumivara");
        setUserInterface(std::make_unique<bench::SilentInterface>());
        currentFile().stateFolder = folder.string();
        installProjectCalculation();
        if (!newProject((folder / "large.CQVZ").string()))
            return false;
        writeLargeProject(dataModule(), 42);
        RunRecalculationPass(dataModule(), {true, true, true, false});
        return true;
    }();
    return open;
}

void BM_LargeBillRecomputation(benchmark::State& state) {
    if (!largeProjectOpen()) {
        state.SkipWithError("cannot create the large project");
        return;
    }
    Database& project = dataModule().connection();
    quantities::runBillCommand(project, quantities::billInputFromCalculation(dataModule()));
    for (auto _ : state)
        benchmark::DoNotOptimize(quantities::recomputeBill(project));
}
BENCHMARK(BM_LargeBillRecomputation)->Unit(benchmark::kMillisecond);

void BM_LargeBillCommand(benchmark::State& state) {
    if (!largeProjectOpen()) {
        state.SkipWithError("cannot create the large project");
        return;
    }
    Database& project = dataModule().connection();
    for (auto _ : state)
        benchmark::DoNotOptimize(quantities::runBillCommand(project, quantities::billInputFromCalculation(dataModule())));
}
BENCHMARK(BM_LargeBillCommand)->Unit(benchmark::kMillisecond);

} // namespace
