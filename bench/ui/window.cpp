// The main window on a generated large project (500 rooms, about 1000
// circuits, 100 manifolds), offscreen: opening it to a usable window, the
// tree clicks and page switches, an edit followed by the results, and the
// memory held once it is open. The opening's own calculation is measured
// apart (BM_OpenCalculationOnly) so that the window's share shows.
#include "SilentInterface.h"
#include "TestSupport.h"
#include "calc/ProjectCalculation.h"
#include "calc/ProjectFiles.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "ui/TFMainNew.h"

#include "ui/WindowBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTreeView>

#include <malloc.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace lumivara;
using namespace lumivara::ui;

namespace {

namespace fs = std::filesystem;

// The generated project, written once; every opening works on a fresh copy.
struct LargeProjectFiles {
    std::unique_ptr<test::ScratchFolder> scratch;
    fs::path pristine, working;
};

LargeProjectFiles& files() {
    static LargeProjectFiles shared = [] {
        LargeProjectFiles made;
        made.scratch = test::startUpForWindows();
        setUserInterface(std::make_unique<bench::SilentInterface>());
        made.pristine = made.scratch->path() / "pristine.CQVZ";
        made.working = made.scratch->path() / "large.CQVZ";
        if (newProject(made.pristine.string())) {
            test::writeLargeProject(dataModule(), 42);
            dataModule().disconnect();
            currentFile().clearProjectFile();
        }
        return made;
    }();
    return shared;
}

void freshCopy() { fs::copy_file(files().pristine, files().working, fs::copy_options::overwrite_existing); }

void closeProject() {
    dataModule().disconnect();
    currentFile().clearProjectFile();
}

std::unique_ptr<TFMainNew> shownWindow() {
    auto window = std::make_unique<TFMainNew>();
    window->setDialogPresenter([](QDialog&) {});
    window->resize(1400, 1000);
    window->show();
    QApplication::processEvents();
    return window;
}

// Until the tree and the page are painted.
void settle() { QApplication::processEvents(); }

// The timed steps, out of line so that a profiler can collect just them:
// valgrind --tool=callgrind --toggle-collect='*benchStep*' bench_window --benchmark_filter=NAME --benchmark_min_time=0
[[gnu::noinline]] void benchStepOpen(TFMainNew& window) {
    window.openProjectFile(QString::fromStdString(files().working.string()));
    settle();
}

[[gnu::noinline]] bool benchStepClick(TFMainNew& window, NodeKind kind, const QString& key = {}) {
    const bool found = window.selectNode(kind, key);
    settle();
    return found;
}

double megabytes(double bytes) { return bytes / (1024.0 * 1024.0); }

double residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// Registered first, so that it runs in a process that has opened nothing yet.
void BM_MemoryAfterOpen(benchmark::State& state) {
    files();
    auto window = shownWindow();
    const double before = residentBytes();
    for (auto _ : state) {
        freshCopy();
        benchStepOpen(*window);
    }
    ::malloc_trim(0);
    state.counters["resident_MB"] = megabytes(residentBytes());
    state.counters["added_by_open_MB"] = megabytes(residentBytes() - before);
    state.counters["heap_in_use_MB"] = megabytes(static_cast<double>(::mallinfo2().uordblks));
    window.reset();
    closeProject();
}
BENCHMARK(BM_MemoryAfterOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] void benchStepCalculation() {
    openProject(files().working.string());
    dataModule().setRecalculationPending();
    projectCalculation().recalculate({true, true, true, false});
}

// What the opening computes whatever shows it: the project opened and its
// first recalculation pass, with no window.
void BM_OpenCalculationOnly(benchmark::State& state) {
    files();
    for (auto _ : state) {
        state.PauseTiming();
        freshCopy();
        state.ResumeTiming();
        benchStepCalculation();
        state.PauseTiming();
        closeProject();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenCalculationOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the start page to the tree and the general data painted.
void BM_OpenToUsableWindow(benchmark::State& state) {
    files();
    auto window = shownWindow();
    for (auto _ : state) {
        state.PauseTiming();
        freshCopy();
        state.ResumeTiming();
        benchStepOpen(*window);
        state.PauseTiming();
        closeProject();
        window->clearTree();
        settle();
        state.ResumeTiming();
    }
    window.reset();
}
BENCHMARK(BM_OpenToUsableWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window with the large project open, kept over the click benchmarks
// (closed before the application ends).
std::unique_ptr<TFMainNew> keptWindow;

TFMainNew& openWindow() {
    if (!keptWindow) {
        files();
        freshCopy();
        keptWindow = shownWindow();
        keptWindow->openProjectFile(QString::fromStdString(files().working.string()));
        settle();
    }
    return *keptWindow;
}

struct Click {
    NodeKind kind;
    const char* key;
};

// A click on the node from the general data, until painted; the way back is not timed.
void clickNode(benchmark::State& state, Click click) {
    TFMainNew& window = openWindow();
    for (auto _ : state) {
        state.PauseTiming();
        window.selectNode(NodeKind::GeneralData);
        settle();
        state.ResumeTiming();
        if (!benchStepClick(window, click.kind, QString::fromLatin1(click.key))) {
            state.SkipWithError("no such node");
            break;
        }
    }
}
BENCHMARK_CAPTURE(clickNode, Root, Click{NodeKind::Root, ""})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(clickNode, RoomsFolder, Click{NodeKind::RoomsFolder, ""})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(clickNode, Room, Click{NodeKind::Room, "250"})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(clickNode, ManifoldsFolder, Click{NodeKind::ManifoldsFolder, ""})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(clickNode, Manifold, Click{NodeKind::Manifold, "M50"})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(clickNode, Circuit, Click{NodeKind::Circuit, "500"})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(clickNode, ResultsFolder, Click{NodeKind::ResultsFolder, ""})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(clickNode, ResultRoom, Click{NodeKind::ResultRoom, "250"})->Unit(benchmark::kMillisecond)->UseRealTime();

// From one room under the results to the next: the results page stays.
void BM_NextRoomUnderResults(benchmark::State& state) {
    TFMainNew& window = openWindow();
    int room = 100;
    for (auto _ : state) {
        room = room % 400 + 1;
        benchStepClick(window, NodeKind::ResultRoom, QString::number(room));
    }
}
BENCHMARK(BM_NextRoomUnderResults)->Unit(benchmark::kMillisecond)->UseRealTime();

// A room edited (its power), then the results: the pass the edit left pending runs first.
void BM_EditThenResults(benchmark::State& state) {
    TFMainNew& window = openWindow();
    double power = 1200;
    for (auto _ : state) {
        state.PauseTiming();
        window.selectNode(NodeKind::Room, QStringLiteral("250"));
        settle();
        Room room = *dataModule().room(250);
        room.PTot = (power += 10);
        dataModule().postRoom(room);
        dataModule().setRecalculationPending();
        state.ResumeTiming();
        benchStepClick(window, NodeKind::ResultsFolder);
    }
}
BENCHMARK(BM_EditThenResults)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, [] {
        keptWindow.reset();
        closeProject();
    });
}
