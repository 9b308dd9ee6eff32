// Project files as a crash, another tool or a locked-down folder leave them:
// every command either works or says what is wrong, and never by the wrong
// name ("not a project" for a file that is one).
#include "CliRun.h"

#include "data/Database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace lumivara;
using namespace lumivara::test;
namespace fs = std::filesystem;

namespace {

class DamagedProject : public ::testing::Test {
protected:
    DamagedProject() {
        EXPECT_EQ(runCli(folder, "new '" + project + "'").status, 0);
        EXPECT_EQ(runCli(folder, "import '" + sourceDir() + "/suite/projects/demo.json' '" + project + "'").status, 0);
    }
    ScratchFolder folder;
    const std::string project = folder.file("house.CQVZ");
};

std::string roomDescriptions(const std::string& path) {
    Database db(path, Database::OpenMode::ReadOnly);
    std::string all;
    for (auto rows = db.prepare("SELECT \"Desc\" FROM TXAmbienti ORDER BY Amb"); rows.step();)
        all += rows.getText(0) + ";";
    return all;
}

} // namespace

// Killed in the middle of a change: the file holds some pages of the change
// and the journal the pages it replaced. Captured here by copying both while
// a change too big for the page cache is under way.
TEST_F(DamagedProject, AJournalLeftByACrashIsRolledBackAndTheProjectOpens) {
    const std::string crashed = folder.file("crashed.CQVZ");
    const std::string original = roomDescriptions(project);
    {
        Database db(project);
        db.exec("PRAGMA cache_size = 10");
        db.exec("BEGIN");
        db.exec("UPDATE TXAmbienti SET \"Desc\" = hex(randomblob(3000))");
        fs::copy_file(project, crashed);
        fs::copy_file(project + "-journal", crashed + "-journal");
        db.exec("ROLLBACK");
    }
    ASSERT_NE(fileBytes(crashed), fileBytes(project)) << "the change never reached the file";

    const CliResult exported = runCli(folder, "export '" + crashed + "'");
    EXPECT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(roomDescriptions(crashed), original);
    EXPECT_FALSE(fileExists(crashed + "-journal"));
}

TEST_F(DamagedProject, ALockedFileIsReportedAsInUseNotAsForeign) {
    Database holder(project);
    holder.exec("BEGIN EXCLUSIVE");
    const CliResult result = runCli(folder, "export '" + project + "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("The project is in use by another program: " + project), std::string::npos)
        << result.err;
    holder.exec("ROLLBACK");
}

// The catalog's stored queries name their tables without a schema: a project
// table of the same name would stand in for the catalog's.
TEST_F(DamagedProject, ATableNamedLikeACatalogTableIsRefused) {
    {
        Database db(project);
        db.exec("CREATE TABLE aqvysistema (CodPav TEXT, Codtubo TEXT)");
    }
    const std::string before = fileBytes(project);
    const CliResult result = runCli(folder, "rolls '" + project + "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("The project holds a table named like a catalog table: aqvysistema"), std::string::npos)
        << result.err;
    EXPECT_TRUE(fileBytes(project) == before);
}

TEST_F(DamagedProject, TextThatIsNotUtf8ComesOutReplacedInJson) {
    {
        Database db(project);
        db.exec("UPDATE TXAmbienti SET \"Desc\" = CAST(X'43756369e0ff6e61' AS TEXT) WHERE Amb = 2");
    }
    for (const char* command : {"export", "calc --json"}) {
        SCOPED_TRACE(command);
        const CliResult result = runCli(folder, std::string(command) + " '" + project + "'");
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.out.find("Cuci\xef\xbf\xbd\xef\xbf\xbdna"), std::string::npos);
    }
}

TEST_F(DamagedProject, ExportWorksFromAFolderTheUserCannotWrite) {
    if (::getuid() != 0 || !fileExists("/usr/bin/setpriv"))
        GTEST_SKIP() << "needs root to act as an unprivileged user";
    // The project belongs to the user, its folder does not: any write would
    // need a journal beside it. The user's own folders hold the working catalog.
    const fs::path home = folder.path() / "home", data = home / "Lumivara";
    fs::create_directories(data);
    fs::copy_file(suiteDir() + "/CQVZ.db", data / "CQVZ.db");
    const std::string user = "65534"; // nobody
    ASSERT_EQ(std::system(("chown -R " + user + " '" + home.string() + "' '" + project + "'").c_str()), 0);
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    const std::string before = fileBytes(project);

    const std::string asUser = "env HOME='" + home.string() + "' XDG_DATA_HOME='" + home.string() +
                               "' XDG_CONFIG_HOME='" + home.string() + "' setpriv --reuid=" + user +
                               " --regid=" + user + " --clear-groups";
    const std::string output = (home / "house.json").string();
    const CliResult result = runCli(folder, "export '" + project + "' '" + output + "'", asUser);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(fileBytes(output).find("\"format\": \"lumivara-project\""), std::string::npos);
    EXPECT_TRUE(fileBytes(project) == before);
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().string().find("-mj"), std::string::npos) << entry.path();
}
