// The technical-report command on the demo project and on a project imported
// from JSON, with the calculation, the demo edition's catalog and templates of
// the build's suite tree.

#include "reports/ReportPagesSupport.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "calc/RecalculationPass.h"
#include "data/ProjectJson.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "reports/TechnicalReportCommand.h"
#include "reports/TechnicalReportLoader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace lumivara::test {
namespace {

namespace fs = std::filesystem;

// Each test starts from the suite, installs the calculation and points the current file's state
// folder into scratch. TearDown resets the process-wide language and closes the project, because
// process() and dataModule() outlive a single test.
class TechnicalReportCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        startUpOnSuite();
        installProjectCalculation();
        currentFile().stateFolder = scratch.path().string();
    }
    void openDemoProject() {
        // The demo project is copied, so opening it and running reports never changes the suite's
        // file.
        fs::copy_file(suiteDir() + "/projects/demo.CQVZ", project);
        ASSERT_TRUE(openProject(project));
    }
    // Client, room and manifold names with the characters the printout list
    // and RTF read as syntax.
    void importFixtureProject() {
        ASSERT_TRUE(newProject(project));
        std::ifstream in(sourceDir() + "/tests/reports/fixtures/demo_project.json");
        // The JSON is read into the data module of the project just created.
        importProject(dataModule(), nlohmann::ordered_json::parse(in));
    }
    void TearDown() override {
        // Tests that change the language rely on this reset to 1.
        process().language = 1;
        dataModule().disconnect();
        currentFile().clearProjectFile();
    }

    std::string report(const std::string& path) {
        // Runs the command for an explicit output path and returns the written RTF. The text stays
        // empty if the file was not read.
        EXPECT_TRUE(runTechnicalReportCommand(path));
        std::string rtf;
        EXPECT_TRUE(readFile(path, rtf));
        return rtf;
    }

    ScratchFolder scratch;
    RecordedInterface ui;
    // Declared after scratch, so scratch is already constructed when file() is called here.
    const std::string project = scratch.file("demo.CQVZ");
};

void expectWellFormed(const std::string& rtf, const std::string& what) {
    EXPECT_TRUE(groupsBalanced(rtf)) << what;
    // None of the printout list's own syntax may survive into the RTF: pipes, angle brackets,
    // FINEMASK, the 0x9D byte of probe fields, or the listed engine phrases.
    for (const char* stray : {"\x9D", "|", "<", ">", "non trovo", "non esiste", "FINEMASK"})
        EXPECT_EQ(rtf.find(stray), std::string::npos) << stray << " in " << what;
}

TEST_F(TechnicalReportCommandTest, DemoReportIsWellFormedInEveryLanguage) {
    openDemoProject();
    // Every room by its heading's description and every manifold by its code.
    std::vector<std::string> expected;
    for (const Room& room : dataModule().rooms())
        expected.push_back(" - " + room.Desc.substr(0, 20));
    for (const Manifold& manifold : dataModule().manifolds())
        expected.push_back(manifold.Codice);
    // At least four names are required, so the search below cannot pass on an empty project.
    ASSERT_GE(expected.size(), 4u);
    // All six languages, 0 to 5, report in the same session, each to its own file.
    for (int language = 0; language < 6; ++language) {
        process().language = language;
        const std::string rtf = report(scratch.file("report" + std::to_string(language) + ".rtf"));
        expectWellFormed(rtf, "language " + std::to_string(language));
        for (const std::string& name : expected)
            EXPECT_NE(rtf.find(name), std::string::npos) << name << " in language " << language;
    }
    // One message per run, six in all, and the last one begins with message 81.
    EXPECT_TRUE(ui->messages.size() == 6 && ui->messages.back().starts_with(msg(81_msg))) << ui->messages.back();
}

