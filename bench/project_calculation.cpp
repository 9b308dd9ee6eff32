// The full recalculation pass (load, size, distribute, valves, write back)
// of the demo project and of a generated large project (500 rooms, 1000
// circuits, 100 manifolds): a designer's edit recalculates the whole project.
#include "app/Startup.h"
#include "app/UserInterface.h"
#include "calc/ProjectFiles.h"
#include "data/Tdati_file.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

using namespace lumivara;
using namespace lumivara::test;

namespace {

namespace fs = std::filesystem;

// Answers every question with the default it is given, whereas the bench SilentInterface always
// answers no.
class Quiet : public UserInterface {
public:
    void showMessageText(const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&, bool answer) override { return answer; }
    void openDocument(const std::string&) override {}
    void openHelpPage(const std::string&) override {}
};

fs::path scratchFolder() {
    // Runs once per process, on first use; the configuration variable is set before startUp so
    // that the started process sees the private folder.
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("lumivara-bench-" + std::to_string(::getpid()));
        fs::create_directories(path);
        ::setenv("XDG_CONFIG_HOME", path.c_str(), 1);
        startUp(std::string(LUMIVARA_SUITE_DIR) + "/lumivara");
        setUserInterface(std::make_unique<Quiet>());
        currentFile().stateFolder = path.string();
        return path;
    }();
    return folder;
}

// Only the passes inside the loop are timed; afterwards the project is closed so that the next
// benchmark can open or create its own.
void runPasses(benchmark::State& state) {
    RunRecalculationPass(dataModule(), {true, true, true, false}); // removals and the first choice happen once
    for (auto _ : state) {
        // Marks the project as needing recalculation before each timed pass, so that every
        // iteration asks for the whole pass again.
        dataModule().setRecalculationPending();
        benchmark::DoNotOptimize(RunRecalculationPass(dataModule(), {true, true, true, false}));
    }
    dataModule().disconnect();
    currentFile().clearProjectFile();
}

void BM_DemoRecalculationPass(benchmark::State& state) {
    if (!openDemoCopy(LUMIVARA_SUITE_DIR, (scratchFolder() / "demo.CQVZ").string())) {
        state.SkipWithError("cannot open the demo project");
        return;
    }
    runPasses(state);
}
BENCHMARK(BM_DemoRecalculationPass)->Unit(benchmark::kMillisecond);

void BM_LargeRecalculationPass(benchmark::State& state) {
    // Installed before the project is created; seed 42 is the same seed that
    // openCalculatedLargeProject uses for its generated project.
    installProjectCalculation();
    if (!newProject((scratchFolder() / "large.CQVZ").string())) {
        state.SkipWithError("cannot create the large project");
        return;
    }
    writeLargeProject(dataModule(), 42);
    runPasses(state);
}
BENCHMARK(BM_LargeRecalculationPass)->Unit(benchmark::kMillisecond);

} // namespace
