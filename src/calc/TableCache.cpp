/*
 * Finds or builds the output table of a room's system and keeps it for reuse. An entry is keyed by
 * trimmed upper-case system code, screed thickness and the current occupied rise, with the rise
 * ignored in mode 1. On a miss, the system, its panel and its pipe are looked up in the catalog
 * and turned into model inputs. Their rows are appended to the cache's own store, and the entry
 * records their 1-based range. Loading a catalog clears every entry and row.
 */
#include "calc/TableCache.h"

#include "app/TextOps.h"
#include "calc/SizingRoom.h"
#include "calc/TFMax.h"
#include "data/InMemoryCatalog.h"

namespace lumivara {

namespace {

constexpr double kFallbackPipeConductivity = 0.22;

// The position comes from pointer subtraction, so the record must lie in records; the third
// element gives 3 and null gives 0.
template <typename Record>
int oneBasedIndex(const std::vector<Record>& records, const Record* record) {
    return record ? static_cast<int>(record - records.data()) + 1 : 0;
}

// Loading the catalog invalidates every table built from the previous one.
const bool clearedOnCatalogLoad = [] {
    // Runs once during static initialization so the hook is in place for catalog loads; the bool
    // only carries that call.
    catalogLoadHooks().resetHeatOutputCache = [] { tableCache().clear(); };
    return true;
}();

} // namespace

TableCache& tableCache() {
    static TableCache cache;
    return cache;
}

// The first match wins. A missing system or panel returns at once with the pointers found so far;
// a missing pipe still returns system and panel.
SystemRecords findSystemRecords(const InMemoryCatalog& catalog, const std::string& systemCode) {
    SystemRecords records;
    const std::string code = upperAscii(trimSpaces(systemCode));
    for (const auto& system : catalog.systems)
        if (upperAscii(trimSpaces(system.CodPav)) == code) {
            records.system = &system;
            break;
        }
    if (!records.system) {
        records.failure = TableFailure::SystemNotFound;
        return records;
    }
    records.systemIndex = oneBasedIndex(catalog.systems, records.system);
    records.panel = catalog.findPanel(records.system->Codpann);
    records.panelIndex = oneBasedIndex(catalog.panels, records.panel);
    if (!records.panel) {
        records.failure = TableFailure::PanelNotFound;
        return records;
    }
    records.pipe = catalog.findPipe(records.system->Codtubo);
    records.pipeIndex = oneBasedIndex(catalog.pipes, records.pipe);
    if (!records.pipe)
        records.failure = TableFailure::PipeNotFound;
    return records;
}

// Needs all three records present. Lengths go from mm to metres (a 45 mm screed becomes 0.045),
// but the pitch stays in mm because the table builder steps it in mm.
SystemInputs systemInputs(const SystemRecords& records, double screedThickness) {
    const Pipe& pipe = *records.pipe;
    const Panel& panel = *records.panel;
    SystemInputs inputs;
    inputs.pipeDiameter = pipe.diame / 1000;
    inputs.pipeWall = pipe.spess / 1000;
    inputs.pipeConductivity = pipe.Conduttivita <= 0 ? kFallbackPipeConductivity : pipe.Conduttivita;
    inputs.screedThickness = screedThickness / 1000;
    inputs.screedConductivity = records.system->LambdaE;
    inputs.panelPitch = panel.Pas;
    inputs.studConductivity = panel.Lambda;
    inputs.studHeight = panel.HBugna / 1000;
    inputs.screedBelowPipe = panel.MassettoSottoTubo / 1000;
    inputs.studShare = panel.Percentuale;
    return inputs;
}

void TableCache::clear() {
    entries_.clear();
    store_.clear();
}

int TableCache::findEntry(const std::string& code, double screedThickness, const TFMax& limits) const {
    for (std::size_t e = 0; e < entries_.size(); ++e) {
        const Tabindice& entry = entries_[e];
        // Screed and rise must match exactly. In mode 1 the first entry with the same code and
        // screed is taken, whatever rise it was built with.
        if (entry.systemCode == code && entry.screedThickness == screedThickness &&
            (entry.deltaTOccupied == limits.current().deltaTOccupied || limits.current().mode == 1))
            return static_cast<int>(e) + 1;
    }
    return 0;
}

TableCache::Lookup TableCache::FindOrBuildTable(SizingRoom& room, const InMemoryCatalog& catalog,
                                                const TFMax& limits) {
    const std::string code = upperAscii(trimSpaces(room.input.TipoPav));
    const double screed = room.input.spes_massetto;
    int number = findEntry(code, screed, limits);
    if (number == 0) {
        SystemRecords records = findSystemRecords(catalog, code);
        if (records.failure != TableFailure::None) {
            room.errorText = kTableErrorText;
            return {0, records.failure};
        }
        Tabindice entry;
        entry.systemCode = code;
        entry.deltaTOccupied = limits.current().deltaTOccupied;
        entry.screedThickness = screed;
        entry.systemIndex = records.systemIndex;
        entry.panelIndex = records.panelIndex;
        entry.pipeIndex = records.pipeIndex;
        // With 40 rows already stored and 30 built, the entry covers rows 41 to 70; a system with
        // no rows gets lastRow one below firstRow.
        entry.firstRow = store_.rowCount() + 1;
        BuildSystemTable(systemInputs(records, screed), limits, store_);
        entry.lastRow = store_.rowCount();
        entries_.push_back(entry);
        number = entryCount();
    }
    room.panelIndex = entry(number).panelIndex;
    room.pipeIndex = entry(number).pipeIndex;
    return {number, TableFailure::None};
}

} // namespace lumivara