TEST_F(TechnicalReportCommandTest, UserTextsCannotBreakTheReport) {
    importFixtureProject();
    const std::string rtf = report(scratch.file("texts.rtf"));
    expectWellFormed(rtf, "texts.rtf");
    // User text arrives escaped: & as \'26, braces as \'7b and \'7d, angle brackets as \'3c and
    // \'3e.
    for (const char* present : {"Rossi \\'26 Figli \\'7bCostruzioni\\'7d", "Camera \\'3cmatrimoniale\\'3e",
                                "C1 Zona giorno", "C2 Zona notte", "PEX16"})
        EXPECT_NE(rtf.find(present), std::string::npos) << present;
}

TEST_F(TechnicalReportCommandTest, WritesBesideTheProjectAndStoresTheRolls) {
    openDemoProject();
    // The default path is the project's stem plus "_RT.rtf", in the project's folder.
    EXPECT_EQ(technicalReportPath(), scratch.file("demo_RT.rtf"));
    ASSERT_TRUE(runTechnicalReportCommand());
    EXPECT_TRUE(fs::exists(scratch.file("demo_RT.rtf")));
    // The interface is asked to show exactly the written report, and nothing else.
    EXPECT_EQ(ui->documents, std::vector<std::string>{scratch.file("demo_RT.rtf")});
    // Running the command leaves rolls stored in the data module.
    EXPECT_FALSE(dataModule().rolls().empty());
}

// The demo numbers each room's circuits 1, 2, …; a file whose ordinals repeat
// within a room (insertions after deletions) still has its circuits told apart.
TEST_F(TechnicalReportCommandTest, CircuitOrdinalsAreToldApartWithinARoom) {
    openDemoProject();
    auto ordinalsOfRoom = [](std::int64_t Amb) {
        std::vector<std::int64_t> ordinals;
        for (const ReportCircuit& c : loadTechnicalReportData(dataModule()).circuits)
            if (c.Codamb == Amb)
                ordinals.push_back(c.Codxamb);
        return ordinals;
    };
    EXPECT_EQ(ordinalsOfRoom(1), (std::vector<std::int64_t>{1, 2, 3}));
    // Every circuit of room 4 is stored with ordinal 2, yet the loader still returns 1 and 2,
    // numbering them itself.
    for (Circuit& c : dataModule().circuitsOfRoom(4)) {
        c.Codxamb = 2;
        dataModule().writeCircuit(c);
    }
    EXPECT_EQ(ordinalsOfRoom(4), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(dataModule().circuitsOfRoom(4).front().Codxamb, 2); // the file keeps its own
}

// Without "INT_REL.RTF" the edition's own "INTL10.RTF" opens the report,
// after message 1506.
TEST_F(TechnicalReportCommandTest, MissingReportOpeningFallsBackAfterAMessage) {
    openDemoProject();
    // suiteRoot is moved to a copy, so the real suite keeps its INT_REL.RTF. It is restored right
    // after the report, before the checks.
    const std::string suite = process().suiteRoot;
    const fs::path copy = scratch.path() / "suite";
    fs::create_directories(copy);
    fs::copy(fs::path(suite) / "WORD", copy / "WORD", fs::copy_options::recursive);
    const fs::path english = copy / "WORD" / "CQVZ" / "PRINTENG";
    fs::remove(english / "INT_REL.RTF");
    // The replacement opening leaves two braces open, so the rest of the report must close both
    // for the balance check below to pass.
    std::ofstream(english / "INTL10.RTF", std::ios::binary) << "{\\rtf1\\ansi own opening\r\n{";
    process().suiteRoot = copy.string();
    const std::string rtf = report(scratch.file("fallback.rtf"));
    process().suiteRoot = suite;

    // Only the beginning, message 1506, is checked; whatever follows it is not.
    EXPECT_EQ(ui->messages.front().substr(0, msg(1506_msg).size()), msg(1506_msg));
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi own opening")) << rtf.substr(0, 80);
    EXPECT_TRUE(groupsBalanced(rtf));
}

} // namespace
} // namespace lumivara::test
