// The heat-loss files: blocks written and read back, damaged files reported
// by name and never written over, and the lifecycle that loads and saves them.
#include "TestSupport.h"

#include "cli/CliRun.h"
#include "app/Messages.h"
#include "data/Database.h"
#include "data/Tdati_file.h"
#include "heatloss/HeatLossFiles.h"
#include "heatloss/HeatLossLifecycle.h"
#include "heatloss/HeatLossTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

using namespace std::string_literals;

using namespace lumivara;
using namespace lumivara::test;

namespace {

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<ElementRow> someRows() {
    ElementRow exposure;
    exposure.ID = 1, exposure.Ambiente = 3, exposure.Descrizione = "Esterna Nord – è", exposure.CodiceEsp = 5;
    ElementRow wall = exposure;
    wall.ID = 2, wall.idFiglio = 1, wall.CodiceStr = 7, wall.Altezza = 2.7, wall.Larghezza = 0.1 + 0.2, wall.k = 0.28;
    return {exposure, wall};
}

// A project in the scratch folder with its increments table, described as
// the open project.
struct ProjectFiles {
    ScratchFolder folder;
    Tdati_file file;
    Database db;

    ProjectFiles() {
        std::filesystem::create_directories(folder.path() / "program");
        std::filesystem::create_directories(folder.path() / "state");
        file.programFolder = folder.file("program");
        file.stateFolder = folder.file("state");
        file.setProjectFile(folder.file("house.CQVZ"));
        db = Database(file.projectPath, Database::OpenMode::Create);
        db.exec("CREATE TABLE TXincr_esp (ID INTEGER PRIMARY KEY AUTOINCREMENT, Descrizione TEXT, Valore REAL)");
        db.exec("INSERT INTO TXincr_esp (Descrizione, Valore) VALUES ('Sud', 1.0), ('Nord', 1.2)");
    }
};

} // namespace

TEST(HeatLossFiles, ElementsAndArchiveComeBackAsWritten) {
    ScratchFolder folder;
    const std::string elements = folder.file("house.dat"), archive = folder.file("archivio.dat");
    EXPECT_TRUE(readElementFile(elements).empty()); // missing: an empty table
    EXPECT_TRUE(readArchiveFile(archive).exposures.empty());

    ASSERT_TRUE(writeElementFile(elements, someRows()));
    const auto rows = readElementFile(elements);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Descrizione, "Esterna Nord – è");
    EXPECT_EQ(rows[0].idFiglio, kTopLevel);
    EXPECT_EQ(rows[1].Larghezza, 0.1 + 0.2); // every bit of the double
    EXPECT_EQ(rows[1].CodiceStr, 7);

    HeatLossArchive written;
    written.exposures.push_back({4, "Terreno", 0, 10, 5, Controterra, kTopLevel});
    written.structures.push_back({1, "Finestra", 1.3, kTopLevel, 8.14, 23.26, 7, 0.67});
    Layer layer;
    layer.Nfile = "1", layer.posiz = 1000000, layer.NOME = "Vetro", layer.S = 0.4;
    written.layers.push_back(layer);
    ASSERT_TRUE(writeArchiveFile(archive, written));
    const HeatLossArchive read = readArchiveFile(archive);
    ASSERT_EQ(read.exposures.size(), 1u);
    EXPECT_EQ(read.exposures[0].Tipo, Controterra);
    EXPECT_EQ(read.structures[0].TipoStr, 7);
    EXPECT_EQ(read.layers[0].posiz, 1000000);
    EXPECT_EQ(read.layers[0].NOME, "Vetro");
}

TEST(HeatLossFiles, DamagedFilesAreReportedByName) {
    ScratchFolder folder;
    const std::string path = folder.file("house.dat");
    std::string good;
    ASSERT_TRUE(writeElementFile(path, someRows()));
    readFile(path, good);
    const std::string payload = good.substr(8);
    const std::pair<const char*, std::string> cases[]{
        {"length cut short", good.substr(0, 5)},
        {"block longer than the file", good.substr(0, good.size() - 1)},
        {"not JSON", frameBlock("{\"fields\": [")},
        {"row wider than its fields", frameBlock(R"({"fields": ["ID"], "rows": [[1, 2]]})")},
        {"text in a number field", frameBlock(R"({"fields": ["Altezza"], "rows": [["2.7"]]})")},
        {"no rows", frameBlock(R"({"fields": []})")},
        {"bytes after the block", good + "x"},
        // The building parser would recurse once per bracket, past the stack.
        {"nested too deeply", frameBlock(std::string(100000, '[') + std::string(100000, ']'))},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        writeBytes(path, bytes);
        try {
            readElementFile(path);
            ADD_FAILURE() << "read without complaint";
        } catch (const HeatLossFileError& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos);
        }
    }
    // A field the program does not know is passed over; a computed one may be missing.
    writeBytes(path, frameBlock(R"({"fields": ["ID", "Ambiente", "Descrizione", "CodiceEsp", "CodiceStr",
        "Altezza", "Larghezza", "k", "idFiglio", "idTipo", "Colore"],
        "rows": [[9, 3, "Esterna", 5, 0, 0, 0, 0, -1, 0, "rosso"]]})"));
    EXPECT_EQ(readElementFile(path).at(0).ID, 9);
}

