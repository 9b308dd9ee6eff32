#include "heatloss/HeatLossLifecycle.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "app/UserInterface.h"
#include "data/ChangeHistory.h"
#include "data/Database.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "heatloss/ElementFileCommit.h"
#include "heatloss/ElementFileHistory.h"
#include "heatloss/HeatLossFiles.h"
#include "heatloss/HeatLossTable.h"

#include <filesystem>

namespace lumivara {

std::string heatLossArchivePath(const Tdati_file& file) {
    const std::string path = file.sharedHeatLossArchive();
    const std::string shipped = file.programFolder + "/heatloss/archivio.dat";
    if (!fileExists(path) && fileExists(shipped) && !sameFile(path, shipped))
        copyFile(shipped, path);
    return path;
}

void loadExposureIncrements(Database& project, HeatLossTable& table) {
    table.increments.clear();
    if (!project.tableExists("TXincr_esp"))
        return;
    Statement rows = project.prepare("SELECT ID, Descrizione, Valore FROM TXincr_esp ORDER BY ID");
    while (rows.step())
        table.increments.push_back(
            {rows.getInt(0), rows.isNull(1) ? std::string() : rows.getText(1), rows.isNull(2) ? 1 : rows.getDouble(2)});
}

namespace {

// The window moves a refused file aside before it writes in its place, and says so.
std::string keptAsideText(const HeatLossFileError& error) {
    return msg(91000_msg) + ": " + error.path() + " (" + error.reason() + ")";
}

HeatLossFilesLink& installedLink() {
    static HeatLossFilesLink link(heatLossTable());
    return link;
}

} // namespace

void HeatLossFilesLink::protect(const std::string& path, const std::string& message) {
    keepAsideBeforeSaving_.insert(path);
    if (!message.empty())
        userInterface().showMessageText(message);
}

void HeatLossFilesLink::OpenHeatLossTable(const Tdati_file& file, bool heatLossReadable) {
    const std::string archive = heatLossArchivePath(file);
    try {
        table_.archive = readArchiveFile(archive);
    } catch (const HeatLossFileError& error) {
        table_.archive = {};
        protect(archive, keptAsideText(error));
    }
    table_.elements.clear();
    created_ = true;
    const std::string companion = file.heatLossCompanion();
    if (heatLossReadable)
        ReloadElements(file);
    else if (fileExists(companion))
        protect(companion, {}); // written by a release whose data this one cannot read
}

void HeatLossFilesLink::ReloadElements(const Tdati_file& file) {
    const std::string companion = file.heatLossCompanion();
    try {
        table_.elements = readElementFile(companion);
    } catch (const HeatLossFileError& error) {
        table_.elements.clear();
        protect(companion, keptAsideText(error));
    }
}

bool HeatLossFilesLink::writeOver(const std::string& path, const std::function<bool(const std::string&)>& write) {
    // Whatever the name holds (a folder, a FIFO, a link) is moved aside, as the message promised.
    std::error_code error;
    if (keepAsideBeforeSaving_.contains(path) && std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        if (keepAside(path).empty()) {
            userInterface().showMessageText(msg(91002_msg) + ": " + path);
            return false;
        }
    }
    keepAsideBeforeSaving_.erase(path);
    if (write(path))
        return true;
    userInterface().showMessageText(msg(91002_msg) + ": " + path);
    return false;
}

bool HeatLossFilesLink::PrepareElements(const Tdati_file& file, Database& project) {
    if (!created_ || !file.isProjectOpen())
        return true;
    return writeOver(file.heatLossCompanion(), [&](const std::string& path) {
        return prepareElementFile(project, path, elementFileBytes(table_.elements));
    });
}

void HeatLossFilesLink::PublishElements(const Tdati_file& file, Database& project) {
    // Inside a command's transaction the file waits for its commit: the next
    // reading puts it in place once the project holds its fingerprint.
    if (created_ && file.isProjectOpen() && !project.inTransaction() &&
        !publishElementFile(file.heatLossCompanion()))
        userInterface().showMessageText(msg(91002_msg) + ": " + file.heatLossCompanion());
}

bool HeatLossFilesLink::SaveElements(const Tdati_file& file) {
    TDMPannNew& module = dataModule();
    if (!module.isConnected()) // no project to commit with
        return !created_ || !file.isProjectOpen() || writeOver(file.heatLossCompanion(), [&](const std::string& path) {
            return writeElementFile(path, table_.elements);
        });
    Transaction transaction(module.connection());
    if (!PrepareElements(file, module.connection()))
        return false;
    transaction.commit();
    PublishElements(file, module.connection());
    return true;
}

bool HeatLossFilesLink::SaveHeatLoss(const Tdati_file& file) {
    if (!created_ || !file.isProjectOpen())
        return true;
    const bool elements = SaveElements(file);
    const bool archive = writeOver(file.sharedHeatLossArchive(), [&](const std::string& path) {
        return writeArchiveFile(path, table_.archive);
    });
    return elements && archive;
}

void HeatLossFilesLink::saveAndClose(const Tdati_file& project) {
    SaveHeatLoss(project);
    table_.elements.clear();
}

void HeatLossFilesLink::load(Database& project, const Tdati_file& file, bool firstOpen, bool heatLossReadable) {
    settleElementFile(project, file.heatLossCompanion());
    loadExposureIncrements(project, table_);
    if (!created_)
        OpenHeatLossTable(file, heatLossReadable || !firstOpen);
    else
        ReloadElements(file);
}

void HeatLossFilesLink::removeRoom(std::int64_t Amb) {
    table_.removeRoom(Amb);
    SaveElements(currentFile());
}

void HeatLossFilesLink::renumberRoom(std::int64_t oldAmb, std::int64_t newAmb) {
    table_.renumberRoom(oldAmb, newAmb);
    SaveElements(currentFile());
}

void installHeatLoss() {
    projectOpenHooks().heatLoss = &installedLink();
    dataModule().setHeatLoss(&installedLink());
    static ElementFileHistory elementFileHistory;
    changeHistory().setCompanion(&elementFileHistory);
}

bool prepareHeatLossElements() { return installedLink().PrepareElements(currentFile(), dataModule().connection()); }

void reloadHeatLossElements() { installedLink().ReloadElements(currentFile()); }

void publishHeatLossElements() { installedLink().PublishElements(currentFile(), dataModule().connection()); }

} // namespace lumivara
