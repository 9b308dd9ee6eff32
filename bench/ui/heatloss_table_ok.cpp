// OK of the heat-loss table on one room of the generated large project (500
// rooms), offscreen: the requirement stored, the project recalculated and the
// element file written and flushed to the disk, as one change. The wall's
// width alternates between 4 and 5 m so that every OK stores something new.
// It prints the project's path first: scripts/kill-heatloss kills it at
// random moments and checks that the room and the element file still agree.
#include "LargeProjectElements.h"
#include "SilentInterface.h"
#include "TestSupport.h"
#include "calc/ProjectFiles.h"
#include "calc/RecalculationPass.h"
#include "data/ProjectOpen.h"
#include "data/Tdati_file.h"
#include "heatloss/HeatLossLifecycle.h"
#include "heatloss/HeatLossTable.h"
#include "ui/HeatLossTableDialog.h"

#include "ui/WindowBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <clocale>
#include <iostream>

using namespace lumivara;

namespace {

// The room whose table is committed, in the middle of the project.
constexpr std::int64_t kRoom = 250;

// The wall of the room, once the project and its element file are written.
ElementRow* wallOfTheRoom() {
    static std::unique_ptr<test::ScratchFolder> scratch;
    static ElementRow* wall = [] {
        scratch = test::startUpForWindows();
        setUserInterface(std::make_unique<bench::SilentInterface>());
        installHeatLoss();
        const std::string project = scratch->file("large.CQVZ");
        if (!newProject(project))
            return static_cast<ElementRow*>(nullptr);
        test::writeLargeProject(dataModule(), 42);
        RunRecalculationPass(dataModule(), {true, true, true, false});
        heatLossTable().elements = bench::elementsOfEveryRoom();
        // The room and the file agree before the first timed OK.
        ui::HeatLossTableDialog first(kRoom);
        first.accept();
        if (first.result() != QDialog::Accepted)
            return static_cast<ElementRow*>(nullptr);
        std::cerr << "project " << project << std::endl;
        return heatLossTable().rowsOfRoom(kRoom).at(1);
    }();
    return wall;
}

void BM_HeatLossTableOk(benchmark::State& state) {
    ElementRow* wall = wallOfTheRoom();
    if (!wall) {
        state.SkipWithError("cannot create the large project");
        return;
    }
    for (auto _ : state) {
        wall->Larghezza = wall->Larghezza == 4 ? 5 : 4;
        ui::HeatLossTableDialog table(kRoom);
        table.accept();
        if (table.result() != QDialog::Accepted)
            state.SkipWithError("OK did not commit");
    }
}
BENCHMARK(BM_HeatLossTableOk)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runWindowBenchmarks(argc, argv, [] {
        dataModule().disconnect();
    });
}
