/*
 * Tests the project life cycle: creating, opening, saving as, and upgrading old releases. A new
 * project gets a header and the default general data, and any old heat-loss companion file of the
 * same base name is removed. Files that are missing, folders, or not project databases are refused
 * with one message each, and the current project stays open and unchanged. RecordingSteps replaces
 * the window and heat-loss hooks to check the order of the open steps. A failing schema upgrade
 * throws and leaves no project open and the file at its old release.
 */
#include "ProjectTestSupport.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "data/Database.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"

#include <filesystem>
#include <fstream>

using namespace lumivara;
using namespace lumivara::test;

namespace {

using ProjectLifecycleTest = ProjectTest;

// Overwrites the file in binary mode; the temporary stream is flushed and closed at the end of the
// statement.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Records the steps the open procedure asks of the window and the heat-loss
// data, in order.
struct RecordingSteps : ProjectWindow, HeatLossLink {
    // One entry per hook call, in call order; load and save also record the file name and the
    // flags passed.
    std::vector<std::string> steps;
    void postPendingEdits() override { steps.push_back("post edits"); }
    void clearTreeAndHideProjectList() override { steps.push_back("clear tree, hide list"); }
    void showFileLabel(const std::string& text) override { steps.push_back("label " + text); }
    void enableMenus() override { steps.push_back("menus"); }
    void clearTree() override { steps.push_back("clear tree"); }
    void fillFromProject() override { steps.push_back("fill"); }
    void checkCoveringCoherence() override { steps.push_back("coverings"); }
    void saveAndClose(const Tdati_file& file) override { steps.push_back("save heat loss " + file.projectPath); }
    // "first" and "readable" are added only when those flags are true, so the expected list shows
    // each flag.
    void load(Database&, const Tdati_file& file, bool firstOpen, bool readable) override {
        steps.push_back("load heat loss " + file.projectBaseName + (firstOpen ? " first" : "") +
                        (readable ? " readable" : ""));
    }
};

} // namespace

TEST_F(ProjectLifecycleTest, NewProjectIsCompletedWithHeaderAndBuildingTypeDefaults) {
    // A stale companion file that creating house.CQVZ must delete.
    writeText(scratch.file("house.dat"), "old heat-loss data");
    const std::string path = openNewProject("house.CQVZ");

    EXPECT_FALSE(fileExists(scratch.file("house.dat")));
    EXPECT_EQ(currentFile().projectPath, path);
    EXPECT_EQ(currentFile().projectBaseName, "house");
    // The folder is kept with a trailing slash.
    EXPECT_EQ(currentFile().projectFolder, scratch.path().string() + "/");
    EXPECT_EQ(currentFile().heatLossCompanion(), scratch.file("house.dat"));
    TDMPannNew& module = dataModule();
    ASSERT_TRUE(module.header());
    EXPECT_EQ(module.header()->conta, 1);
    auto general = module.generalData();
    ASSERT_TRUE(general);
    EXPECT_EQ(general->impianto, "res");
    EXPECT_EQ(general->cod_pav, "SYS1");
    EXPECT_DOUBLE_EQ(general->TempAmb, 20);
    EXPECT_DOUBLE_EQ(general->MaxPa, 2500);
    EXPECT_EQ(general->usc_colle, 8);
    EXPECT_TRUE(general->Predisponi_cambia_rivestimento);
    EXPECT_DOUBLE_EQ(general->IncrIntermittenza, 1);
    EXPECT_DOUBLE_EQ(general->Temp_esterna, -5);
    EXPECT_EQ(module.maxOutletsPerManifold(), 12);
    EXPECT_TRUE(module.recalculationPending());

    // Opening it again adds no second header.
    ASSERT_TRUE(openProject(path));
    // Opening again must not insert a second header row.
    EXPECT_EQ(std::get<std::int64_t>(*module.connection().scalar("SELECT COUNT(*) FROM TXprogetto")), 1);
}

TEST_F(ProjectLifecycleTest, FileThatIsNoProjectIsRefusedAndNothingChanges) {
    const std::string open = openNewProject("open.CQVZ");
    // Has the project extension but is plain text, not a database.
    writeText(scratch.file("notes.CQVZ"), "not a database at all, just some text of a few lines\n");
    {
        // A real SQLite file without the project's tables; the scope closes it before the open
        // attempts.
        Database foreign(scratch.file("foreign.CQVZ"), Database::OpenMode::Create);
        foreign.exec("CREATE TABLE TXAmbienti (Amb INTEGER)");
    }
    struct Case {
        std::string path;
        std::string message;
    };
    const std::string missing = scratch.file("missing.CQVZ"), folder = scratch.file("folder.CQVZ");
    std::filesystem::create_directory(folder);
    // Missing file: message 1506 with a colon and the path; folder: 99101, then a space and the
    // path; text and foreign database: the same message-box text 90001.
    for (const Case& c : {Case{missing, msg(1506_msg) + ": " + missing}, Case{folder, msg(99101_msg) + " " + folder},
                          Case{scratch.file("notes.CQVZ"), messageBoxText(90001_msg)},
                          Case{scratch.file("foreign.CQVZ"), messageBoxText(90001_msg)}}) {
        SCOPED_TRACE(c.path);
        std::string before;
        // For the missing path and the folder the read fails and both strings stay empty, so the
        // comparison still holds.
        readFile(c.path, before);
        ui->messages.clear();

        EXPECT_FALSE(openProject(c.path));

        EXPECT_EQ(ui->messages, std::vector<std::string>{c.message});
        std::string after;
        readFile(c.path, after);
        EXPECT_EQ(after, before);
        EXPECT_EQ(currentFile().projectPath, open);
        EXPECT_EQ(dataModule().connection().path(), open);
        // No journal is left, so nothing was written to the foreign database.
        EXPECT_FALSE(fileExists(scratch.file("foreign.CQVZ-journal")));
    }
}

