#pragma once
// The cache of computed system tables: one entry per system, screed thickness
// and (in absolute-limit mode) occupied floor limit, shared by every room that
// matches it until the entries are cleared.

#include "calc/SystemTable.h"

#include <string>
#include <vector>

namespace lumivara {

struct InMemoryCatalog;
struct SizingRoom;
struct Panel;
struct Pipe;
struct tabTabxC;

struct Tabindice {
    std::string systemCode;          // trimmed, upper case; empty when free
    double deltaTOccupied = 0;
    double screedThickness = 0;      // mm
    int panelIndex = 0;              // 1-based indexes into the catalog
    int pipeIndex = 0;
    int firstRow = 0;                // 1-based range in the row store
    int lastRow = 0;
    int systemIndex = 0;

    bool isFree() const { return systemCode.empty(); }
    void clear() { *this = Tabindice{}; }
};

enum class TableFailure { None = 0, PanelNotFound = 72, SystemNotFound = 73, PipeNotFound = 74 };

inline constexpr const char* kTableErrorText = "ERROREMAXIM";

// The three catalog records of a system code; any may be missing.
struct SystemRecords {
    int systemIndex = 0, panelIndex = 0, pipeIndex = 0; // 1-based, 0 when missing
    const tabTabxC* system = nullptr;
    const Panel* panel = nullptr;
    const Pipe* pipe = nullptr;
    TableFailure failure = TableFailure::None;
};
// Looks up the system (code trimmed, compared in upper case), then its panel and pipe.
SystemRecords findSystemRecords(const InMemoryCatalog& catalog, const std::string& systemCode);
// The model inputs of a system with a screed of `screedThickness` mm.
SystemInputs systemInputs(const SystemRecords& records, double screedThickness);

class TableCache {
public:
    struct Lookup {
        int entry = 0;               // 1-based, 0 on failure
        TableFailure failure = TableFailure::None;
    };

    // The entry for the room's system, screed and current limits, built when
    // missing. Records the panel and pipe index in the room; on failure the
    // room's error text becomes "ERROREMAXIM".
    Lookup FindOrBuildTable(SizingRoom& room, const InMemoryCatalog& catalog, const TFMax& limits);

    const Tabindice& entry(int number) const { return entries_[static_cast<std::size_t>(number - 1)]; }
    const SystemRowStore& store() const { return store_; }
    SystemRowStore& store() { return store_; }
    int entryCount() const { return static_cast<int>(entries_.size()); }
    // Frees every entry together with the rows they hold, so the store never
    // keeps rows no entry can reach.
    void clear();

private:
    int findEntry(const std::string& code, double screedThickness, const TFMax& limits) const;

    std::vector<Tabindice> entries_;
    SystemRowStore store_;
};

// The program's one cache.
TableCache& tableCache();

} // namespace lumivara
