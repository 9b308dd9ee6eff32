// The main window opening a large building (the demo house repeated: 500,
// 2000 and 5000 rooms), offscreen: from the start page to the tree and the
// general data painted, the opening's recalculation included. Every opening
// works on a fresh copy of the generated project. Goal at 5000 rooms: under
// 2 s.
#include "RepeatedDemoProject.h"
#include "SilentInterface.h"
#include "TestSupport.h"
#include "ui/TFMainNew.h"

#include "ui/WindowBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>

#include <filesystem>
#include <map>
#include <memory>

using namespace lumivara;
using namespace lumivara::ui;

namespace {

namespace fs = std::filesystem;

test::ScratchFolder& scratch() {
    static const std::unique_ptr<test::ScratchFolder> made = [] {
        auto folder = test::startUpForWindows();
        setUserInterface(std::make_unique<bench::SilentInterface>());
        return folder;
    }();
    return *made;
}

// The building of `copies` demo houses, written once per size; empty when it
// could not be made.
fs::path pristine(int copies) {
    static std::map<int, fs::path> made;
    if (auto found = made.find(copies); found != made.end())
        return found->second;
    const fs::path path = scratch().path() / ("pristine-" + std::to_string(copies) + ".CQVZ");
    return made[copies] = bench::writeRepeatedDemo(path.string(), copies) ? path : fs::path();
}

void closeProject() {
    dataModule().disconnect();
    currentFile().clearProjectFile();
}

// Out of line, so that a profiler can collect just it:
// valgrind --tool=callgrind --toggle-collect='*benchStepOpen*' bench_large_building_window --benchmark_min_time=0
[[gnu::noinline]] bool benchStepOpen(TFMainNew& window, const fs::path& project) {
    const bool opened = window.openProjectFile(QString::fromStdString(project.string()));
    QApplication::processEvents();
    return opened;
}

void BM_OpenBuildingToUsableWindow(benchmark::State& state) {
    const fs::path source = pristine(static_cast<int>(state.range(0)));
    if (source.empty()) {
        state.SkipWithError("cannot create the building");
        return;
    }
    const fs::path working = scratch().path() / "building.CQVZ";
    auto window = std::make_unique<TFMainNew>();
    window->setDialogPresenter([](QDialog&) {});
    window->resize(1400, 1000);
    window->show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(source, working, fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        if (!benchStepOpen(*window, working)) {
            state.SkipWithError("cannot open the building");
            break;
        }
        state.PauseTiming();
        state.counters["rooms"] = static_cast<double>(dataModule().rooms().size());
        closeProject();
        window->clearTree();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
// Arguments: demo houses of ten rooms.
BENCHMARK(BM_OpenBuildingToUsableWindow)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, [] { closeProject(); });
}
