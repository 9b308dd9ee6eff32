#include "data/Tdati_file.h"

#include "app/TextOps.h"

#include <filesystem>

namespace lumivara {

void Tdati_file::initialise(const std::string& folder, const std::string& writableFolder, const std::string& edition) {
    programFolder = folder;
    stateFolder = writableFolder;
    editionCode = edition;
    catalogFile = stateFolder + "/" + edition + "." + catalogExtension;
    dataFile = shippedDataDatabase();
    projectExtension = "QVZ";
    clearProjectFile();
}

void Tdati_file::clearProjectFile() {
    projectFolder = programFolder + "/";
    projectBaseName = "NO_WORK";
    // Names no real file; the next open replaces it.
    projectPath = programFolder + "/NO_WORK." + projectExtension;
}

void Tdati_file::setProjectFile(const std::string& path) {
    std::filesystem::path file(path);
    projectPath = path;
    projectBaseName = file.stem().string();
    projectFolder = file.has_parent_path() ? file.parent_path().string() + "/" : std::string("./");
}

void Tdati_file::setProjectExtension(const std::string& extension) { projectExtension = utf8Left(extension, 3); }

bool Tdati_file::isProjectOpen() const { return !equalsIgnoreCase(projectBaseName, "NO_WORK"); }

std::string Tdati_file::templateFile() const { return programFolder + "/" + templateBaseName + "." + catalogExtension; }
std::string Tdati_file::masterCatalogFile() const { return programFolder + "/CQVZ." + catalogExtension; }
std::string Tdati_file::heatLossCompanion() const { return projectFolder + projectBaseName + ".dat"; }
std::string Tdati_file::sharedHeatLossArchive() const { return stateFolder + "/archivio.dat"; }
std::string Tdati_file::recentProjectsFile() const { return stateFolder + "/ultimi.txt"; }
std::string Tdati_file::shippedDataDatabase() const { return programFolder + "/data." + catalogExtension; }

std::string heatLossCompanionOf(const std::string& projectPath) {
    return std::filesystem::path(projectPath).replace_extension(".dat").string();
}

Tdati_file& currentFile() {
    static Tdati_file descriptor;
    return descriptor;
}

} // namespace lumivara