TEST_F(ProjectLifecycleTest, SaveAsCopiesAndOpensTheCopyButNeverOntoItself) {
    const std::string original = openNewProject("Casa.CQVZ");
    ProjectHeader header = *dataModule().header();
    header.Progetto = "Casa Bianchi";
    dataModule().postHeader(header);

    // CASA.cqvz differs from the open Casa.CQVZ only in case and is refused like the same path;
    // nothing is created.
    EXPECT_FALSE(saveProjectAs(scratch.file("CASA.cqvz")));
    EXPECT_FALSE(saveProjectAs(original));
    EXPECT_EQ(currentFile().projectPath, original);
    EXPECT_FALSE(fileExists(scratch.file("CASA.cqvz")));

    // The target's stale heat-loss file must be removed when saving as copia.
    writeText(scratch.file("copia.dat"), "stale");
    ASSERT_TRUE(saveProjectAs(scratch.file("copia.CQVZ")));
    EXPECT_EQ(currentFile().projectPath, scratch.file("copia.CQVZ"));
    EXPECT_EQ(dataModule().header()->Progetto, "Casa Bianchi");
    EXPECT_FALSE(fileExists(scratch.file("copia.dat")));
    // The file left behind is now in the recent list, path as chosen.
    std::string recent;
    readFile(currentFile().recentProjectsFile(), recent);
    // The project left behind heads the recent list as a CRLF pair: its path as given and its
    // title in lower case.
    EXPECT_EQ(recent, original + "\r\ncasa bianchi\r\n");

    // The heat-loss file goes with the copy.
    writeText(scratch.file("copia.dat"), "elements");
    // copia.dat is copied to terza.dat and the source's file stays in place.
    ASSERT_TRUE(saveProjectAs(scratch.file("terza.CQVZ")));
    std::string elements;
    readFile(scratch.file("terza.dat"), elements);
    EXPECT_EQ(elements, "elements");
    EXPECT_TRUE(fileExists(scratch.file("copia.dat")));
}

TEST_F(ProjectLifecycleTest, OpeningAnOldReleaseUpgradesAndKeepsItsData) {
    const std::string path = scratch.file("vecchio.CQVZ");
    // A template built at release 3.0; opening upgrades it.
    buildProjectFromFixture(path, "release_3_0.sql");
    ASSERT_TRUE(openProject(path));
    TDMPannNew& module = dataModule();
    EXPECT_EQ(module.header()->Progetto, "Casa Rossi");
    ASSERT_EQ(module.rooms().size(), 1u);
    // "00000" is filled in by the upgrade's conversion rows.
    EXPECT_EQ(module.circuits().front().cod_modifiche, "00000");
    EXPECT_DOUBLE_EQ(module.settings().MaxPa, 2500);
}

TEST_F(ProjectLifecycleTest, OpenRunsItsStepsInOrder) {
    RecordingSteps recorder;
    ProjectOpenHooks& hooks = projectOpenHooks();
    // The hooks are process-wide, so the previous ones are saved and put back after the two opens.
    const ProjectOpenHooks previous = hooks;
    hooks.window = &recorder;
    hooks.heatLoss = &recorder;
    const std::string old = scratch.file("vecchio.CQVZ");
    buildProjectFromFixture(old, "release_3_0.sql");

    ASSERT_TRUE(openProject(old));
    // Opening a second project shows the order when one is already open.
    const std::string next = openNewProject("nuovo.CQVZ");
    hooks = previous;

    // The file label is message 1209, a colon and a space, then the path.
    const std::string label = msg(1209_msg) + ": ";
    const std::vector<std::string> expected{
        // First open of the process: the old file's heat-loss data are not readable.
        "post edits", "clear tree, hide list", "label " + label + old, "menus", "clear tree", "fill", "coverings",
        "load heat loss vecchio first",
        // The open project's heat-loss data are saved before the descriptor moves on.
        "post edits", "clear tree, hide list", "save heat loss " + old, "label " + label + next, "menus",
        "clear tree", "fill", "coverings", "load heat loss nuovo readable"};
    EXPECT_EQ(recorder.steps, expected);
}

TEST_F(ProjectLifecycleTest, FailingUpgradeLeavesNoProjectOpenAndTheFileAsItWas) {
    const std::string path = scratch.file("rotto.CQVZ");
    buildProjectFromFixture(path, "release_3_0.sql");
    {
        Database broken(path);
        // DROP TABLE happens before opening, so the upgrade statement on TXDatigen fails.
        broken.exec("DROP TABLE TXDatigen"); // the conversion rows add columns to it
    }
    try {
        openProject(path);
        FAIL() << "the failing upgrade was not reported";
    } catch (const DatabaseError& e) {
        EXPECT_NE(e.sql().find("TXDatigen"), std::string::npos) << e.sql();
    }
    // After the failure neither the file descriptor nor the data module has a project.
    EXPECT_FALSE(currentFile().isProjectOpen());
    EXPECT_FALSE(dataModule().isConnected());
    Database file(path, Database::OpenMode::ReadOnly);
    // Read-only, so checking does not touch the file; the release is still 3.0, so the upgrade
    // changed nothing.
    EXPECT_EQ(std::get<double>(*file.scalar("SELECT Release_qvz FROM TXRELEASE")), 3.0);
}
