#pragma once
// Project files for the tests: built from the template or from SQL, opened
// through the real open procedure with a small catalog attached.

#include "TestSupport.h"

#include "data/ProjectHooks.h"
#include "data/ProjectOpen.h"
#include "data/ProjectRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivara::test {

// Creates a database file from the SQL of tests/data/fixtures/NAME.
void buildDatabaseFromFixture(const std::string& path, const std::string& fixtureName);
// A copy of the template project with the fixture's SQL run on it.
void buildProjectFromFixture(const std::string& path, const std::string& fixtureName);

// Attaches the fixture catalog and coverings in place of the installed ones.
class FixtureCatalog : public CatalogSteps {
public:
    explicit FixtureCatalog(const ScratchFolder& folder);
    void attachCatalog(Database& project, const std::string&, const std::string&) override;
    void upgradeCatalog(Database&) override {}
    void loadCatalog(Database&) override {}
    void resetSystemFilter(Database&) override {}

private:
    std::string catalogPath_, dataPath_;
};

// A room of the open project, "Camera N", that passes every check.
Room validRoom(std::int64_t number);

// A started-up process whose recent list lives in a scratch folder, with the
// fixture catalog installed; closes the project afterwards.
class ProjectTest : public ::testing::Test {
protected:
    ProjectTest();
    ~ProjectTest() override;
    // Creates and opens a new project in the scratch folder.
    std::string openNewProject(const std::string& name = "house.CQVZ");

    ScratchFolder scratch;
    RecordedInterface ui;

private:
    FixtureCatalog catalog_;
    CatalogSteps* previousCatalog_;
};

} // namespace lumivara::test
