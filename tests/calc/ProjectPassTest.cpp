// The recalculation pass on real project files: the demo project end to end,
// circuits too short, rooms that cannot be sized, and perturbed projects.
#include "calc/ProjectFiles.h"
#include "TestSupport.h"

#include "app/Messages.h"
#include "data/Tdati_file.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumivara;
using namespace lumivara::test;

namespace {

class ProjectPass : public ::testing::Test {
protected:
    ProjectPass() {
        startUpOnSuite();
        currentFile().stateFolder = scratch.path().string();
    }
    ~ProjectPass() override {
        dataModule().disconnect();
        currentFile().clearProjectFile();
    }
    RecalculationOutcome pass(RecalculationOptions options = {true, true, true, false}) {
        dataModule().setRecalculationPending();
        return RunRecalculationPass(dataModule(), options);
    }
    const WorkCircuit& circuitOf(std::int64_t Amb, int sequence) {
        for (const WorkCircuit& c : workingArrays().circuits)
            if (c.Amb == Amb && c.sequence == sequence)
                return c;
        throw std::runtime_error("no such circuit");
    }

    ScratchFolder scratch;
    RecordedInterface ui;
};

} // namespace

// The kitchen (room 2) by hand: one circuit over all of its 12.5 m² at the
// 300 mm spacing its sizing chose, Pra/Teo 1.02: coil 12.5·1000·1.02/300 =
// 42.5 m; supply 2·1 m inside the room + 2·1.5 m across the hall = 5 m;
// 47.5 m rounds (halves to even) to 48 m. The manifold carries the sum of its
// circuits' flows, and every room but the design room (the study, sized at
// the design spacing) balances.
TEST_F(ProjectPass, DemoProjectCalculatesAsDesigned) {
    ASSERT_TRUE(openDemoCopy(suiteDir(), scratch.file("demo.CQVZ")));
    RecalculationOutcome outcome = pass();
    ASSERT_TRUE(outcome.ran);
    EXPECT_TRUE(outcome.deletedCircuits.empty());
    const WorkingArrays& arrays = workingArrays();
    ASSERT_EQ(arrays.rooms.size(), 10u);

    const WorkCircuit& kitchen = circuitOf(2, 1);
    EXPECT_EQ(kitchen.occupiedSpacing, 300);
    EXPECT_DOUBLE_EQ(kitchen.area, 12.5);
    EXPECT_DOUBLE_EQ(kitchen.supplyLength, 5);
    EXPECT_DOUBLE_EQ(kitchen.length, 48);

    const CalculationResults& results = dataModule().calculation().results();
    for (const WorkRoom& room : arrays.rooms) {
        SCOPED_TRACE(room.sizing.input.desc);
        EXPECT_EQ(room.code, 0);
        EXPECT_EQ(room.warning, "");
        // No room is short of power; the bathrooms have a floor limit (33 °C) of their own; the study
        // (parquet, 0.05 m² K/W) sets the supply temperature for the design resistance of 0.10 and says so.
        EXPECT_EQ(results.room(room.Amb())->V_notes.size(), room.sizing.input.wc || room.Amb() == 4 ? 1u : 0u);
        if (room.Amb() != 4) {
            EXPECT_LE(std::abs(room.balance), 0.03 * room.sizing.input.PTot);
        }
        EXPECT_LE(room.results().floorTemperature, room.sizing.input.wc ? 33.0 : 29.0);
    }
    // Every circuit is within the maximum length.
    for (const WorkCircuit& c : arrays.circuits)
        for (const std::string& note : results.circuit(c.id_circuito)->V_notes)
            EXPECT_FALSE(note.starts_with(msg(99500_msg))) << note;
    // Each manifold's total, upward and downward flow and output are the sums over its circuits.
    for (const WorkManifold& manifold : arrays.manifolds) {
        CircuitResult sum;
        for (const WorkCircuit& c : arrays.circuits)
            if (c.Codicecollettore == manifold.code) {
                const CircuitResult& r = *results.circuit(c.id_circuito);
                sum.V_Port_tot += r.V_Port_tot, sum.V_Port_alto += r.V_Port_alto, sum.V_Port_basso += r.V_Port_basso;
                sum.V_pot_tot += r.V_pot_tot, sum.V_pot_alto += r.V_pot_alto, sum.V_pot_basso += r.V_pot_basso;
            }
        const ManifoldResult& m = *results.manifold(manifold.code);
        EXPECT_NEAR(manifold.flow * 3600, sum.V_Port_tot, 1e-9);
        EXPECT_NEAR(m.V_portata_alto, sum.V_Port_alto, 1e-9);
        EXPECT_NEAR(m.V_portata_basso, sum.V_Port_basso, 1e-9);
        EXPECT_NEAR(m.V_Potenza_tot, sum.V_pot_tot, 1e-9);
        EXPECT_NEAR(m.V_potenza_alto, sum.V_pot_alto, 1e-9);
        EXPECT_NEAR(m.V_Potenza_basso, sum.V_pot_basso, 1e-9);
        EXPECT_DOUBLE_EQ(manifold.TH2O, 39.5); // the design room's first solution
    }
    // Written back: the manifold table holds the results in kg/h and daPa.
    for (const Manifold& m : dataModule().manifolds()) {
        EXPECT_NEAR(m.Portata, arrays.manifold(m.Codice)->flow * 3600, 1e-9);
        EXPECT_EQ(m.Ncircuiti, arrays.manifold(m.Codice)->circuits);
    }
    // Nothing pending: a second pass does nothing.
    EXPECT_FALSE(RunRecalculationPass(dataModule(), {true, true, true, false}).ran);
}

