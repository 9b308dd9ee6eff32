// Tree commands on a generated large project (500 rooms, 1000 circuits,
// 100 manifolds): "Ricarica sistema" (every room rewritten in one
// transaction, then the recalculation the general-data node runs at once),
// and one circuit inserted per room with its three default runs, then
// deleted from the manifold's list (each without the pass that follows).
#include "SilentInterface.h"
#include "app/Startup.h"
#include "calc/ProjectFiles.h"
#include "calc/RecalculationPass.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>
#include <filesystem>

using namespace lumivara;
using namespace lumivara::test;

namespace {

namespace fs = std::filesystem;

// Creates and calculates the large project in a private folder for the
// benchmark's lifetime.
class LargeProject {
public:
    explicit LargeProject(benchmark::State& state)
        : folder_(fs::temp_directory_path() / ("lumivara-bench-commands-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
        ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        startUp(std::string(LUMIVARA_SUITE_DIR) + "/lumivara");
        setUserInterface(std::make_unique<bench::SilentInterface>());
        currentFile().stateFolder = folder_.string();
        installProjectCalculation();
        if (!newProject((folder_ / "large.CQVZ").string())) {
            state.SkipWithError("cannot create the large project");
            return;
        }
        writeLargeProject(dataModule(), 42);
        // Removals and the first supply-temperature choice happen once, on opening.
        RunRecalculationPass(dataModule(), {true, true, true, false});
        ready_ = true;
    }
    ~LargeProject() {
        dataModule().disconnect();
        currentFile().clearProjectFile();
        fs::remove_all(folder_);
    }
    bool ready() const { return ready_; }

private:
    fs::path folder_;
    bool ready_ = false;
};

// One circuit for every room, each room with three default runs.
std::vector<TDMPannNew::CircuitRequest> oneCircuitPerRoomWithDefaultRuns() {
    std::vector<TDMPannNew::CircuitRequest> requests;
    const std::vector<Room> rooms = dataModule().rooms();
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        for (std::size_t k = 1; k <= 3; ++k) {
            DefaultPassage run;
            run.A1 = *rooms[i].Amb;
            run.DA1 = *rooms[(i + k) % rooms.size()].Amb;
            run.LL = 1.5;
            dataModule().postDefaultPassage(run);
        }
        requests.push_back({*rooms[i].Amb, 9, 1});
    }
    return requests;
}

void BM_ReloadSystemOfLargeProject(benchmark::State& state) {
    LargeProject project(state);
    if (!project.ready())
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(dataModule().reloadRooms(TDMPannNew::RoomReload::System));
}
BENCHMARK(BM_ReloadSystemOfLargeProject)->Unit(benchmark::kMillisecond);

void BM_InsertCircuits(benchmark::State& state) {
    LargeProject project(state);
    if (!project.ready())
        return;
    const auto requests = oneCircuitPerRoomWithDefaultRuns();
    const std::string manifold = dataModule().manifolds().front().Codice;
    for (auto _ : state) {
        const std::vector<Id> inserted = dataModule().insertCircuits(manifold, requests);
        state.PauseTiming();
        dataModule().deleteCircuits(inserted);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertCircuits)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DeleteSelectedCircuits(benchmark::State& state) {
    LargeProject project(state);
    if (!project.ready())
        return;
    const auto requests = oneCircuitPerRoomWithDefaultRuns();
    const std::string manifold = dataModule().manifolds().front().Codice;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<Id> inserted = dataModule().insertCircuits(manifold, requests);
        state.ResumeTiming();
        benchmark::DoNotOptimize(dataModule().deleteCircuits(inserted));
    }
}
BENCHMARK(BM_DeleteSelectedCircuits)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
