#pragma once
// The heat-loss part of the project lifecycle: the working table is created
// at the first project open (archive and, when readable, the element file),
// reloaded at every later open, and saved before another project opens and
// when the main window closes. The element file is also written as soon as a
// change of the table is committed (OK of a room's table, a room deleted or
// renumbered), so a crash never leaves rooms that disagree with it. A file
// that exists but cannot be read is reported and moved aside as ".bak"
// before anything is written in its place, so the user's work is never
// replaced by an empty table.

#include "data/ProjectHooks.h"

#include <functional>
#include <set>
#include <string>

namespace lumivara {

class HeatLossTable;

// The archive the program reads and writes: "archivio.dat" in the state
// folder, a copy of the shipped "heatloss/archivio.dat" of the program folder
// when it is missing there.
std::string heatLossArchivePath(const Tdati_file& file);

// The exposure increments of the project (`TXincr_esp`).
void loadExposureIncrements(Database& project, HeatLossTable& table);

class HeatLossFilesLink : public HeatLossLink {
public:
    explicit HeatLossFilesLink(HeatLossTable& table) : table_(table) {}

    void saveAndClose(const Tdati_file& project) override;
    void load(Database& project, const Tdati_file& file, bool firstOpen, bool heatLossReadable) override;
    void removeRoom(std::int64_t Amb) override;
    void renumberRoom(std::int64_t oldAmb, std::int64_t newAmb) override;

    void OpenHeatLossTable(const Tdati_file& file, bool heatLossReadable);
    void ReloadElements(const Tdati_file& file);
    // False when a file could not be written (message shown).
    bool SaveHeatLoss(const Tdati_file& file);
    // The element file as one change with the project (ElementFileCommit.h):
    // prepared inside the project's transaction, published after its commit.
    bool SaveElements(const Tdati_file& file);
    bool PrepareElements(const Tdati_file& file, Database& project);
    void PublishElements(const Tdati_file& file, Database& project);

private:
    // Reports the file and remembers to move it aside before saving over it.
    void protect(const std::string& path, const std::string& message);
    bool writeOver(const std::string& path, const std::function<bool(const std::string&)>& write);

    HeatLossTable& table_;
    bool created_ = false;
    std::set<std::string> keepAsideBeforeSaving_;
};

// Installs the heat-loss link over the process's working table in the
// open procedure and the data module.
void installHeatLoss();

// The working element table of the open project through the installed
// link: prepared inside the project's transaction (false, message shown,
// when the file could not be written), published after its commit.
bool prepareHeatLossElements();
// The working element table read again from the open project's element file.
void reloadHeatLossElements();
void publishHeatLossElements();

} // namespace lumivara
