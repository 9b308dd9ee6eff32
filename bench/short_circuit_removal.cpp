// The worst case of the removal of circuits too short: 5000 circuits drawn
// in 10 rooms, so almost every circuit comes out too short and each pass of
// the calculation removes one. The goal is the whole recalculation under 1 s.
#include "StartedProcess.h"
#include "calc/ProjectFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace lumivara;
using namespace lumivara::test;

namespace {

namespace fs = std::filesystem;

fs::path scratchFolder() {
    static const fs::path folder = bench::startUpInPrivateFolder("short");
    return folder;
}

// The crowded project, written once; each run starts from a fresh copy.
fs::path crowdedProject() {
    static const fs::path original = [] {
        const fs::path path = scratchFolder() / "crowded-original.CQVZ";
        newProject(path.string());
        writeLargeProject(dataModule(), 7, {.rooms = 10, .manifolds = 2, .circuitsPerRoom = 500});
        dataModule().disconnect();
        currentFile().clearProjectFile();
        return path;
    }();
    return original;
}

void BM_CrowdedRoomsRemovalPass(benchmark::State& state) {
    const fs::path original = crowdedProject();
    const fs::path copy = scratchFolder() / "crowded.CQVZ";
    std::size_t rooms = 0, circuits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(original, copy, fs::copy_options::overwrite_existing);
        openProject(copy.string());
        dataModule().setRecalculationPending();
        state.ResumeTiming();
        const auto deleted = RunRecalculationPass(dataModule(), {true, true, true, false}).deletedCircuits;
        rooms = deleted.size();
        circuits = 0;
        for (const DeletedCircuitsRow& row : deleted)
            circuits += static_cast<std::size_t>(row.count);
    }
    state.counters["rooms_with_removals"] = static_cast<double>(rooms);
    state.counters["circuits_removed"] = static_cast<double>(circuits);
    dataModule().disconnect();
    currentFile().clearProjectFile();
}
BENCHMARK(BM_CrowdedRoomsRemovalPass)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
