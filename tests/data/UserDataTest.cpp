// The designer's own lists in an installed, read-only suite: what the
// designer adds lives in the per-user folder, survives a restart and an
// upgrade of the shipped file, and the installed files stay as installed.

#include "TestSupport.h"
#include "calc/ProjectFiles.h"

#include "app/FileOps.h"
#include "app/Process.h"
#include "app/Startup.h"
#include "data/Database.h"
#include "data/DesignerLists.h"
#include "data/DialogTables.h"
#include "data/Tdati_file.h"
#include "heatloss/FloorLibrary.h"
#include "heatloss/MaterialArchive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace fs = std::filesystem;

namespace lumivara::test {
namespace {

std::string bytesOf(const fs::path& path) {
    std::string bytes;
    readFile(path.string(), bytes);
    return bytes;
}

// An installed suite, the designer's data folder and a copy of the demo project.
class InstalledSuite {
public:
    InstalledSuite() {
        installReadOnly(suiteDir(), suite_);
        ::setenv("XDG_DATA_HOME", (folder_.path() / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder_.path() / "config").c_str(), 1);
        for (const char* name : {"data.db", "programdata.db"})
            shipped_[name] = bytesOf(suite_ / name);
    }
    ~InstalledSuite() {
        shutDown();
        ::unsetenv("XDG_DATA_HOME");
        for (const auto& entry : fs::recursive_directory_iterator(suite_))
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
        fs::permissions(suite_, fs::perms::owner_write, fs::perm_options::add);
        startUpOnSuite(); // leave the process as other tests expect it
    }

