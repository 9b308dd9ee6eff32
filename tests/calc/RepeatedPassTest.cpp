// The recalculation pass removing circuits too short one at a time keeps,
// from one calculation to the next, what a removal cannot change. Its
// results must be those of reading and calculating the whole project again
// after every removal, to the last field.
#include "calc/ProjectFiles.h"
#include "TestSupport.h"

#include "app/Process.h"
#include "calc/ManifoldWriteBack.h"
#include "calc/ProjectCalculation.h"
#include "calc/TFMax.h"
#include "calc/TableCache.h"
#include "data/InMemoryCatalog.h"
#include "data/Tdati_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

using namespace lumivara;
using namespace lumivara::test;

namespace {

// Every pass from nothing: the project read again, every room and circuit
// calculated, the first circuit too short deleted. Returns the circuits in
// the order they were deleted.
std::vector<std::int64_t> calculateFromScratch(TDMPannNew& module, ProjectCalculation& calc) {
    TDMPannNew::RuleSuspension suspension(module);
    TFMax& limits = floorLimits();
    calc.setEnvironment({&catalog(), &limits, &tableCache(), process().editionCode});
    std::vector<std::int64_t> deleted;
    for (;;) {
        ProjectData data = ProjectData::read(module);
        if (data.general.Temp_pavimento < 1)
            data.general.Temp_pavimento = module.settings().Temp_pavimento;
        limits.LoadLimits(catalog().firm, false);
        limits.ApplyProjectFloorLimit(static_cast<double>(data.general.Temp_pavimento));
        if (auto newLimit = calc.Load(data)) {
            data.general.Temp_pavimento = *newLimit;
            module.postGeneralData(data.general);
            calc.setGeneral(data.general);
            limits.ApplyProjectFloorLimit(static_cast<double>(*newLimit));
        }
        if (calc.AutoChangeSupplyTemperature())
            storeSupplyChange(module, calc);
        calc.SizeAllRooms();
        calc.DistributeAllRooms();
        calc.ComputeValveSettings();
        auto removed = calc.FindShortCircuit();
        if (!removed || std::find(deleted.begin(), deleted.end(), removed->id_circuito) != deleted.end())
            return deleted;
        module.deleteCircuit(removed->id_circuito);
        deleted.push_back(removed->id_circuito);
    }
}

std::set<std::int64_t> circuitIds(TDMPannNew& module) {
    std::set<std::int64_t> ids;
    for (const Circuit& c : module.circuits())
        ids.insert(c.id_circuito);
    return ids;
}

void expectSameArrays(const WorkingArrays& kept, const WorkingArrays& fresh) {
    ASSERT_EQ(kept.rooms.size(), fresh.rooms.size());
    for (std::size_t i = 0; i < kept.rooms.size(); ++i) {
        EXPECT_TRUE(kept.rooms[i].sizing.input == fresh.rooms[i].sizing.input) << "room " << fresh.rooms[i].Amb();
        EXPECT_TRUE(kept.rooms[i].sizing.results == fresh.rooms[i].sizing.results) << "room " << fresh.rooms[i].Amb();
        EXPECT_TRUE(kept.rooms[i] == fresh.rooms[i]) << "room " << fresh.rooms[i].Amb();
    }
    ASSERT_EQ(kept.circuits.size(), fresh.circuits.size());
    for (std::size_t i = 0; i < kept.circuits.size(); ++i) {
        const WorkCircuit &a = kept.circuits[i], &b = fresh.circuits[i];
        SCOPED_TRACE("circuit " + std::to_string(b.id_circuito));
        EXPECT_EQ(a.id_circuito, b.id_circuito);
        EXPECT_EQ(a.sequence, b.sequence);
        EXPECT_EQ(a.length, b.length);
        EXPECT_EQ(a.valveSetting, b.valveSetting);
        EXPECT_TRUE(a == b);
    }
    ASSERT_EQ(kept.supplyRuns.size(), fresh.supplyRuns.size());
    for (std::size_t i = 0; i < kept.supplyRuns.size(); ++i)
        EXPECT_TRUE(kept.supplyRuns[i] == fresh.supplyRuns[i]) << "run " << i;
    ASSERT_EQ(kept.manifolds.size(), fresh.manifolds.size());
    for (std::size_t i = 0; i < kept.manifolds.size(); ++i)
        EXPECT_TRUE(kept.manifolds[i] == fresh.manifolds[i]) << "manifold " << fresh.manifolds[i].code;
    EXPECT_TRUE(kept.runsOfCircuit == fresh.runsOfCircuit);
    EXPECT_TRUE(kept.defaultRunsOfRoom == fresh.defaultRunsOfRoom);
    EXPECT_TRUE(kept.runsCrossingRoom == fresh.runsCrossingRoom);
    EXPECT_EQ(kept.highestManifoldTemperature, fresh.highestManifoldTemperature);
}

class RepeatedPass : public ::testing::Test {
protected:
    RepeatedPass() {
        startUpOnSuite();
        currentFile().stateFolder = scratch.path().string();
    }
    ~RepeatedPass() override { closeProject(); }

