// A damaged master catalog is never copied over the user's working catalog:
// the command stops naming the master, and the working catalog keeps every
// byte.
#include "PrivateSuite.h"

#include "data/Database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace lumivara;
using namespace lumivara::test;

namespace {

// Writes `bytes` over the file at `offset` without truncating it; opening for input as well means
// the file must already exist.
void overwrite(const std::string& path, std::streamoff offset, const std::string& bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The first calc in the installed layout must succeed and create the working catalog in the user
// data folder. The good master is kept to restore before each case.
TEST(MasterCatalog, ADamagedMasterStopsTheCommandAndIsNeverCopied) {
    ScratchFolder folder;
    PrivateSuite suite(folder, PrivateSuite::Layout::installed);
    const std::string project = folder.file("house.CQVZ");
    std::filesystem::copy_file(suiteDir() + "/projects/demo.CQVZ", project);
    const CliResult first = suite.run("calc '" + project + "'");
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_TRUE(fileExists(suite.workingCatalog()));
    const std::string goodMaster = fileBytes(suite.masterCatalog());

    struct Case {
        const char* name;
        void (*damage)(const std::string& master);
        const char* expected;
    };
    // "garbage pages" expects the empty string, which find always matches, so only the general
    // message is checked there. The other cases expect the damaged table or query to be named.
    const std::vector<Case> cases{
        {"empty file", [](const std::string& m) { std::ofstream(m, std::ios::trunc); }, "AQVYArtpann"},
        {"garbage pages", [](const std::string& m) { overwrite(m, 4096, std::string(8192, '\xab')); }, ""},
        {"dropped table", [](const std::string& m) { Database(m).exec("DROP TABLE AQVYSistema"); }, "AQVYSistema"},
        {"broken query",
         [](const std::string& m) {
             Database(m).exec("UPDATE AQVYQuery SET Testo = 'SELEC Codice FROM AQVZCM' WHERE Nome = 'QSTAMPACM_A'");
         },
         "QSTAMPACM_A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restoring the master first keeps each damage separate from the earlier ones.
        ASSERT_TRUE(writeFileAtomically(suite.masterCatalog(), goodMaster));
        c.damage(suite.masterCatalog());
        // Read before the run, so any write to the working catalog during the failed command would
        // show.
        const std::string working = fileBytes(suite.workingCatalog());
        const CliResult result = suite.run("calc '" + project + "'");
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("The master catalog is damaged and is not used; reinstall the program: " + suite.masterCatalog()),
                  std::string::npos)
            << result.err;
        EXPECT_NE(result.err.find(c.expected), std::string::npos) << result.err;
        EXPECT_TRUE(fileBytes(suite.workingCatalog()) == working);
    }
    // Mended, the master serves again.
    ASSERT_TRUE(writeFileAtomically(suite.masterCatalog(), goodMaster));
    // With the master restored, calc succeeds again.
    EXPECT_EQ(suite.run("calc '" + project + "'").status, 0);
}

} // namespace
