// Whether the data database takes changes: a writable copy does and stays
// byte for byte as it was after the check; a write-protected one (opened
// read-only, as SQLite opens a file the user cannot write) does not and the
// user is told, attached to a project or opened on its own.
#include "TestSupport.h"
#include "app/UserInterface.h"
#include "data/DataDatabaseAccess.h"
#include "data/Database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace lumivara;
using namespace lumivara::test;

namespace {

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(DataDatabaseAccess, TellsAWritableDataFileFromAWriteProtectedOne) {
    startUpOnSuite();
    RecordedInterface ui;
    ScratchFolder folder;
    const std::string data = folder.file("data.db");
    std::filesystem::copy_file(suiteDir() + "/data.db", data);
    const std::string before = bytesOf(data);
    Database project(folder.file("project.db"), Database::OpenMode::Create);

    project.attach(data, "data");
    EXPECT_TRUE(ensureDataDatabaseWritable(project));
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_FALSE(project.inTransaction());
    EXPECT_EQ(bytesOf(data), before) << "the check changes nothing";

    project.detach("data");
    project.attach("file:" + data + "?mode=ro", "data");
    EXPECT_FALSE(ensureDataDatabaseWritable(project));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0], messageBoxText(96050_msg));
    EXPECT_FALSE(project.inTransaction());
    // The project's own changes go on as before.
    project.exec("CREATE TABLE t (x)");

    Database alone(data);
    EXPECT_TRUE(dataDatabaseWritable(alone));
    Database aloneReadOnly(data, Database::OpenMode::ReadOnly);
    EXPECT_FALSE(dataDatabaseWritable(aloneReadOnly));
}
