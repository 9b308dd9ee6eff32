#pragma once
// The steps of opening a project that belong to other parts of the program:
// the main window, the heat-loss data and the catalog. Each part implements
// its interface; the command-line tool keeps the defaults, which do nothing.

#include <cstdint>
#include <string>

namespace lumivara {

class Database;
struct Tdati_file;

class ProjectWindow {
public:
    virtual ~ProjectWindow() = default;
    virtual void postPendingEdits() {}
    virtual void clearTreeAndHideProjectList() {}
    virtual void showFileLabel(const std::string& text) { (void)text; }
    virtual void enableMenus() {}
    virtual void clearTree() {}
    // Pickers, pages and tree from the opened project.
    virtual void fillFromProject() {}
    // Rooms whose floor covering is missing from the coverings table.
    virtual void checkCoveringCoherence() {}
    virtual void processPendingEvents() {}
};

class HeatLossLink {
public:
    virtual ~HeatLossLink() = default;
    // Writes the open project's heat-loss data to its companion and the
    // shared archive, then empties the working table.
    virtual void saveAndClose(const Tdati_file& project) { (void)project; }
    // Exposure increments and the project's saved heat-loss data; the
    // companion of a file that was just upgraded from a release without
    // readable heat-loss data is skipped on the first open of the process.
    virtual void load(Database& project, const Tdati_file& file, bool firstOpen, bool heatLossReadable) {
        (void)project, (void)file, (void)firstOpen, (void)heatLossReadable;
    }
    // Removes a deleted room's rows from the heat-loss working table.
    virtual void removeRoom(std::int64_t Amb) { (void)Amb; }
    // A room took a new number: its heat-loss rows follow it.
    virtual void renumberRoom(std::int64_t oldAmb, std::int64_t newAmb) { (void)oldAmb, (void)newAmb; }
};

class CatalogSteps {
public:
    virtual ~CatalogSteps() = default;
    virtual void attachCatalog(Database& project, const std::string& catalogPath, const std::string& dataPath) = 0;
    virtual void upgradeCatalog(Database& project) = 0;
    virtual void loadCatalog(Database& project) = 0;
    virtual void resetSystemFilter(Database& project) = 0;
};

} // namespace lumivara