    // The pass on one copy of the project, the passes from nothing on
    // another: the same circuits deleted, the same rows to show, the same
    // working arrays. Returns how many circuits went.
    std::size_t expectSameAsFromScratch(const std::string& project) {
        const std::string copy = scratch.file("copy.CQVZ");
        std::filesystem::copy_file(project, copy, std::filesystem::copy_options::overwrite_existing);

        EXPECT_TRUE(openProject(project));
        std::map<std::int64_t, std::int64_t> roomOf;
        for (const Circuit& c : dataModule().circuits())
            roomOf[c.id_circuito] = c.Codamb;
        projectCalculationState() = ProjectCalculation{};
        dataModule().setRecalculationPending();
        const RecalculationOutcome outcome = RunRecalculationPass(dataModule(), {true, true, true, false});
        const WorkingArrays kept = workingArrays();
        const std::set<std::int64_t> left = circuitIds(dataModule());
        closeProject();

        EXPECT_TRUE(openProject(copy));
        ProjectCalculation fresh;
        const std::vector<std::int64_t> deleted = calculateFromScratch(dataModule(), fresh);
        const std::set<std::int64_t> freshLeft = circuitIds(dataModule());
        closeProject();

        EXPECT_EQ(left, freshLeft);
        // Rooms in the order of their first deletion, with how many went.
        std::vector<std::pair<std::int64_t, int>> rows, freshRows;
        for (const DeletedCircuitsRow& row : outcome.deletedCircuits)
            rows.emplace_back(row.Amb, row.count);
        for (std::int64_t id : deleted) {
            auto row = std::find_if(freshRows.begin(), freshRows.end(), [&](auto& r) { return r.first == roomOf[id]; });
            if (row == freshRows.end())
                freshRows.emplace_back(roomOf[id], 1);
            else
                ++row->second;
        }
        EXPECT_EQ(rows, freshRows);
        expectSameArrays(kept, fresh.arrays);
        return deleted.size();
    }
    void closeProject() {
        dataModule().disconnect();
        currentFile().clearProjectFile();
    }

    ScratchFolder scratch;
    RecordedInterface ui;
};

} // namespace

// The demo with circuits of a few metres in two rooms, those of the first
// running across the hall (room 5), so each removal changes the room it
// leaves, the hall and the manifold.
TEST_F(RepeatedPass, DemoWithShortCircuitsAsFromScratch) {
    const std::string project = scratch.file("demo.CQVZ");
    ASSERT_TRUE(openDemoCopy(suiteDir(), project));
    TDMPannNew& module = dataModule();
    std::int64_t id = 100;
    for (std::int64_t Amb : {3, 3, 7, 7}) {
        Circuit tiny;
        tiny.id_circuito = ++id;
        tiny.Codamb = Amb;
        tiny.Codicecollettore = "PT";
        tiny.cod_modifiche = "01100";
        tiny.FXSupRicR = 0.2;
        tiny.FXResPasso = 100;
        module.writeCircuit(tiny);
        if (Amb == 3) {
            Passage acrossTheHall{.Codcolle = "PT", .Codamb = 5, .Lunghezza = 0.5, .Ad_amb = Amb, .id_circuito = id};
            module.writePassage(acrossTheHall);
        }
    }
    closeProject();
    EXPECT_EQ(expectSameAsFromScratch(project), 4u);
}

// Generated projects whose rooms hold far more circuits than they need, so
// most are too short; the perturbed one adds absurd values, missing systems
// and manifolds and runs crossing in cycles.
TEST_F(RepeatedPass, CrowdedRoomsAsFromScratch) {
    for (auto [draw, shape] : {std::pair{7u, LargeProjectShape{6, 2, 30, false}},
                               std::pair{1234u, LargeProjectShape{40, 4, 8, true}}}) {
        SCOPED_TRACE(draw);
        const std::string project = scratch.file("crowded" + std::to_string(draw) + ".CQVZ");
        installProjectCalculation();
        ASSERT_TRUE(newProject(project));
        writeLargeProject(dataModule(), draw, shape);
        closeProject();
        EXPECT_GT(expectSameAsFromScratch(project), 10u);
    }
}

// A dropped circuit leaves its room's circuits and lookups at once, while
// every other room keeps its circuits where they were, whole.
TEST(DroppedCircuits, LeaveTheirRoomAndNoOther) {
    WorkingArrays arrays;
    for (auto [Amb, id] : {std::pair<std::int64_t, std::int64_t>{1, 10}, {1, 11}, {1, 12}, {2, 20}, {3, 30}}) {
        WorkCircuit c;
        c.Amb = Amb;
        c.id_circuito = id;
        c.Codicecollettore = "M" + std::to_string(id);
        c.note = "calculated";
        arrays.circuits.push_back(c);
    }
    const WorkCircuit* roomThree = &arrays.circuits[4];
    arrays.dropCircuit(10);
    arrays.dropCircuit(20);
    arrays.dropCircuit(99); // unknown: nothing happens
    auto ids = [&](std::int64_t Amb) {
        std::vector<std::int64_t> found;
        for (const WorkCircuit& c : arrays.circuitsOfRoom(Amb))
            found.push_back(c.id_circuito);
        return found;
    };
    EXPECT_EQ(ids(1), (std::vector<std::int64_t>{11, 12}));
    EXPECT_TRUE(ids(2).empty());
    EXPECT_EQ(ids(3), std::vector<std::int64_t>{30});
    EXPECT_EQ(arrays.circuitsOfRoom(3).data(), roomThree);
    EXPECT_EQ(arrays.circuit(10), nullptr);
    ASSERT_NE(arrays.circuit(11), nullptr);
    EXPECT_EQ(arrays.circuit(11)->Codicecollettore, "M11");
    arrays.dropCircuit(10); // already gone
    EXPECT_EQ(ids(1), (std::vector<std::int64_t>{11, 12}));

    arrays.eraseDroppedCircuits();
    std::vector<std::int64_t> left;
    for (const WorkCircuit& c : arrays.circuits)
        left.push_back(c.id_circuito);
    EXPECT_EQ(left, (std::vector<std::int64_t>{11, 12, 30}));
    EXPECT_EQ(arrays.circuits[2].note, "calculated");
}
