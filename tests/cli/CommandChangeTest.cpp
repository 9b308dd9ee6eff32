// A command that fails anywhere leaves the project and the catalog exactly
// as they were, however much of its work was already done.
#include "PrivateSuite.h"

#include "data/Database.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace lumivara;
using namespace lumivara::test;

namespace {

TEST(CommandChange, ACommandThatFailsLateWritesNothing) {
    ScratchFolder folder;
    // The build tree's layout: the catalog the command writes is the suite's own.
    PrivateSuite suite(folder, PrivateSuite::Layout::buildTree);
    const std::string project = folder.file("house.CQVZ");
    std::filesystem::copy_file(suiteDir() + "/projects/demo.CQVZ", project);
    {
        // The printed lines are read after the rule queries have written the
        // project's rolls and the catalog's quantities.
        Database catalog(suite.masterCatalog());
        catalog.exec("UPDATE AQVYQuery SET Testo = 'SELECT no_such_column FROM AQVZCM' WHERE Nome = 'QSTAMPACM_A'");
    }
    struct Case {
        const char* name;
        std::string arguments, expected;
    };
    const std::vector<Case> cases{
        {"bill whose print query fails", "bill '" + project + "' --json", "QSTAMPACM_A"},
        {"report into a folder that does not exist",
         "report '" + project + "' -o '" + folder.file("missing/report.rtf") + "'", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string projectBefore = fileBytes(project), catalogBefore = fileBytes(suite.masterCatalog());
        const CliResult result = suite.run(c.arguments);
        EXPECT_EQ(result.status, 1) << result.err;
        EXPECT_NE(result.err.find(c.expected), std::string::npos) << result.err;
        EXPECT_TRUE(fileBytes(project) == projectBefore);
        EXPECT_TRUE(fileBytes(suite.masterCatalog()) == catalogBefore);
    }
    // The same command that succeeds writes its change.
    const std::string before = fileBytes(project);
    const CliResult rolls = suite.run("rolls '" + project + "'");
    EXPECT_EQ(rolls.status, 0) << rolls.err;
    EXPECT_FALSE(fileBytes(project) == before);
}

} // namespace
