#pragma once
// Making a file the open project, and the commands that lead there: new
// project, save as, open. The parts of the program that take part in an
// open (main window, heat-loss data, catalog, calculation) come in through
// projectOpenHooks(); the catalog's steps are installed, the others do
// nothing until their parts replace them.

#include "data/CalculationLink.h"
#include "data/ProjectHooks.h"

#include <optional>
#include <string>
#include <vector>

namespace lumivara {

struct ProjectOpenHooks {
    ProjectWindow* window;
    HeatLossLink* heatLoss;
    CatalogSteps* catalog;
    CalculationLink* calculation;
};

// The installed hooks; each pointer may be replaced by the part that owns it.
ProjectOpenHooks& projectOpenHooks();

// Why a file cannot be opened as a project, as the message to show: missing
// (1506) or a folder (99101), each with the path; a name too long for the
// files SQLite keeps beside it (99105, 99108); not a project file (90001:
// not SQLite, or without the header and room tables); or a project file
// that cannot be read now (82000, with SQLite's reason: locked, damaged,
// unreadable). A journal left by a crash is rolled back first, so a project
// whose last change was cut short opens as it was before it.
std::optional<std::string> projectFileProblem(const std::string& path);

// Why a project file cannot be made at the path (new project, save as): a
// folder, a name too long, or an existing file the program may not replace
// (read-only, 99103); nothing when it can.
std::optional<std::string> newProjectFileProblem(const std::string& path);

// The project open procedure. A file that is not a project is refused with
// its message before anything changes; false then. A file the program may
// not change in place (see mayChangeInPlace) opens read-only: every write
// to it then fails as a read-only database.
bool openProject(const std::string& path);

// Copies the template to the path, removes the path's heat-loss companion
// and opens the new file. The caller has asked before replacing a file; a
// path that cannot take a project is refused with its message.
bool newProject(const std::string& path);

// The existing files a new project at the path replaces: the file itself
// and its heat-loss companion. Front ends ask (or refuse) before replacing.
std::vector<std::string> filesReplacedBy(const std::string& path);

// Copies a project and its heat-loss companion, when it has one, to the
// target (which loses any companion of its own): a writable copy of a
// read-only project. False, with the message shown, when it cannot be made.
bool copyProjectFiles(const std::string& source, const std::string& target);

// Copies the open project to the path and opens the copy; onto the open
// file itself (in any letter case) nothing happens and false is returned.
bool saveProjectAs(const std::string& path);

} // namespace lumivara
