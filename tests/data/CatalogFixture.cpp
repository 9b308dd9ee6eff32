/*
 * Sets up the fixture: starts up on the suite, copies its catalog and data database into a scratch
 * folder, and creates a project holding only the three tables the catalog's queries read. Tests
 * change the catalog copy with changeCatalog while it is detached. They then call attach, or
 * attachAndLoad, which attaches, upgrades and loads in that order.
 */
#include "CatalogFixture.h"

#include "app/FileOps.h"
#include "data/CatalogAccess.h"

#include <stdexcept>

namespace lumivara::test {

namespace {

// The project tables the catalog's queries read.
const char* const projectSchema = R"(
CREATE TABLE TXAmbienti (Amb INTEGER, "Desc" TEXT, tipoPav TEXT COLLATE NOCASE);
CREATE TABLE TXCircuiti (id_circuito INTEGER PRIMARY KEY AUTOINCREMENT, Codamb INTEGER,
                         Codicecollettore TEXT COLLATE NOCASE, Codxamb INTEGER, Lungtot REAL, id_rotolo INTEGER);
CREATE TABLE TXROTOLI (ID INTEGER PRIMARY KEY AUTOINCREMENT, Codtubo TEXT COLLATE NOCASE, confez INTEGER, scarto INTEGER);
)";

} // namespace

CatalogFixture::CatalogFixture() {
    startUpOnSuite();
    catalogPath = folder_.file("CQVZ.db");
    dataPath = folder_.file("data.db");
    // A missing demo file throws here, so the test fails at construction rather than later at
    // attach.
    if (!copyFile(suiteDir() + "/CQVZ.db", catalogPath) || !copyFile(suiteDir() + "/data.db", dataPath))
        throw std::runtime_error("the demo catalog is missing from the suite");
    project = Database(folder_.file("house.CQVZ"), Database::OpenMode::Create);
    project.exec(projectSchema);
}

void CatalogFixture::changeCatalog(const std::string& sql) {
    // Uses a connection of its own that closes at scope end, so the change is on disk before the
    // project attaches the file.
    Database catalogFile(catalogPath);
    catalogFile.exec(sql);
}

void CatalogFixture::attach() { attachCatalog(project, catalogPath, dataPath); }

void CatalogFixture::attachAndLoad() {
    attach();
    upgradeCatalog(project);
    loadCatalog(project);
}

} // namespace lumivara::test
