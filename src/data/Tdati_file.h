#pragma once
// The current-file descriptor: which project is open, the edition, and the
// files that go with them. Paths are kept exactly as the user chose them:
// the file system here tells letter case apart.

#include <string>

namespace lumivara {

struct Tdati_file {
    std::string catalogExtension = "db";
    std::string projectExtension = "QVZ";
    std::string templateBaseName = "NO_NAME";
    std::string editionCode = "CQVZ";
    std::string programFolder;
    // Where the program writes its own files (the program folder when it is
    // writable, else the per-user data folder).
    std::string stateFolder;
    // The working catalog the open project uses (the edition's catalog file
    // in the state folder).
    std::string catalogFile;
    // The data database the program works on: the designer's copy of the
    // shipped one (set at start-up), or the shipped one when no copy is made.
    std::string dataFile;
    std::string projectFolder;            // with a trailing "/"
    std::string projectBaseName = "NO_WORK";
    std::string projectPath;

    void initialise(const std::string& programFolder, const std::string& stateFolder, const std::string& editionCode);
    // Makes the file the open project: path, base name and folder.
    void setProjectFile(const std::string& path);
    // At most three characters are kept.
    void setProjectExtension(const std::string& extension);
    // Back to "no project open".
    void clearProjectFile();
    bool isProjectOpen() const;

    std::string templateFile() const;
    std::string masterCatalogFile() const;
    std::string heatLossCompanion() const;
    std::string sharedHeatLossArchive() const;
    std::string recentProjectsFile() const;
    std::string dataDatabase() const { return dataFile; }
    std::string shippedDataDatabase() const;
};

// The heat-loss companion of a project file: its folder + base name + ".dat".
std::string heatLossCompanionOf(const std::string& projectPath);

Tdati_file& currentFile();

} // namespace lumivara
