// Tree commands on a generated large project (500 rooms, 1000 circuits,
// 100 manifolds): "Ricarica sistema" (every room rewritten in one
// transaction, then the recalculation the general-data node runs at once),
// and one circuit inserted per room with its three default runs, then
// deleted from the manifold's list (each without the pass that follows).
#include "CalculatedLargeProject.h"
#include "data/TDMPannNew.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

using namespace lumivara;
using namespace lumivara::test;

namespace {

namespace fs = std::filesystem;

// The calculated large project for the benchmark's lifetime.
class LargeProject {
public:
    explicit LargeProject(benchmark::State& state) : folder_(bench::openCalculatedLargeProject("commands")) {
        if (!folder_)
            state.SkipWithError("cannot create the large project");
    }
    ~LargeProject() {
        dataModule().disconnect();
        currentFile().clearProjectFile();
        if (folder_)
            fs::remove_all(*folder_);
    }
    bool ready() const { return folder_.has_value(); }

private:
    std::optional<fs::path> folder_;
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
