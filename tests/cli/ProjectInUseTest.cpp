// Two programs on one project: the second waits for the first to finish and
// then does its work; when the first keeps the project past the wait, the
// second says the project is in use, and names it.
#include "PrivateSuite.h"

#include "data/Database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

using namespace lumivara;
using namespace lumivara::test;
using namespace std::chrono;

namespace {

// Copies the suite's demo project into the scratch folder, so each test writes only its own copy.
// copy_file throws if the target already exists, so each name is used once per folder.
std::string demoCopy(const ScratchFolder& folder, const std::string& name) {
    const std::string project = folder.file(name);
    std::filesystem::copy_file(suiteDir() + "/projects/demo.CQVZ", project);
    return project;
}

TEST(ProjectInUse, TwoCommandsOnOneProjectBothSucceed) {
    ScratchFolder folder;
    PrivateSuite suite(folder, PrivateSuite::Layout::buildTree);
    const std::string project = demoCopy(folder, "house.CQVZ");
    // Three rounds make it more likely that the two processes really overlap. Each round starts
    // bill and calc together on threads of their own, and both must end with status 0: the later
    // one waits for the earlier rather than failing.
    for (int pair = 0; pair < 3; ++pair) {
        SCOPED_TRACE(pair);
        auto first = std::async(std::launch::async, [&] { return suite.run("bill '" + project + "'"); });
        auto second = std::async(std::launch::async, [&] { return suite.run("calc '" + project + "'"); });
        const CliResult a = first.get(), b = second.get();
        EXPECT_EQ(a.status, 0) << a.err;
        EXPECT_EQ(b.status, 0) << b.err;
    }
}

TEST(ProjectInUse, TheSecondWaitsForTheFirstToFinish) {
    ScratchFolder folder;
    PrivateSuite suite(folder, PrivateSuite::Layout::buildTree);
    const std::string project = demoCopy(folder, "house.CQVZ");
    Database first(project);
    // BEGIN IMMEDIATE takes the write lock at once, so the calc started next finds the project
    // locked and has to wait on it.
    first.exec("BEGIN IMMEDIATE");
    const auto start = steady_clock::now();
    auto second = std::async(std::launch::async, [&] { return suite.run("calc '" + project + "'"); });
    // The lock is held for 1.5 s and then committed. A success taking at least that long shows
    // calc waited through the lock rather than running before the commit.
    std::this_thread::sleep_for(milliseconds(1500));
    first.exec("COMMIT");
    const CliResult result = second.get();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_GE(steady_clock::now() - start, milliseconds(1500));
}

// The wait runs out: the message names what is in use, and nothing is written.
TEST(ProjectInUse, AFileKeptLockedIsNamedAsInUse) {
    ScratchFolder folder;
    PrivateSuite suite(folder, PrivateSuite::Layout::buildTree);
    const std::string project = demoCopy(folder, "house.CQVZ");
    struct Case {
        const char* name;
        std::string lockedFile, lock, expected;
    };
    // The project case takes the write lock, which still lets others read. The catalog case uses
    // BEGIN EXCLUSIVE, which shuts out readers too. Each expected message names its own locked
    // file.
    const std::vector<Case> cases{
        {"project being written", project, "BEGIN IMMEDIATE", "The project is in use by another program: " + project},
        {"catalog being committed", suite.masterCatalog(), "BEGIN EXCLUSIVE",
         "The database is in use by another program: " + suite.masterCatalog()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = fileBytes(project);
        // A fresh holder per case keeps its lock until calc has returned, so the lock covers
        // calc's whole wait. The rollback then frees the file for the next case.
        Database holder(c.lockedFile);
        holder.exec(c.lock);
        const CliResult result = suite.run("calc '" + project + "'");
        holder.exec("ROLLBACK");
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(c.expected), std::string::npos) << result.err;
        // A locked file must be reported as in use, never as something that is not a database.
        EXPECT_EQ(result.err.find("not a database"), std::string::npos) << result.err;
        EXPECT_TRUE(fileBytes(project) == before);
    }
}

} // namespace
