// The files a designer names on the command line: an existing project is
// never replaced unasked, a read-only project is said to be one, the
// program's own files are never an output, and names are checked against
// what the file system and SQLite take before anything is written.
#include "CliRun.h"

#include "data/Database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

using namespace lumivara;
using namespace lumivara::test;
namespace fs = std::filesystem;

namespace {

bool says(const CliResult& result, const std::string& text) { return result.err.find(text) != std::string::npos; }

std::int64_t roomCount(const std::string& project) {
    Database db(project, Database::OpenMode::ReadOnly);
    return std::get<std::int64_t>(*db.scalar("SELECT count(*) FROM TXAmbienti"));
}

class ProjectFiles : public ::testing::Test {
protected:
    // The demo's rooms in a project of the scratch folder (or of `folder`).
    std::string demoProject(const std::string& name, const std::string& suite = suiteDir()) {
        const std::string project = folder.file(name);
        EXPECT_EQ(runCli(folder, "new '" + project + "'", {}, suite).status, 0);
        EXPECT_EQ(runCli(folder, "import '" + sourceDir() + "/suite/projects/demo.json' '" + project + "'", {}, suite)
                      .status,
                  0);
        return project;
    }
    ScratchFolder folder;
};

} // namespace

TEST_F(ProjectFiles, NewReplacesAnExistingProjectOrHeatLossFileOnlyWithOverwrite) {
    const std::string project = demoProject("house.CQVZ"), companion = folder.file("house.dat");
    fs::copy_file(suiteDir() + "/projects/demo.dat", companion);
    const std::string projectBytes = fileBytes(project), companionBytes = fileBytes(companion);

    CliResult refused = runCli(folder, "new '" + project + "'");
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(says(refused, "lumivara-cli new: The file already exists; to replace it (with its heat-loss file "
                              ".dat) give --overwrite: " + project))
        << refused.err;
    EXPECT_TRUE(fileBytes(project) == projectBytes);
    EXPECT_TRUE(fileBytes(companion) == companionBytes);

    // The heat-loss file alone belongs to a project of another extension or
    // one moved away: a new project would take it over.
    const std::string other = folder.file("house.CQVX");
    refused = runCli(folder, "new '" + other + "'");
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(says(refused, "--overwrite: " + companion)) << refused.err;
    EXPECT_FALSE(fileExists(other));
    EXPECT_TRUE(fileBytes(companion) == companionBytes);

    const CliResult replaced = runCli(folder, "new --overwrite '" + project + "'");
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(roomCount(project), 0);
    EXPECT_FALSE(fileExists(companion));

    const CliResult onFolder = runCli(folder, "new --overwrite '" + folder.path().string() + "'");
    EXPECT_EQ(onFolder.status, 1);
    EXPECT_TRUE(says(onFolder, "The path is a folder, not a file: " + folder.path().string())) << onFolder.err;
}

// Root writes any file: the permission bits decide for the program, so the
// cases fail without the program's own check whoever runs them.
TEST_F(ProjectFiles, CommandsThatWriteSayTheProjectIsReadOnlyAndChangeNothing) {
    const fs::path locked = folder.path() / "locked";
    fs::create_directory(locked);
    const std::string inLockedFolder = demoProject("locked/house.CQVZ");
    const std::string readOnlyFile = demoProject("house.CQVZ");
    fs::permissions(readOnlyFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    struct RestoreFolder {
        fs::path folder;
        ~RestoreFolder() { fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add); }
    } restore{locked};

    const std::string demoJson = sourceDir() + "/suite/projects/demo.json";
    for (const std::string& project : {readOnlyFile, inLockedFolder}) {
        const std::string before = fileBytes(project);
        for (const std::string& command : {"import '" + demoJson + "' '" + project + "'", "rolls '" + project + "'",
                                           "report '" + project + "' -o '" + folder.file("r.rtf") + "'",
                                           "calc '" + project + "'", "new --overwrite '" + project + "'"}) {
            SCOPED_TRACE(command);
            const CliResult result = runCli(folder, command);
            EXPECT_EQ(result.status, 1);
            EXPECT_TRUE(says(result, "The project file is read-only: copy it to a folder you can write to and open "
                                     "the copy: " + project))
                << result.err;
            EXPECT_FALSE(says(result, "readonly database")) << result.err;
            EXPECT_TRUE(fileBytes(project) == before);
        }
        const CliResult exported = runCli(folder, "export '" + project + "'");
        EXPECT_EQ(exported.status, 0) << exported.err;
    }
    EXPECT_FALSE(fileExists(folder.file("r.rtf")));
}

