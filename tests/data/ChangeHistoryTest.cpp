// Undo and redo over the kinds of change the window makes: after undo the
// project's tables are those dumped before the step, after redo those dumped
// after it; the element file follows.
#include "ProjectTestSupport.h"

#include "app/FileOps.h"
#include "data/ChangeHistory.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "heatloss/ElementFileCommit.h"
#include "heatloss/ElementFileHistory.h"
#include "heatloss/HeatLossFiles.h"

#include <functional>
#include <sstream>

using namespace lumivara;
using namespace lumivara::test;

namespace {

// Every row of every project table (the catalog's are not the project's;
// SQLite's own sequence table keeps counting after an undo, on purpose).
std::vector<std::string> dumpProject(Database& db) {
    std::vector<std::string> tables;
    Statement names = db.prepare(
        "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name");
    while (names.step())
        tables.push_back(names.getText(0));
    std::vector<std::string> lines;
    for (const std::string& table : tables) {
        Statement rows = db.prepare("SELECT rowid, * FROM main." + quoteIdentifier(table) + " ORDER BY rowid");
        while (rows.step()) {
            std::ostringstream line;
            line << table;
            for (int i = 0; i < rows.columnCount(); ++i) {
                const SqlValue value = rows.getValue(i);
                line << '|' << value.index() << ':';
                std::visit([&](const auto& v) {
                    if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::nullptr_t>)
                        line << v;
                }, value);
            }
            lines.push_back(line.str());
        }
    }
    return lines;
}

class ChangeHistoryTest : public ProjectTest {
protected:
    ChangeHistoryTest() {
        openNewProject();
        changeHistory().setCompanion(&elementFile);
        addRoom(1);
        addRoom(2);
        module.addManifold("C1", "");
        module.insertCircuits("C1", {{1, 0, 2}, {2, 0, 1}});
        history().start(db());
    }
    ~ChangeHistoryTest() override { changeHistory().setCompanion(nullptr); }

    ChangeHistory& history() { return changeHistory(); }
    Database& db() { return module.connection(); }

    void addRoom(std::int64_t number) {
        Room room = validRoom(number);
        ASSERT_TRUE(module.postRoom(room));
    }

    std::vector<Id> circuitIds() {
        std::vector<Id> ids;
        for (const Circuit& circuit : module.circuits())
            ids.push_back(circuit.id_circuito);
        return ids;
    }

    TDMPannNew& module = dataModule();
    ElementFileHistory elementFile;
};

} // namespace

TEST_F(ChangeHistoryTest, UndoAndRedoGiveTheTablesBeforeAndAfterEachKindOfStep) {
    const std::string companion = currentFile().heatLossCompanion();
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"new room", [&] { addRoom(3); }},
        {"rename room", [&] { ASSERT_TRUE(module.renameRoom(2, "Cucina")); }},
        {"renumber room (circuits and runs follow)", [&] { ASSERT_TRUE(module.renumberRoom(1, "7")); }},
        {"delete room with its circuits", [&] { module.deleteRoom(2); }},
        {"insert circuits", [&] { module.insertCircuits("C1", {{3, 0, 2}}); }},
        {"delete circuits", [&] { module.deleteCircuits({circuitIds().front()}); }},
        {"field edit",
         [&] {
             Room room = *module.room(3);
             room.Temper_ambiente = 24;
             ASSERT_TRUE(module.postRoom(room));
         }},
        {"general data edit (a table without a key)",
         [&] {
             GeneralData general = *module.generalData();
             general.TempAmb = 18;
             ASSERT_TRUE(module.postGeneralData(general));
         }},
        {"circuit override OK",
         [&] { module.storeCircuitOverride(circuitIds().back(), 1.5, 2.5, 10, 15, "11000"); }},
        {"heat-loss OK: room and element file in one transaction",
         [&] {
             ElementRow row;
             row.ID = 1;
             row.Ambiente = 3;
             row.Descrizione = "Esterna Nord";
             row.CodiceEsp = 1;
             Transaction transaction(db(), {"main"});
             Room room = *module.room(3);
             room.PTot = 1234;
             room.FissaPtot = true;
             ASSERT_TRUE(module.postRoom(room));
             ASSERT_TRUE(prepareElementFile(db(), companion, elementFileBytes({row})));
             transaction.commit();
             ASSERT_TRUE(publishElementFile(companion));
         }},
    };
    std::vector<std::vector<std::string>> dumps{dumpProject(db())};
    std::vector<bool> fileExisted{fileExists(companion)};
    for (const auto& step : steps) {
        step.change();
        ASSERT_TRUE(history().closeStep(step.what)) << step.what;
        dumps.push_back(dumpProject(db()));
        fileExisted.push_back(fileExists(companion));
        ASSERT_NE(dumps.back(), dumps[dumps.size() - 2]) << step.what;
    }
    ASSERT_EQ(history().undoName(), steps[std::size(steps) - 1].what);
    for (std::size_t i = std::size(steps); i-- > 0;) {
        ASSERT_TRUE(history().undo()) << steps[i].what;
        EXPECT_EQ(dumpProject(db()), dumps[i]) << "undo " << steps[i].what;
        EXPECT_EQ(fileExists(companion), fileExisted[i]) << "undo " << steps[i].what;
    }
    EXPECT_FALSE(history().canUndo());
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        ASSERT_EQ(history().redoName(), steps[i].what);
        ASSERT_TRUE(history().redo()) << steps[i].what;
        EXPECT_EQ(dumpProject(db()), dumps[i + 1]) << "redo " << steps[i].what;
    }
    EXPECT_FALSE(history().canRedo());
    EXPECT_EQ(readElementFile(companion).size(), 1u);
}

