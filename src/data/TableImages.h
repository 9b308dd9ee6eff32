#pragma once
// The project tables without a primary key (rooms, manifolds, passages,
// general data and others the stored files fix) are invisible to SQLite's
// session recording in the SQLite of the platform, and giving them a key
// would change the schema that other releases read. Their rows are compared
// by rowid instead: the image of each such table before a step and after it
// gives the rows the step removed and added, small enough to keep a hundred
// steps, and enough to put either side back exactly (rowids included, so
// rows keep their order).

#include "data/Database.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lumivara {

struct TableImage {
    std::vector<std::string> columns;
    std::map<std::int64_t, std::vector<SqlValue>> rows; // by rowid
};

// Every table of "main" without a primary key, by name.
using TableImages = std::map<std::string, TableImage>;
TableImages readUnkeyedTables(Database& db);

// The rows of one table a step took away and put in (a row changed in place is both).
struct TableRowChange {
    std::string table;
    TableImage removed, added;
};
std::vector<TableRowChange> rowChanges(const TableImages& before, const TableImages& after);

// Inside the caller's transaction: the table as after the change (forward) or before it.
void applyRowChanges(Database& db, const std::vector<TableRowChange>& changes, bool forward);

} // namespace lumivara