// A copy of the suite, so that a failure overwrites the copy's files and
// never the build's. The program is linked, not copied: it is never written.
TEST_F(ProjectFiles, OutputsNeverReplaceTheProgramsOwnFiles) {
    const fs::path suite = folder.path() / "suite";
    fs::create_directory(suite);
    for (const auto& entry : fs::directory_iterator(suiteDir())) {
        const fs::path target = suite / entry.path().filename();
        if (entry.path().filename() == "lumivara-cli")
            fs::create_hard_link(entry.path(), target);
        else if (entry.path().filename() != "lumivara")
            fs::copy(entry.path(), target, fs::copy_options::recursive);
    }
    const std::string program = suite.string();
    const std::string project = demoProject("house.CQVZ", program);
    const std::string layout = (suite / "Layout.db").string(), catalog = (suite / "CQVZ.db").string();
    fs::create_symlink(layout, folder.file("link.db"));
    fs::create_hard_link(catalog, folder.file("hard.csv"));

    struct Case {
        std::string arguments, output, guarded;
    };
    const std::string programData = (suite / "programdata.db").string(), edition = (suite / "edition.conf").string();
    const std::string recent = (suite / "drive1.int").string(), help = (suite / "help.css").string();
    const Case cases[] = {
        {"bill '" + project + "' -o '" + programData + "'", programData, programData},
        {"bill '" + project + "' -o '" + (suite / "NO_NAME.db").string() + "'", (suite / "NO_NAME.db").string(),
         (suite / "NO_NAME.db").string()},
        {"bill '" + project + "' -o '" + folder.file("link.db") + "'", folder.file("link.db"), layout},
        {"bill '" + project + "' -o '" + folder.file("hard.csv") + "'", folder.file("hard.csv"), catalog},
        {"export '" + project + "' '" + edition + "'", edition, edition},
        {"yields '" + project + "' -o '" + recent + "'", recent, recent},
        {"report '" + project + "' -o '" + help + "'", help, help},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const std::string before = fileBytes(c.guarded);
        ASSERT_FALSE(before.empty());
        const CliResult result = runCli(folder, c.arguments, {}, program);
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(says(result, "The file belongs to the program (its data or settings) and cannot be overwritten: " +
                                     c.output))
            << result.err;
        EXPECT_TRUE(fileBytes(c.guarded) == before);
    }
    // The projects folder beside the program holds the user's own files.
    const std::string mine = (suite / "projects" / "house.json").string();
    EXPECT_EQ(runCli(folder, "export '" + project + "' '" + mine + "'", {}, program).status, 0);
    EXPECT_EQ(runCli(folder, "export '" + project + "' '" + mine + "'", {}, program).status, 0);
}

// Worked from the limits: a folder takes names of 255 bytes; SQLite names
// the super-journal of a change that also writes the catalog after the
// project plus "-mj" and nine characters, so a project's name may have 243.
TEST_F(ProjectFiles, NamesUpToTheLimitsWorkAndLongerOnesAreRefusedUpFront) {
    const std::string longest = folder.file(std::string(238, 'p') + ".CQVZ"); // 243 bytes
    const std::string tooLong = folder.file(std::string(239, 'p') + ".CQVZ"); // 244 bytes
    ASSERT_EQ(fs::path(longest).filename().string().size(), 243u);

    CliResult result = runCli(folder, "new '" + longest + "'");
    EXPECT_EQ(result.status, 0) << result.err;
    result = runCli(folder, "bill '" + longest + "'");
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string output = folder.file(std::string(250, 'o') + ".json"); // 255 bytes
    result = runCli(folder, "export '" + longest + "' '" + output + "'");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(fileExists(output));

    result = runCli(folder, "new '" + tooLong + "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(says(result, "The file name is too long for its folder; most characters allowed: 243: " + tooLong))
        << result.err;
    EXPECT_FALSE(fileExists(tooLong));

    // Made by another program: refused before it is opened.
    fs::copy_file(longest, tooLong);
    const std::string before = fileBytes(tooLong);
    result = runCli(folder, "calc '" + tooLong + "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(says(result, "most characters allowed: 243: " + tooLong)) << result.err;
    EXPECT_TRUE(fileBytes(tooLong) == before);

    result = runCli(folder, "export '" + longest + "' '" + folder.file(std::string(251, 'o') + ".json") + "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(says(result, "most characters allowed: 255: ")) << result.err;

    // SQLite takes absolute paths of up to 512 bytes, the journal's name
    // (the project's and "-journal") included: 504 for the project.
    const fs::path deep = folder.path() / std::string(200, 'd') / std::string(200, 'e');
    fs::create_directories(deep);
    const std::string deepProject = (deep / (std::string(200, 'q') + ".CQVZ")).string();
    result = runCli(folder, "new '" + deepProject + "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(says(result, "The full path is too long; most characters allowed: 504: " + deepProject)) << result.err;
}

TEST_F(ProjectFiles, MessagesNameTheFileAndTheCommand) {
    const std::string missing = folder.file("missing.CQVZ");
    CliResult result = runCli(folder, "export '" + missing + "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(says(result, "lumivara-cli export: Source file not found: " + missing)) << result.err;

    // Garbage over the pages of the rooms' table: the open reads only the
    // schema, the export then meets the damage.
    const std::string project = demoProject("house.CQVZ");
    std::int64_t page = 0, pageSize = 0;
    {
        Database db(project, Database::OpenMode::ReadOnly);
        page = std::get<std::int64_t>(*db.scalar("SELECT rootpage FROM sqlite_master WHERE name = 'TXAmbienti'"));
        pageSize = std::get<std::int64_t>(*db.scalar("PRAGMA page_size"));
    }
    {
        std::FILE* file = std::fopen(project.c_str(), "r+b");
        ASSERT_TRUE(file);
        std::fseek(file, static_cast<long>((page - 1) * pageSize), SEEK_SET);
        const std::string garbage(static_cast<std::size_t>(pageSize), '\xa5');
        std::fwrite(garbage.data(), 1, garbage.size(), file);
        std::fclose(file);
    }
    result = runCli(folder, "export '" + project + "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(says(result, "The file is damaged (database disk image is malformed): " + project)) << result.err;
}
