#include "data/ProjectOpen.h"
#include "data/ProjectClose.h"

#include "app/FileNameLimits.h"
#include "app/FileOps.h"
#include "app/FileWriteAccess.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "app/Startup.h"
#include "app/TextOps.h"
#include "app/UserInterface.h"
#include "data/CatalogAccess.h"
#include "data/FailureText.h"
#include "data/InMemoryCatalog.h"
#include "data/ProjectSchema.h"
#include "data/RecentProjects.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "data/WorkingCatalog.h"

#include <filesystem>

namespace lumivara {

namespace {

// The catalog module's steps of an open.
class CatalogModule : public CatalogSteps {
public:
    void attachCatalog(Database& project, const std::string& catalogPath, const std::string& dataPath) override {
        lumivara::attachCatalog(project, catalogPath, dataPath);
    }
    void upgradeCatalog(Database& project) override { lumivara::upgradeCatalog(project); }
    void loadCatalog(Database& project) override {
        lumivara::loadCatalog(project);
        // The firm's code names the descriptor's placeholder extension.
        currentFile().setProjectExtension(catalog().firm.Codditta);
    }
    void resetSystemFilter(Database& project) override { lumivara::resetSystemFilter(project); }
};

std::optional<RecentProject> openProjectEntry(TDMPannNew& module, const Tdati_file& file) {
    if (!module.isConnected())
        return std::nullopt;
    auto header = module.header();
    return RecentProject{file.projectPath, header ? header->Progetto : std::string()};
}

// A file just created from the template has no header: write it, and with
// it the general data of the firm's building type.
void completeNewProject(TDMPannNew& module, ProjectWindow& window) {
    module.setHeaderPostRule(true);
    try {
        if (!module.header()) {
            ProjectHeader header;
            header.conta = 1;
            module.postHeader(header);
            window.processPendingEvents();
        }
    } catch (...) {
        module.setHeaderPostRule(false);
        throw;
    }
    module.setHeaderPostRule(false);
}

// Opens the project database and brings it to the current schema; returns
// whether its heat-loss companion is readable.
bool openProjectDatabase(TDMPannNew& module, const ProjectOpenHooks& hooks) {
    hooks.calculation->resetState();
    Database& db = module.connection();
    const SchemaUpgrade upgrade = upgradeProjectSchema(db, programData());
    indexRoomNumbers(db);
    module.setMaxOutletsPerManifold(module.catalog().firm().Nmax_uscite_colle);
    if (auto data = module.generalData())
        module.loadSettings(*data);
    hooks.window->clearTree();
    hooks.catalog->resetSystemFilter(db);
    completeNewProject(module, *hooks.window);
    return upgrade.heatLossReadable;
}

// Connects the project and attaches the catalog to it (the catalog reads the
// project's tables through the same connection); upgrades and, on the first
// open of the process, loads the catalog.
void connectProjectAndCatalog(TDMPannNew& module, const Tdati_file& file, const ProjectOpenHooks& hooks,
                              bool readOnly) {
    module.disconnect();
    module.connect(file.projectPath, readOnly);
    Database& db = module.connection();
    // A large catalog on a slow disk takes a moment: say what is going on.
    struct CatalogProgress {
        void operator()(int percent) const { userInterface().progress(msg(83004_msg), percent); }
        ~CatalogProgress() { userInterface().progress("", 100); }
    } progress;
    progress(0);
    // A per-user working catalog is made from the master at first use.
    provideWorkingCatalog(file.masterCatalogFile(), file.catalogFile);
    hooks.catalog->attachCatalog(db, file.catalogFile, file.dataDatabase());
    progress(30);
    hooks.catalog->upgradeCatalog(db);
    progress(60);
    if (process().firstLoad)
        hooks.catalog->loadCatalog(db);
    progress(100);
    hooks.window->enableMenus();
}

void forgetProject(TDMPannNew& module, Tdati_file& file) {
    module.disconnect();
    file.clearProjectFile();
}

// SQLite keeps files beside a project named after it; the longest is the
// super-journal of a change that spans the attached catalog ("-mj" and nine
// characters). It takes absolute paths of up to 512 bytes, the journal's
// ("-journal" after the project's) included.
std::optional<std::string> projectNameProblem(const std::string& path) {
    constexpr std::size_t kLongestSuffix = 12, kLongestPath = 512 - 8;
    return nameLengthProblem(path, kLongestSuffix, kLongestPath);
}

// A new file starts without the heat-loss data a file of that name had.
void removeCompanion(const std::string& projectPath) {
    std::error_code ignored;
    std::filesystem::remove(heatLossCompanionOf(projectPath), ignored);
}

} // namespace

ProjectOpenHooks& projectOpenHooks() {
    static ProjectWindow noWindow;
    static HeatLossLink noHeatLoss;
    static CatalogModule catalogModule;
    static CalculationLink noCalculation;
    static ProjectOpenHooks hooks{&noWindow, &noHeatLoss, &catalogModule, &noCalculation};
    return hooks;
}

std::optional<std::string> projectFileProblem(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return messageWithDetail(99101_msg, path);
    if (!fileExists(path))
        return messageWithDetail(1506_msg, path);
    if (auto tooLong = projectNameProblem(path))
        return tooLong;
    try {
        // Read-write where the file allows it: only a writer can roll back
        // the journal of an interrupted change, and SQLite does so on the
        // first read. A file the user may not write opens for reading.
        Database candidate(path, Database::OpenMode::ReadWrite);
        if (candidate.tableExists("TXprogetto") && candidate.tableExists("TXAmbienti"))
            return std::nullopt;
    } catch (const DatabaseError& error) {
        if (error.isBusy())
            return messageWithDetail(99200_msg, path);
        if (!error.isNotADatabase())
            return msg(82000_msg) + ": " + error.what();
    }
    return messageBoxText(90001_msg);
}

std::optional<std::string> newProjectFileProblem(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return messageWithDetail(99101_msg, path);
    if (auto tooLong = projectNameProblem(path))
        return tooLong;
    if (std::filesystem::exists(path, ec) && !mayChangeInPlace(path))
        return messageWithDetail(99103_msg, path);
    return std::nullopt;
}

bool openProject(const std::string& path) {
    if (auto problem = projectFileProblem(path)) {
        userInterface().showMessageText(*problem);
        return false;
    }
    const ProjectOpenHooks& hooks = projectOpenHooks();
    TDMPannNew& module = dataModule();
    Tdati_file& file = currentFile();
    module.setCalculation(hooks.calculation);
    module.setHeatLoss(hooks.heatLoss);

    hooks.window->postPendingEdits();                                               // 1
    hooks.window->clearTreeAndHideProjectList();                                    // 2
    hooks.calculation->resetState();                                                // 3
    module.setRecalculationPending();
    updateRecentProjects(file.recentProjectsFile(), openProjectEntry(module, file)); // 4
    if (file.isProjectOpen())                                                       // 5
        hooks.heatLoss->saveAndClose(file);
    file.setProjectFile(path);                                                      // 6
    hooks.window->showFileLabel(msg(1209_msg) + ": " + path);                       // 7
    const bool firstOpen = process().firstLoad;
    try {
        connectProjectAndCatalog(module, file, hooks, !mayChangeInPlace(path));     // 8, 9
        process().firstLoad = false;                                                // 10
        const bool heatLossReadable = openProjectDatabase(module, hooks);           // 11
        hooks.window->fillFromProject();                                            // 12
        hooks.window->checkCoveringCoherence();                                     // 13
        hooks.heatLoss->load(module.connection(), file, firstOpen, heatLossReadable); // 14
    } catch (const DatabaseError& error) {
        // Named while the connection still tells which file failed.
        const std::string named = failureText(error);
        forgetProject(module, file);
        if (named == error.what())
            throw;
        throw DatabaseError(named, {}, error.code());
    } catch (...) {
        // A half-opened file is not left looking like the open project.
        forgetProject(module, file);
        throw;
    }
    return true;
}

bool newProject(const std::string& path) {
    if (auto problem = newProjectFileProblem(path)) {
        userInterface().showMessageText(*problem);
        return false;
    }
    Tdati_file& file = currentFile();
    TDMPannNew& module = dataModule();
    // Replacing the open project's own file: let go of it first.
    if (module.isConnected() && sameFile(path, file.projectPath))
        forgetProject(module, file);
    if (!copyFile(file.templateFile(), path)) {
        showMessageWithPath(3650_msg, path);
        return false;
    }
    removeCompanion(path);
    projectOpenHooks().calculation->resetState();
    return openProject(path);
}

std::vector<std::string> filesReplacedBy(const std::string& path) {
    std::vector<std::string> existing;
    for (const std::string& file : {path, heatLossCompanionOf(path)})
        if (fileExists(file))
            existing.push_back(file);
    return existing;
}

bool copyProjectFiles(const std::string& source, const std::string& target) {
    if (auto problem = newProjectFileProblem(target)) {
        userInterface().showMessageText(*problem);
        return false;
    }
    const std::string companion = heatLossCompanionOf(source), targetCompanion = heatLossCompanionOf(target);
    if (!copyFile(source, target) || (fileExists(companion) && !copyFile(companion, targetCompanion))) {
        showMessageWithPath(3650_msg, target);
        return false;
    }
    if (!fileExists(companion))
        removeCompanion(target);
    return true;
}

bool saveProjectAs(const std::string& path) {
    Tdati_file& file = currentFile();
    if (upperAscii(path) == upperAscii(file.projectPath) || sameFile(path, file.projectPath))
        return false;
    // The element file on disk is current: every change of it is written as it commits.
    if (!copyProjectFiles(file.projectPath, path))
        return false;
    projectOpenHooks().calculation->resetState();
    return openProject(path);
}

void closeProject() {
    Tdati_file& file = currentFile();
    if (file.isProjectOpen())
        projectOpenHooks().heatLoss->saveAndClose(file);
    forgetProject(dataModule(), file);
}

} // namespace lumivara