// Two circuits of a few metres in one room: each pass removes one, so the
// loop runs until both are gone and the room is counted twice. A room whose
// system is missing keeps its circuits whatever their stored length.
TEST_F(ProjectPass, ShortCircuitsGoOneByOneAndUnsizedRoomsKeepTheirs) {
    ASSERT_TRUE(openDemoCopy(suiteDir(), scratch.file("demo.CQVZ")));
    TDMPannNew& module = dataModule();
    for (int i = 0; i < 2; ++i) {
        Circuit tiny;
        tiny.id_circuito = 100 + i;
        tiny.Codamb = 3;
        tiny.Codicecollettore = "PT";
        tiny.cod_modifiche = "01100";
        tiny.FXSupRicR = 0.2;
        tiny.FXResPasso = 100;
        module.writeCircuit(tiny);
    }
    Room broken = *module.room(8);
    broken.tipoPav = "NOSUCHSYSTEM";
    module.writeRoom(broken);

    RecalculationOutcome outcome = pass();
    ASSERT_EQ(outcome.deletedCircuits.size(), 1u);
    EXPECT_EQ(outcome.deletedCircuits[0].Amb, 3);
    EXPECT_EQ(outcome.deletedCircuits[0].count, 2);
    EXPECT_EQ(module.circuitsOfRoom(3).size(), 1u);
    EXPECT_EQ(module.circuitsOfRoom(8).size(), 1u);
    const WorkRoom* room8 = workingArrays().room(8);
    EXPECT_EQ(room8->code, -1);
    EXPECT_EQ(room8->warning, "ERRORE");
    EXPECT_EQ(circuitOf(8, 1).note, "ERROREMAXIM");
}

// Large projects with absurd values, missing systems and manifolds, and runs
// crossing in cycles: the pass ends and every figure is a number.
TEST_F(ProjectPass, PerturbedLargeProjectsEndWithFiniteResults) {
    for (std::uint32_t randomSeed : {7u, 1234u}) {
        SCOPED_TRACE(randomSeed);
        installProjectCalculation();
        ASSERT_TRUE(newProject(scratch.file("large" + std::to_string(randomSeed) + ".CQVZ")));
        writeLargeProject(dataModule(), randomSeed, {120, 20, 2, true});
        RecalculationOutcome outcome = pass();
        ASSERT_TRUE(outcome.ran);
        for (const WorkRoom& room : workingArrays().rooms) {
            EXPECT_TRUE(std::isfinite(room.balance));
            EXPECT_TRUE(std::isfinite(room.results().sigma));
        }
        for (const WorkCircuit& c : workingArrays().circuits) {
            EXPECT_TRUE(std::isfinite(c.length) && std::isfinite(c.flow) && std::isfinite(c.pressureDrop))
                << "circuit " << c.id_circuito;
        }
        for (const WorkManifold& m : workingArrays().manifolds)
            EXPECT_TRUE(std::isfinite(m.flow) && std::isfinite(m.indexTotalDrop));
    }
}
