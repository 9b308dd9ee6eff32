#include "TestSupport.h"

#include "app/FileOps.h"
#include "app/LanguageSetting.h"
#include "app/Startup.h"
#include "app/SuiteFolders.h"
#include "data/Database.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace lumivara;
using namespace lumivara::test;
namespace fs = std::filesystem;

TEST(SuiteRoot, OwnExecutablesUseTheirFolderOthersItsParent) {
    EXPECT_EQ(suiteRootFor("/opt/Suite/Tool/x"), "/opt/Suite");
    EXPECT_EQ(suiteRootFor("/opt/Suite/Tool/lumivara"), "/opt/Suite/Tool");
    EXPECT_EQ(suiteRootFor("/opt/Suite/Tool/LUMIVARA-CLI"), "/opt/Suite/Tool");
    EXPECT_EQ(suiteRootFor("/opt/Suite/Tool/Kestrin"), "/opt/Suite/Tool");
    EXPECT_EQ(suiteRootFor("/x"), "");       // at the root: paths then address the root
    EXPECT_EQ(suiteRootFor("/Tool/x"), "");
    EXPECT_EQ(suiteRootFor("/lumivara"), "");
}

// A writable program folder takes the program's files, unless it is an
// installed suite (root can write into /usr/lib).
TEST(SuiteRoot, AnInstalledSuiteWritesIntoTheUsersDataFolder) {
    ScratchFolder folder;
    const std::string program = folder.file("program");
    fs::create_directories(program);
    const char* previous = std::getenv("XDG_DATA_HOME");
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_DATA_HOME", folder.file("data").c_str(), 1);
    EXPECT_EQ(writableStateFolder(program), program);
    std::ofstream(program + "/" + kInstalledSuiteMarker) << "\n";
    EXPECT_EQ(writableStateFolder(program), folder.file("data") + "/Lumivara");
    EXPECT_TRUE(fs::is_directory(folder.file("data") + "/Lumivara"));
    previous ? ::setenv("XDG_DATA_HOME", saved.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
}

TEST(Language, LocaleNames) {
    EXPECT_EQ(languageFromLocaleName("de_CH.UTF-8"), 4);
    EXPECT_EQ(languageFromLocaleName("it_CH"), 0);
    EXPECT_EQ(languageFromLocaleName("pt_BR.UTF-8"), 5);
    EXPECT_EQ(languageFromLocaleName("C"), 1);
    EXPECT_EQ(languageFromLocaleName("ja_JP"), 1);
}

TEST(Language, ResolutionWritesOnlyIntoAnExistingFile) {
    ScratchFolder folder;
    const std::string config = folder.file("qvz software/Tepidora.conf");

    EXPECT_EQ(resolveLanguage(config, 4), 4); // no file: the locale decides, nothing written
    EXPECT_FALSE(fileExists(config));

    ASSERT_TRUE(writeStoredLanguage(config, 2));
    EXPECT_EQ(resolveLanguage(config, 4), 2);

    std::ofstream(config) << "Other=1\n";
    EXPECT_EQ(resolveLanguage(config, 4), 4); // file without a value: derived and written
    EXPECT_EQ(readStoredLanguage(config), 4);
    std::string content;
    readFile(config, content);
    EXPECT_NE(content.find("Other=1"), std::string::npos);

    ASSERT_TRUE(writeStoredLanguage(config, 9));
    EXPECT_EQ(resolveLanguage(config, 0), 9); // kept as stored; lookups read English
}

// Shutdown closes the open project, whose connection has the catalog
// attached, and then restores the working catalog from the master.
TEST(Shutdown, ClosesTheProjectThenRestoresTheWorkingCatalog) {
    startUpOnSuite();
    RecordedInterface ui;
    ScratchFolder folder;
    Tdati_file& file = currentFile();
    file.catalogFile = folder.file("CQVZ.db");
    ASSERT_TRUE(copyFile(file.masterCatalogFile(), file.catalogFile));
    Database(file.catalogFile).exec("UPDATE AQVYELDITTE SET DescrDitta = 'changed'");
    const std::string project = folder.file("house.CQVZ");
    ASSERT_TRUE(copyFile(suiteDir() + "/projects/demo.CQVZ", project));
    ASSERT_TRUE(openProject(project));

    shutDown();
    EXPECT_FALSE(dataModule().isConnected());
    Database master(file.masterCatalogFile(), Database::OpenMode::ReadOnly);
    Database working(file.catalogFile, Database::OpenMode::ReadOnly);
    const std::string firmName = "SELECT DescrDitta FROM AQVYELDITTE";
    EXPECT_EQ(working.scalar(firmName), master.scalar(firmName));
    EXPECT_TRUE(ui->messages.empty());
    startUpOnSuite(); // leave the process as other tests expect it
}

TEST(Startup, MissingProgramDataIsAClearError) {
    ScratchFolder folder;
    try {
        startUp(folder.file("lumivara"));
        FAIL() << "start-up went on without program data";
    } catch (const StartupError& e) {
        EXPECT_NE(std::string(e.what()).find("programdata.db"), std::string::npos);
    }
    startUpOnSuite(); // leave the process as other tests expect it
}
