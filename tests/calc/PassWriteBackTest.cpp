// A recalculation pass whose writing fails half-way leaves the project as it
// was: the supply temperature, the manifold results and the floor limit all
// stay old, and the pass stays due.
#include "calc/ProjectFiles.h"
#include "TestSupport.h"

#include "data/Tdati_file.h"

#include <gtest/gtest.h>

using namespace lumivara;
using namespace lumivara::test;

namespace {

struct ManifoldState {
    std::string Codice;
    double Th2o, DaPa, Portata;
    bool operator==(const ManifoldState&) const = default;
};

std::vector<ManifoldState> manifoldStates() {
    std::vector<ManifoldState> states;
    for (const Manifold& m : dataModule().manifolds())
        states.push_back({m.Codice, m.Th2o, m.DaPa, m.Portata});
    return states;
}

} // namespace

TEST(PassWriteBack, AStatementFailingHalfWayLeavesTheOldValues) {
    ScratchFolder scratch;
    RecordedInterface ui;
    startUpOnSuite();
    currentFile().stateFolder = scratch.path().string();
    ASSERT_TRUE(openDemoCopy(suiteDir(), scratch.file("demo.CQVZ")));
    Database& db = dataModule().connection();
    // Stale results and no supply temperature: the pass chooses one (written
    // to every manifold and the general data) and then writes the results.
    db.exec("UPDATE TXCollettori SET Th2o = 0, DaPa = 0, Portata = 0");
    db.exec("UPDATE TXDatigen SET Temp_progetto = 0");
    ASSERT_GE(dataModule().manifolds().size(), 2u);
    const auto before = manifoldStates();
    // The last manifold's results cannot be written (a full disk, say); the
    // others were by then. Temporary, so the file itself carries no trigger.
    db.exec("CREATE TEMP TRIGGER refuse_results BEFORE UPDATE OF Portata ON main.TXCollettori "
            "WHEN NEW.Portata <> OLD.Portata AND OLD.rowid = (SELECT max(rowid) FROM main.TXCollettori) "
            "BEGIN SELECT RAISE(ABORT, 'disk full'); END");

    dataModule().setRecalculationPending();
    EXPECT_THROW(RunRecalculationPass(dataModule(), {true, true, true, false}), DatabaseError);

    EXPECT_EQ(manifoldStates(), before);
    EXPECT_EQ(dataModule().generalData()->Temp_progetto, 0);
    EXPECT_TRUE(dataModule().recalculationPending());
    EXPECT_FALSE(db.inTransaction());

    // With the fault gone the same pass writes everything.
    db.exec("DROP TRIGGER temp.refuse_results");
    EXPECT_TRUE(RunRecalculationPass(dataModule(), {true, true, true, false}).ran);
    for (const ManifoldState& m : manifoldStates()) {
        EXPECT_GT(m.Th2o, 0) << m.Codice;
        EXPECT_GT(m.Portata, 0) << m.Codice;
    }
    dataModule().disconnect();
    currentFile().clearProjectFile();
}

// The automatic choice follows each project: a second project with the same
// rooms still gets its own supply temperature stored, though the choice
// itself is the one the first project had.
TEST(PassWriteBack, EachOpenedProjectGetsItsSupplyTemperatureStored) {
    ScratchFolder scratch;
    RecordedInterface ui;
    startUpOnSuite();
    currentFile().stateFolder = scratch.path().string();
    for (const char* name : {"first.CQVZ", "second.CQVZ"}) {
        ASSERT_TRUE(openDemoCopy(suiteDir(), scratch.file(name))) << name;
        dataModule().connection().exec("UPDATE TXDatigen SET Temp_progetto = 0");
        dataModule().setRecalculationPending();
        EXPECT_TRUE(RunRecalculationPass(dataModule(), {true, true, true, false}).ran) << name;
        EXPECT_GT(dataModule().generalData()->Temp_progetto, 20) << name;
        dataModule().disconnect();
    }
    currentFile().clearProjectFile();
}
