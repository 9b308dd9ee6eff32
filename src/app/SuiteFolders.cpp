/*
 * Works out the program's folders from the executable's path: the suite root, and the folder where
 * the program may write its own files. A program folder takes files only when it is writable,
 * carries no installed marker and does not resolve below /usr. Otherwise the state folder is the
 * per-user data folder under XDG_DATA_HOME or ~/.local/share.
 */
#include "app/SuiteFolders.h"

#include "app/FileOps.h"
#include "app/TextOps.h"

#include <array>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace lumivara {

std::string executableFolder(const std::string& executablePath) {
    std::string folder = fs::path(executablePath).parent_path().string();
    // A bare name such as "lumivara" has no parent, so the current folder stands for it.
    return folder.empty() ? "." : folder;
}

std::string suiteRootFor(const std::string& executablePath) {
    static const std::array<std::string, 3> ownExecutables{"LUMIVARA", "LUMIVARA-CLI", "KESTRIN"};
    const std::string folder = executableFolder(executablePath);
    // Compared in upper case, so "Lumivara" and "lumivara" both count as the suite's own.
    const std::string name = upperAscii(fileNameOfPath(executablePath));
    for (const auto& own : ownExecutables)
        if (name == own)
            return folder == "/" ? "" : folder;
    fs::path parent = fs::path(folder).parent_path();
    // Example: /opt/suite/bin/tool gives /opt/suite; /bin/tool gives "" because its parent is the
    // root.
    if (folder == "/" || parent.empty() || parent == "/")
        return "";
    return parent.string();
}

bool isInstalledSuite(const std::string& programFolder) {
    std::error_code ec;
    // weakly_canonical resolves links and dot segments as far as the path exists, so a link
    // leading into /usr still counts. On error the result is empty and fails the /usr test.
    const std::string real = fs::weakly_canonical(fs::absolute(programFolder, ec), ec).string();
    return fileExists(programFolder + "/" + kInstalledSuiteMarker) || real.starts_with("/usr/");
}

bool programFolderTakesFiles(const std::string& programFolder) {
    return folderIsWritable(programFolder) && !isInstalledSuite(programFolder);
}

std::string writableStateFolder(const std::string& programFolder) {
    if (programFolderTakesFiles(programFolder))
        return programFolder;
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else
        base = std::string(std::getenv("HOME") ? std::getenv("HOME") : ".") + "/.local/share";
    std::string folder = base + "/Lumivara";
    std::error_code ec;
    // A failure to create the folder is ignored; the folder is returned either way.
    fs::create_directories(folder, ec);
    return folder;
}

} // namespace lumivara
