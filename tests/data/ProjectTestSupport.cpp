/*
 * Builds fixture databases and sets up and tears down the shared state of ProjectTest. The
 * template is copied for project files, and SQL fixtures are run on it or on new files. The
 * fixture catalog replaces the installed catalog hook for the length of a test, and the previous
 * hook is restored afterwards.
 */
#include "ProjectTestSupport.h"

#include "app/FileOps.h"
#include "data/Database.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"

namespace lumivara::test {

namespace {

std::string fixtureSql(const std::string& name) {
    std::string sql;
    if (!readFile(sourceDir() + "/tests/data/fixtures/" + name, sql))
        throw std::runtime_error("missing fixture " + name);
    return sql;
}

} // namespace

void buildDatabaseFromFixture(const std::string& path, const std::string& fixtureName) {
    Database db(path, Database::OpenMode::Create);
    db.exec(fixtureSql(fixtureName));
}

void buildProjectFromFixture(const std::string& path, const std::string& fixtureName) {
    // The template NO_NAME.db must be in the suite's directory.
    if (!copyFile(suiteDir() + "/NO_NAME.db", path))
        throw std::runtime_error("cannot copy the template");
    Database db(path);
    db.exec(fixtureSql(fixtureName));
}

FixtureCatalog::FixtureCatalog(const ScratchFolder& folder)
    : catalogPath_(folder.file("catalog.db")), dataPath_(folder.file("data.db")) {
    buildDatabaseFromFixture(catalogPath_, "catalog.sql");
    buildDatabaseFromFixture(dataPath_, "data.sql");
}

// The two strings are ignored; the fixture files are always attached, as "catalog" and "data".
void FixtureCatalog::attachCatalog(Database& project, const std::string&, const std::string&) {
    project.attach(catalogPath_, "catalog");
    project.attach(dataPath_, "data");
}

// The comma operator runs startUpOnSuite before catalog_ is built from scratch, which depends on
// scratch being declared before catalog_.
ProjectTest::ProjectTest() : catalog_((startUpOnSuite(), scratch)) {
    currentFile().stateFolder = scratch.path().string();
    previousCatalog_ = projectOpenHooks().catalog;
    projectOpenHooks().catalog = &catalog_;
}

ProjectTest::~ProjectTest() {
    // Disconnects and clears the file before restoring the hook, so the next test starts with no
    // project open.
    dataModule().disconnect();
    currentFile().clearProjectFile();
    projectOpenHooks().catalog = previousCatalog_;
}

Room validRoom(std::int64_t number) {
    Room room = dataModule().newRoom();
    room.Amb = number;
    room.Desc = "Camera " + std::to_string(number);
    room.SupT = 30;
    room.Suppan = 24;
    room.SupMarg = 4;
    return room;
}

std::string ProjectTest::openNewProject(const std::string& name) {
    const std::string path = scratch.file(name);
    if (!newProject(path))
        throw std::runtime_error("cannot create " + path);
    return path;
}

} // namespace lumivara::test