// Neither reader takes anything but a regular file: a folder or a FIFO would
// read as an empty table (or block the reader).
TEST(HeatLossFiles, OnlyRegularFilesAreRead) {
    ScratchFolder folder;
    const std::string fifo = folder.file("house.dat"), directory = folder.file("archivio.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(directory);
    for (const auto& read : {std::function<void()>([&] { readElementFile(fifo); }),
                             std::function<void()>([&] { readArchiveFile(directory); })}) {
        try {
            read();
            ADD_FAILURE() << "read without complaint";
        } catch (const HeatLossFileError& error) {
            EXPECT_EQ(error.reason(), msg(99001_msg));
        }
    }
}

// A damaged element file is reported when the project opens, and the save on
// close keeps it as ".bak" before writing the table; a missing archive in the
// per-user folder is taken from the program folder.
TEST(HeatLossLifecycle, ADamagedFileIsKeptAsideNotWrittenOver) {
    RecordedInterface ui;
    ProjectFiles project;
    HeatLossArchive shipped;
    shipped.exposures.push_back({1, "Esterna Nord", 2, 10, 5, Esterna, kTopLevel});
    std::filesystem::create_directories(project.file.programFolder + "/heatloss");
    ASSERT_TRUE(writeArchiveFile(project.file.programFolder + "/heatloss/archivio.dat", shipped));
    const std::string companion = project.file.heatLossCompanion();
    const std::string damaged = "\x05\0\0\0\0\0\0\0{\"fi"s;
    writeBytes(companion, damaged);

    HeatLossTable table;
    HeatLossFilesLink link(table);
    link.load(project.db, project.file, true, true);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].find(companion), std::string::npos);
    EXPECT_EQ(table.archive.exposures.size(), 1u); // copied into the state folder
    EXPECT_TRUE(fileExists(project.file.stateFolder + "/archivio.dat"));
    EXPECT_EQ(table.increments.size(), 2u);
    EXPECT_EQ(fileBytes(companion), damaged); // opening writes nothing

    table.elements = someRows();
    link.saveAndClose(project.file);
    EXPECT_EQ(fileBytes(companion + ".bak"), damaged);
    EXPECT_EQ(readElementFile(companion).size(), 2u);
    EXPECT_TRUE(table.elements.empty());

    // The next open loads what was saved; the one after keeps the .bak of before.
    link.load(project.db, project.file, false, true);
    EXPECT_EQ(table.elements.size(), 2u);
    link.saveAndClose(project.file);
    EXPECT_EQ(fileBytes(companion + ".bak"), damaged);

    // What is no file at all is moved aside just the same, as the message says.
    std::filesystem::remove(companion);
    ASSERT_EQ(::mkfifo(companion.c_str(), 0600), 0);
    link.load(project.db, project.file, false, true);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].rfind(msg(91000_msg) + ": " + companion, 0), 0u); // "… kept as .bak"
    table.elements = someRows();
    link.saveAndClose(project.file);
    EXPECT_EQ(std::filesystem::status(companion + ".bak").type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(readElementFile(companion).size(), 2u);
}

// A file upgraded from a release whose heat-loss data cannot be read skips
// its companion on the first open, and moves it aside before saving.
TEST(HeatLossLifecycle, AnUnreadableReleaseSkipsItsCompanionOnTheFirstOpen) {
    RecordedInterface ui;
    ProjectFiles project;
    const std::string companion = project.file.heatLossCompanion();
    ASSERT_TRUE(writeElementFile(companion, someRows()));
    const std::string before = fileBytes(companion);

    HeatLossTable table;
    HeatLossFilesLink link(table);
    link.load(project.db, project.file, true, false);
    EXPECT_TRUE(table.elements.empty());
    link.saveAndClose(project.file);
    EXPECT_EQ(fileBytes(companion + ".bak"), before);
    EXPECT_TRUE(ui->messages.empty());

    // Never for the unsaved project.
    project.file.clearProjectFile();
    EXPECT_TRUE(link.SaveHeatLoss(project.file));
    EXPECT_FALSE(fileExists(project.file.programFolder + "/NO_WORK.dat"));
}
