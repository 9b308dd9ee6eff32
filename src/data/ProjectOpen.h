#pragma once
// Making a file the open project, and the commands that lead there: new
// project, save as, open. The parts of the program that take part in an
// open (main window, heat-loss data, catalog, calculation) come in through
// projectOpenHooks(); the catalog's steps are installed, the others do
// nothing until their parts replace them.

#include "app/MessageId.h"
#include "data/CalculationLink.h"
#include "data/ProjectHooks.h"

#include <optional>
#include <string>

namespace lumivara {

struct ProjectOpenHooks {
    ProjectWindow* window;
    HeatLossLink* heatLoss;
    CatalogSteps* catalog;
    CalculationLink* calculation;
};

// The installed hooks; each pointer may be replaced by the part that owns it.
ProjectOpenHooks& projectOpenHooks();

// Why a file cannot be opened as a project: missing (1506), not a project
// file (90001: not SQLite, or without the header and room tables), or a
// project file that cannot be read now (82000, with SQLite's reason: locked,
// damaged, unreadable). A journal left by a crash is rolled back first, so a
// project whose last change was cut short opens as it was before it.
struct ProjectFileProblem {
    MessageId message;
    std::string detail;   // what SQLite said, for 82000
    std::string text() const;
};
std::optional<ProjectFileProblem> projectFileProblem(const std::string& path);

// The project open procedure. A file that is not a project is refused with
// its message before anything changes; false then.
bool openProject(const std::string& path);

// Copies the template to the path, removes the path's heat-loss companion
// and opens the new file.
bool newProject(const std::string& path);

// Copies the open project to the path and opens the copy; onto the open
// file itself (in any letter case) nothing happens and false is returned.
bool saveProjectAs(const std::string& path);

} // namespace lumivara
