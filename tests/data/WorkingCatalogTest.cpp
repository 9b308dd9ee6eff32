// The working catalog shared by running instances: made from the master at
// first use, restored at shutdown through SQLite and never under another
// instance.

#include "TestSupport.h"

#include "app/FileOps.h"
#include "data/Database.h"
#include "data/WorkingCatalog.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace lumivara::test {
namespace {

class WorkingCatalogTest : public ::testing::Test {
protected:
    WorkingCatalogTest() { writeCatalog(master, "master"); }

    // The shipped catalog (a master must pass its check before it is copied),
    // told apart by the firm's description.
    static void writeCatalog(const std::string& path, const std::string& content) {
        if (!fileExists(path))
            std::filesystem::copy_file(suiteDir() + "/CQVZ.db", path);
        Database db(path, Database::OpenMode::ReadWrite);
        db.exec("UPDATE AQVYELDITTE SET DescrDitta = ?", {content});
    }
    static std::string content(Database& db) {
        return std::get<std::string>(*db.scalar("SELECT DescrDitta FROM AQVYELDITTE"));
    }
    static std::string content(const std::string& path) {
        Database db(path, Database::OpenMode::ReadOnly);
        return content(db);
    }

    ScratchFolder folder;
    RecordedInterface ui;
    const std::string master = folder.file("CQVZ.db");
    const std::string working = folder.file("user/CQVZ.db");
};

TEST_F(WorkingCatalogTest, FirstUseCopiesTheMasterAndNeverReplacesAWorkingFile) {
    std::filesystem::create_directories(folder.file("user"));
    ASSERT_TRUE(provideWorkingCatalog(master, working));
    EXPECT_EQ(content(working), "master");

    writeCatalog(working, "upgraded");
    ASSERT_TRUE(provideWorkingCatalog(master, working));
    EXPECT_EQ(content(working), "upgraded");

    std::filesystem::remove(master);
    EXPECT_FALSE(provideWorkingCatalog(master, folder.file("user/OTHER.db")));
    EXPECT_FALSE(fileExists(folder.file("user/OTHER.db")));
    EXPECT_EQ(ui->messages, std::vector<std::string>{messageBoxText(1506_msg)});
}

// The restore writes into the file an open connection uses, which then reads
// the master's content: the file was not renamed away under it. A connection
// inside a read keeps it as it is.
TEST_F(WorkingCatalogTest, RestoreGoesThroughTheDatabaseLocking) {
    const std::string beside = folder.file("WORK.db");
    writeCatalog(beside, "changed");
    Database other(beside);
    EXPECT_EQ(content(other), "changed");

    {
        Transaction reading(other);
        EXPECT_EQ(content(other), "changed");
        EXPECT_EQ(restoreWorkingCatalog(master, beside), CatalogRestore::InUse);
    }
    EXPECT_EQ(content(other), "changed");

    EXPECT_EQ(restoreWorkingCatalog(master, beside), CatalogRestore::Restored);
    EXPECT_EQ(content(other), "master");
}

TEST_F(WorkingCatalogTest, RestoreReplacesAForeignFileAndNeverCopiesOverItself) {
    std::ofstream(folder.file("junk.db")) << "not a database";
    EXPECT_EQ(restoreWorkingCatalog(master, folder.file("junk.db")), CatalogRestore::Restored);
    EXPECT_EQ(content(folder.file("junk.db")), "master");

    EXPECT_EQ(restoreWorkingCatalog(master, folder.file("./CQVZ.db")), CatalogRestore::SameFile);
    EXPECT_EQ(content(master), "master");

    EXPECT_EQ(restoreWorkingCatalog(folder.file("none.db"), folder.file("junk.db")), CatalogRestore::MasterMissing);
    EXPECT_EQ(ui->messages, std::vector<std::string>{messageBoxText(1506_msg)});
    EXPECT_EQ(content(folder.file("junk.db")), "master");
}

// A second process uses the working catalog: the restore waits for the last
// instance to end.
TEST_F(WorkingCatalogTest, RestoreIsLeftToTheLastOfTwoProcesses) {
    std::filesystem::create_directories(folder.file("user"));
    writeCatalog(working, "changed");
    int started[2], release[2];
    ASSERT_EQ(::pipe(started), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        char byte = provideWorkingCatalog(master, working) ? 'y' : 'n';
        [[maybe_unused]] auto written = ::write(started[1], &byte, 1);
        [[maybe_unused]] auto read = ::read(release[0], &byte, 1);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(started[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'y');

    EXPECT_EQ(restoreWorkingCatalog(master, working), CatalogRestore::InUse);
    EXPECT_EQ(content(working), "changed");

    ASSERT_EQ(::write(release[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_EQ(restoreWorkingCatalog(master, working), CatalogRestore::Restored);
    EXPECT_EQ(content(working), "master");
    for (int fd : {started[0], started[1], release[0], release[1]})
        ::close(fd);
}

} // namespace
} // namespace lumivara::test