    // Starts the program from the suite and opens the project, as a restart does.
    void start() {
        if (started_)
            shutDown();
        started_ = true;
        startUp((suite_ / "lumivara").string());
        const std::string project = folder_.file("house.CQVZ");
        if (!fs::exists(project))
            ASSERT_TRUE(openDemoCopy(suite_.string(), project));
        else
            ASSERT_TRUE(openProject(project));
    }
    fs::path userFolder() const { return folder_.path() / "data" / "Lumivara"; }
    bool installedFilesUnchanged() const {
        for (const auto& [name, bytes] : shipped_)
            if (bytesOf(suite_ / name) != bytes)
                return false;
        return true;
    }

private:
    ScratchFolder folder_;
    fs::path suite_ = folder_.path() / "suite";
    std::map<std::string, std::string> shipped_;
    bool started_ = false;
};

TEST(UserData, AnInstalledSuiteKeepsTheDesignersListsInTheUserFolder) {
    RecordedInterface ui;
    InstalledSuite installed;
    installed.start();
    EXPECT_EQ(process().stateFolder, installed.userFolder().string());
    EXPECT_EQ(currentFile().dataFile, (installed.userFolder() / "lists" / "data.db").string());
    Database& project = dataModule().connection();

    CoveringRow cork{0, "Sughero 8 mm", 0.08};
    storeCovering(project, cork);
    EXPECT_GT(cork.codice, kDesignerNumbersAbove); // never met by a number a later version ships
    Material wool{.COD = "LANA60", .NOME = "Lana di roccia 60", .Categoria = "Isolanti", .LAMDA = 0.04};
    storeMaterial(project, wool);
    const std::string NFILE = addLibraryStructure(project, "Solai contro terra");
    setLibraryDescription(project, NFILE, "Platea con lana di roccia");
    LibraryLayerStore layers(project, NFILE);
    Layer insulation, slab;
    copyMaterial(insulation, wool);
    insulation.posiz = 1, insulation.S = 10;
    copyMaterial(slab, *findMaterial(project, "CLS01"));
    slab.posiz = 2, slab.S = 33;
    layers.add(insulation);
    layers.add(slab);
    layers.recompute();
    RoomDescription tavern{0, "Taverna"};
    storeRoomDescription(programData(), tavern, process().language);

    installed.start();
    Database& reopened = dataModule().connection();
    EXPECT_EQ(findMaterial(reopened, "LANA60")->NOME, "Lana di roccia 60");
    ASSERT_EQ(libraryLayers(reopened, NFILE).size(), 2u);
    const auto descriptions = roomDescriptions(programData(), process().language);
    EXPECT_EQ(descriptions.back().Descrizione, "Taverna");

    // The room takes the covering's resistance and, below its slab, the
    // library structure's: R = 0.10 m / 0.04 + 0.33 m / 1.65 = 2.5 + 0.2 = 2.7 m² K/W.
    Room room = *dataModule().room(1);
    room.Codriv = cork.codice;
    room.RU_sotto = libraryResistance(libraryStructure(reopened, NFILE)->KNORM);
    ASSERT_TRUE(dataModule().postRoom(room));
    const Room stored = *dataModule().room(1);
    EXPECT_EQ(stored.Pavimento, "Sughero 8 mm");
    EXPECT_DOUBLE_EQ(stored.rlambda, 0.08);
    EXPECT_NEAR(stored.RU_sotto, 2.7, 1e-9);

    EXPECT_TRUE(installed.installedFilesUnchanged());
    EXPECT_TRUE(designerListsAreCopies());
    resetDesignerListsToShipped();
    EXPECT_FALSE(findMaterial(dataModule().connection(), "LANA60"));
    EXPECT_EQ(roomDescriptions(programData(), process().language).size(), descriptions.size() - 1);
    EXPECT_TRUE(installed.installedFilesUnchanged());
}

// Two versions of a small shipped file. The designer adds a covering,
// changes one shipped covering and deletes another, and files a structure
// under a code the next version ships too.
const char* const kVersion1 =
    "CREATE TABLE pavimenti (codice INTEGER PRIMARY KEY AUTOINCREMENT, Descrizione TEXT COLLATE NOCASE, Valore REAL);"
    "INSERT INTO pavimenti VALUES (1, 'Ceramica', 0.01), (2, 'Parquet', 0.05), (3, 'Moquette', 0.10);"
    "CREATE TABLE elenco (NFILE TEXT PRIMARY KEY COLLATE NOCASE, DESCR TEXT);"
    "CREATE TABLE tabcalc (Nfile TEXT COLLATE NOCASE, posiz INTEGER, S REAL, PRIMARY KEY (Nfile, posiz));"
    "INSERT INTO elenco VALUES ('F0001', 'Platea');"
    "INSERT INTO tabcalc VALUES ('F0001', 1, 10);"
    "CREATE TABLE Versione (Numero INTEGER); INSERT INTO Versione VALUES (1);";
const char* const kVersion2 =
    "CREATE TABLE pavimenti (codice INTEGER PRIMARY KEY AUTOINCREMENT, Descrizione TEXT COLLATE NOCASE, Valore REAL);"
    "INSERT INTO pavimenti VALUES (1, 'Ceramica', 0.012), (2, 'Parquet', 0.07), (3, 'Moquette', 0.10),"
    " (4, 'Resina', 0.02);"
    "CREATE TABLE elenco (NFILE TEXT PRIMARY KEY COLLATE NOCASE, DESCR TEXT);"
    "CREATE TABLE tabcalc (Nfile TEXT COLLATE NOCASE, posiz INTEGER, S REAL, PRIMARY KEY (Nfile, posiz));"
    "INSERT INTO elenco VALUES ('F0001', 'Platea'), ('F0002', 'Vespaio');"
    "INSERT INTO tabcalc VALUES ('F0001', 1, 12), ('F0002', 1, 5), ('F0002', 2, 30);"
    "CREATE TABLE Versione (Numero INTEGER); INSERT INTO Versione VALUES (2);";

void writeShipped(const fs::path& path, const char* sql) {
    fs::remove(path);
    Database(path.string(), Database::OpenMode::Create).exec(sql);
}

std::map<std::int64_t, std::string> coverings(Database& db) {
    std::map<std::int64_t, std::string> rows;
    Statement query = db.prepare("SELECT codice, Descrizione || ' ' || Valore FROM pavimenti");
    while (query.step())
        rows[query.getInt(0)] = query.getText(1);
    return rows;
}

std::string layersOf(Database& db, const std::string& NFILE) {
    const auto text = db.scalar("SELECT group_concat(posiz || ':' || S, ' ') FROM tabcalc WHERE Nfile = ?", {NFILE});
    return text && std::holds_alternative<std::string>(*text) ? std::get<std::string>(*text) : "";
}

TEST(UserData, AnUpgradeOfTheShippedFileAddsItsRowsAndKeepsTheDesigners) {
    ScratchFolder folder;
    const fs::path shipped = folder.path() / "program" / "data.db";
    fs::create_directories(shipped.parent_path());
    writeShipped(shipped, kVersion1);
    const std::string state = folder.file("state");
    const std::string copyPath = designerListsFile(shipped.string(), state, dataDatabaseLists());
    ASSERT_EQ(copyPath, state + "/lists/data.db");
    {
        Database copy(copyPath);
        copy.exec("INSERT INTO pavimenti (Descrizione, Valore) VALUES ('Sughero', 0.08)");
        copy.exec("UPDATE pavimenti SET Valore = 0.06 WHERE codice = 2");
        copy.exec("DELETE FROM pavimenti WHERE codice = 3");
        copy.exec("INSERT INTO elenco VALUES ('F0002', 'Solaio mio')");
    }
    const std::int64_t cork = kDesignerNumbersAbove + 1;

    writeShipped(shipped, kVersion2);
    const std::string shippedBytes = bytesOf(shipped);
    ASSERT_EQ(designerListsFile(shipped.string(), state, dataDatabaseLists()), copyPath);
    Database copy(copyPath);
    // Ceramica was left as shipped and follows the new value; Parquet keeps
    // the designer's; Moquette stays deleted; Resina is new.
    const std::map<std::int64_t, std::string> merged{
        {1, "Ceramica 0.012"}, {2, "Parquet 0.06"}, {4, "Resina 0.02"}, {cork, "Sughero 0.08"}};
    EXPECT_EQ(coverings(copy), merged);
    EXPECT_EQ(layersOf(copy, "F0001"), "1:12.0");
    // The designer's structure under a shipped code keeps its own (no) layers.
    EXPECT_EQ(std::get<std::string>(*copy.scalar("SELECT DESCR FROM elenco WHERE NFILE = 'F0002'")), "Solaio mio");
    EXPECT_EQ(layersOf(copy, "F0002"), "");
    // The program's own tables are the shipped ones.
    EXPECT_EQ(std::get<std::int64_t>(*copy.scalar("SELECT Numero FROM Versione")), 2);
    EXPECT_EQ(bytesOf(shipped), shippedBytes);

    // A second start-up with the same shipped file changes nothing.
    copy.exec("UPDATE pavimenti SET Valore = 0.5 WHERE codice = 4");
    designerListsFile(shipped.string(), state, dataDatabaseLists());
    EXPECT_EQ(coverings(copy)[4], "Resina 0.5");

    resetDesignerLists(copyPath, shipped.string(), dataDatabaseLists());
    const std::map<std::int64_t, std::string> asShipped{
        {1, "Ceramica 0.012"}, {2, "Parquet 0.07"}, {3, "Moquette 0.1"}, {4, "Resina 0.02"}};
    EXPECT_EQ(coverings(copy), asShipped);
    EXPECT_EQ(layersOf(copy, "F0002"), "1:5.0 2:30.0");
}

} // namespace
} // namespace lumivara::test
