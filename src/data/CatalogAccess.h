#pragma once
// The working catalog and the data database on the open project's
// connection: attaching them, upgrading the catalog, loading it into memory,
// the system-picker query and the catalog's stored queries.

#include "data/Database.h"

#include <string>
#include <utility>
#include <vector>

namespace lumivara {

// Schema names of the attached databases.
inline constexpr const char* catalogSchema = "catalog";
inline constexpr const char* dataSchema = "data";

// Attaches the working catalog as "catalog" and the data database as "data"
// (detaching earlier ones first). Refuses, with a DatabaseError naming the
// file and what is missing, a file that does not exist, is not SQLite or
// lacks a table the program reads; nothing stays attached then.
void attachCatalog(Database& project, const std::string& catalogPath, const std::string& dataPath);

// Adds the columns later releases of the program read, each only when it is
// missing, with its starting value.
void upgradeCatalog(Database& project);

// Fills catalog() from the attached catalog, in loading order, and sets the
// price column and the firm settings.
void loadCatalog(Database& project);

// Rewrites the stored query "QFiltraSistemi" (the systems offered for
// choice) to its full form.
void resetSystemFilter(Database& project);

// Rows of a stored query: column names and values in column order.
struct QueryResult {
    std::vector<std::string> columns;
    std::vector<std::vector<SqlValue>> rows;

    // Index of a column by name (case-insensitive); -1 when absent.
    int column(const std::string& name) const;
};

// Runs the stored query `name` and returns the rows of its last statement.
// Parameters are bound by name (":name") to every statement that declares
// them. A missing query or a failing statement raises DatabaseError naming
// the query.
QueryResult runStoredQuery(Database& project, const std::string& name,
                           const std::vector<std::pair<std::string, SqlValue>>& params = {});

// Runs every statement of the stored query `name` in one transaction: all or
// nothing.
void executeStoredQuery(Database& project, const std::string& name,
                        const std::vector<std::pair<std::string, SqlValue>>& params = {});

} // namespace lumivara
