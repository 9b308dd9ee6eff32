/*
 * Brings the program up in a fixed order and takes it down again. startUp fills the shared
 * ProcessState and picks the program-data file (the designer's copy in the state folder, or the
 * shipped one). It opens that file and loads the message catalog and translated texts from it,
 * then prepares the current file descriptor. The program-data connection lives in a function-local
 * static from startUp until shutDown closes it. shutDown disconnects the data module before the
 * working catalog is restored from the master.
 */
#include "app/Startup.h"

#include "app/Edition.h"
#include "app/FileOps.h"
#include "app/LanguageSetting.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "app/SuiteFolders.h"
#include "app/TranslatedTexts.h"
#include "app/UserInterface.h"
#include "data/Database.h"
#include "data/DesignerLists.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "data/WorkingCatalog.h"

#include <clocale>
#include <fstream>

namespace lumivara {

namespace {

Database& programDataConnection() {
    static Database db;
    return db;
}

void writeFolderMarker(const ProcessState& state) {
    // Nothing reads it back; a failure to write is of no consequence.
    std::ofstream marker(state.stateFolder + "/drive1.int", std::ios::binary | std::ios::trunc);
    marker << state.programFolder;
}

void openProgramData(const std::string& path, bool writable) {
    // Built before the open, so the missing-file case and the database-error case report the same
    // text.
    const std::string missing = "Cannot open the program data database " + path +
                                " / Impossibile aprire il database dei dati di programma " + path;
    if (!fileExists(path))
        throw StartupError(missing);
    try {
        programDataConnection() = Database(path, writable ? Database::OpenMode::ReadWrite : Database::OpenMode::ReadOnly);
        messageCatalog().load(programDataConnection());
        translatedTexts().load(programDataConnection());
    } catch (const DatabaseError& e) {
        // Closed so that programData() holds no half-loaded connection after a failed load.
        programDataConnection().close();
        throw StartupError(missing + "\n" + e.what());
    }
}

std::string shippedProgramData() { return process().suiteRoot + "/programdata.db"; }

} // namespace

void startUp(const std::string& executablePath) {
    // Numbers are formatted and parsed with a dot, whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    ProcessState& state = process();
    state.programFolder = executableFolder(executablePath);
    state.programFolderWithSep = state.programFolder + "/";
    // The state folder must be known before the marker is written into it and before the
    // designer's copies are looked for there.
    state.stateFolder = writableStateFolder(state.programFolder);
    writeFolderMarker(state);
    state.firstLoad = true;
    // shippedProgramData() reads suiteRoot, so this must be set before the program-data file is
    // chosen.
    state.suiteRoot = suiteRootFor(executablePath);
    state.language = resolveLanguage(languageConfigPath(), languageFromLocale());
    // The shipped file is never written: only the designer's copy takes changes.
    const std::string programDataFile = designerListsFile(shippedProgramData(), state.stateFolder, programDataLists());
    // The mode follows from the path chosen: read-write only when designerListsFile returned
    // something other than the shipped path.
    openProgramData(programDataFile, programDataFile != shippedProgramData());
    state.editionCode = editionCode(state.programFolder);
    Tdati_file& file = currentFile();
    file.initialise(state.programFolder, state.stateFolder, state.editionCode);
    file.dataFile = designerListsFile(file.shippedDataDatabase(), state.stateFolder, dataDatabaseLists());
}

void shutDown() {
    // The catalog is attached to the project's connection: nothing may hold
    // it while the master is copied over it.
    dataModule().disconnect();
    programDataConnection().close();
    const Tdati_file& file = currentFile();
    restoreWorkingCatalog(file.masterCatalogFile(), file.catalogFile);
}

Database& programData() { return programDataConnection(); }

bool designerListsAreCopies() {
    // Both databases must be copies; while either is still the shipped file, nothing is reported
    // as resettable.
    return programData().path() != shippedProgramData() && currentFile().dataFile != currentFile().shippedDataDatabase();
}

void resetDesignerListsToShipped() {
    // Program data first, then the data database; a DatabaseError on the first leaves the second
    // untouched.
    resetDesignerLists(programData().path(), shippedProgramData(), programDataLists());
    resetDesignerLists(currentFile().dataFile, currentFile().shippedDataDatabase(), dataDatabaseLists());
}

} // namespace lumivara
