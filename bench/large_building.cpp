// A large building (the demo house repeated: 500, 2000 and 5000 rooms) through
// the commands as the command-line tool runs them: the project opened and
// calculated, then the technical report (its own recalculation, the roll
// assignment, the printout converted into RTF), the bill of quantities
// (spacings, rolls, the rule queries, the printed lines) or the roll
// assignment alone with each method. Every run works on a fresh copy of the
// generated project. Goals at 5000 rooms: report and bill under 10 s.
#include "RepeatedDemoProject.h"
#include "StartedProcess.h"
#include "calc/RecalculationPass.h"
#include "quantities/BillComputation.h"
#include "quantities/BillQueries.h"
#include "reports/OpenProjectRolls.h"
#include "reports/TechnicalReportCommand.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

using namespace lumivara;

namespace {

namespace fs = std::filesystem;

// The started-up process's private folder, removed when the program ends.
struct BenchFolder {
    fs::path path = bench::startUpInPrivateFolder("building");
    ~BenchFolder() { fs::remove_all(path); }
};

BenchFolder& folder() {
    static BenchFolder made;
    return made;
}

// The generated building of `copies` demo houses, written once per size;
// empty when it could not be made.
fs::path pristine(int copies) {
    static std::map<int, fs::path> made;
    if (auto found = made.find(copies); found != made.end())
        return found->second;
    const fs::path path = folder().path / ("pristine-" + std::to_string(copies) + ".CQVZ");
    return made[copies] = bench::writeRepeatedDemo(path.string(), copies) ? path : fs::path();
}

// A fresh copy of the building, opened and calculated as the command-line
// tool opens a project; false when there is none.
bool openCalculatedCopy(benchmark::State& state) {
    const fs::path source = pristine(static_cast<int>(state.range(0)));
    if (source.empty()) {
        state.SkipWithError("cannot create the building");
        return false;
    }
    const fs::path working = folder().path / "building.CQVZ";
    fs::copy_file(source, working, fs::copy_options::overwrite_existing);
    if (!openProject(working.string())) {
        state.SkipWithError("cannot open the building");
        return false;
    }
    dataModule().setRecalculationPending();
    RunRecalculationPass(dataModule(), {true, true, true, false});
    return true;
}

void closeProject() {
    dataModule().disconnect();
    currentFile().clearProjectFile();
}

void countBuilding(benchmark::State& state) {
    state.counters["rooms"] = static_cast<double>(dataModule().rooms().size());
    state.counters["circuits"] = static_cast<double>(dataModule().circuits().size());
}

// Opened and calculated, then the command; the copy is not timed.
template <class Command>
void runOnBuilding(benchmark::State& state, Command command) {
    for (auto _ : state) {
        state.PauseTiming();
        folder();
        pristine(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        if (!openCalculatedCopy(state))
            return;
        command();
        state.PauseTiming();
        countBuilding(state);
        closeProject();
        state.ResumeTiming();
    }
}

void BM_BuildingOpenAndCalculate(benchmark::State& state) {
    runOnBuilding(state, [] {});
}

void BM_BuildingReport(benchmark::State& state) {
    runOnBuilding(state, [&] {
        if (!runTechnicalReportCommand((folder().path / "building_RT.rtf").string()))
            state.SkipWithError("no report");
    });
}

void BM_BuildingBill(benchmark::State& state) {
    runOnBuilding(state, [] {
        Database& project = dataModule().connection();
        benchmark::DoNotOptimize(quantities::runBillCommand(project, quantities::billInputFromCalculation(dataModule())));
        benchmark::DoNotOptimize(quantities::runBillQuery(project, "QSTAMPACM_A"));
    });
}

template <rolls::RollMethod method>
void BM_BuildingRolls(benchmark::State& state) {
    runOnBuilding(state, [&] {
        std::int64_t offcut = 0;
        for (const rolls::PipeAssignment& pipe : assignOpenProjectRolls(method))
            offcut += rolls::totalOffcut(pipe.rolls);
        state.counters["offcut"] = static_cast<double>(offcut);
    });
}

// Arguments: demo houses of ten rooms.
BENCHMARK(BM_BuildingOpenAndCalculate)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildingReport)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildingBill)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BuildingRolls, rolls::RollMethod::leastOffcut)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);
// Minutes at 5000 rooms: the randomised method at 500 rooms here, beyond
// through the command-line tool (rolls --random).
BENCHMARK_TEMPLATE(BM_BuildingRolls, rolls::RollMethod::randomised)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace
