#pragma once
// Where the program and its data lie.

#include <string>

namespace lumivara {

// The folder of the running executable (no trailing separator).
std::string executableFolder(const std::string& executablePath);
// The suite root: the executable's own folder for the suite's own programs
// (lumivara, lumivara-cli, kestrin, any letter case), else its parent; ""
// for an executable at the file-system root.
std::string suiteRootFor(const std::string& executablePath);
// The marker file of an installed suite: its program folder never takes
// files, even for a user (root) who could write there.
inline constexpr const char* kInstalledSuiteMarker = "installed.conf";
// Whether the program folder is an installed suite: it carries the marker,
// or it lies below /usr where the package manager owns it. Root could write
// there, and the next upgrade would overwrite what it wrote.
bool isInstalledSuite(const std::string& programFolder);
// Whether the program keeps its own files in its folder: a build tree or a
// portable copy, writable and not installed.
bool programFolderTakesFiles(const std::string& programFolder);
// The program folder when it takes files, else the per-user data folder
// $XDG_DATA_HOME/Lumivara (created on demand).
std::string writableStateFolder(const std::string& programFolder);

} // namespace lumivara