TEST_F(ChangeHistoryTest, ElementFileGoesBackToItsEarlierContent) {
    const std::string companion = currentFile().heatLossCompanion();
    const auto writeElements = [&](const std::string& description) {
        ElementRow row;
        row.ID = 1;
        row.Ambiente = 1;
        row.Descrizione = description;
        Transaction transaction(db(), {"main"});
        ASSERT_TRUE(prepareElementFile(db(), companion, elementFileBytes({row})));
        transaction.commit();
        ASSERT_TRUE(publishElementFile(companion));
    };
    writeElements("first");
    ASSERT_TRUE(history().closeStep("first"));
    writeElements("second");
    ASSERT_TRUE(history().closeStep("second"));
    ASSERT_TRUE(history().undo());
    EXPECT_EQ(readElementFile(companion).at(0).Descrizione, "first");
    ASSERT_TRUE(history().undo());
    EXPECT_FALSE(fileExists(companion));
    ASSERT_TRUE(history().redo());
    ASSERT_TRUE(history().redo());
    EXPECT_EQ(readElementFile(companion).at(0).Descrizione, "second");
}

TEST_F(ChangeHistoryTest, StepsCloseOnlyOutsideTransactionsAndNewStepsForgetTheUndone) {
    EXPECT_FALSE(history().closeStep("nothing changed"));
    {
        Transaction transaction(db(), {"main"});
        ASSERT_TRUE(module.renameRoom(1, "Sala"));
        EXPECT_FALSE(history().closeStep("inside the transaction"));
        transaction.commit();
    }
    {
        ChangeHistory::Hold hold(history());
        EXPECT_FALSE(history().closeStep("held"));
    }
    ASSERT_TRUE(history().closeStep("rename"));
    ASSERT_TRUE(history().undo());
    EXPECT_EQ(module.room(1)->Desc, "Camera 1");
    ASSERT_TRUE(module.renameRoom(2, "Bagno"));
    ASSERT_TRUE(history().closeStep("another rename"));
    EXPECT_FALSE(history().canRedo());

    // Changes not closed yet are a step of their own when undo comes.
    ASSERT_TRUE(module.renameRoom(1, "Studio"));
    ASSERT_TRUE(history().undo());
    EXPECT_EQ(module.room(1)->Desc, "Camera 1");
    EXPECT_EQ(module.room(2)->Desc, "Bagno");
}

TEST_F(ChangeHistoryTest, RecalculatedValuesAfterAnUndoDoNotBlockTheRedo) {
    const Id circuit = circuitIds().front();
    module.storeCircuitOverride(circuit, 1.5, 2.5, 10, 15, "11000");
    ASSERT_TRUE(history().closeStep("override"));
    ASSERT_TRUE(history().undo());
    // A recalculation after the undo writes the same rows anew; it belongs to no step.
    db().exec("UPDATE TXCircuiti SET Lungtot = 77");
    db().exec("UPDATE TXAmbienti SET PTot = 999");
    history().acceptPending();
    EXPECT_EQ(history().redoName(), "override");
    ASSERT_TRUE(history().redo());
    Circuit redone;
    for (const Circuit& c : module.circuits())
        if (c.id_circuito == circuit)
            redone = c;
    EXPECT_EQ(redone.cod_modifiche, "11000");
    EXPECT_DOUBLE_EQ(redone.FXSupRicR, 1.5);
    EXPECT_DOUBLE_EQ(redone.FXMarPasso, 15);
}

TEST_F(ChangeHistoryTest, KeepsTheLatestHundredStepsAndStartsAgainForAnotherProject) {
    ASSERT_GE(history().depth(), 100u);
    for (int i = 0; i < 105; ++i) {
        ASSERT_TRUE(module.renameRoom(1, "Sala " + std::to_string(i)));
        ASSERT_TRUE(history().closeStep("rename " + std::to_string(i)));
    }
    EXPECT_EQ(history().steps(), history().depth());
    while (history().undo()) {
    }
    EXPECT_EQ(module.room(1)->Desc, "Sala " + std::to_string(105 - history().depth() - 1));
    openNewProject("other.CQVZ");
    EXPECT_FALSE(history().canUndo());
    EXPECT_FALSE(history().canRedo());
    EXPECT_FALSE(history().isRecording());
}
