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

// Refuses, with a DatabaseError naming the file and what is missing, a
// catalog (the schema of `db` holding it) that lacks a table or column the
// program reads.
void checkCatalogTables(Database& db, const std::string& schema, const std::string& path);

// Adds the columns later releases of the program read, each only when it is
// missing, with its starting value.
void upgradeCatalog(Database& project);

// The column check: whether the catalog table has a column of exactly this
// name (letter case included). Decides whether an optional column is read.
bool catalogHasColumn(Database& project, const std::string& table, const std::string& column);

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

// Runs the stored query `name` (its statements in order, in one
// transaction) and returns the rows of the last statement. Parameters are
// given by name; each statement declares the names it takes, bound to ?1,
// ?2, ... in that order. A missing query, a declared parameter not given or
// a failing statement raises DatabaseError naming the query.
QueryResult runStoredQuery(Database& project, const std::string& name,
                           const std::vector<std::pair<std::string, SqlValue>>& params = {});

// The same for a query that returns no rows: all of it or nothing.
void executeStoredQuery(Database& project, const std::string& name,
                        const std::vector<std::pair<std::string, SqlValue>>& params = {});

} // namespace lumivara
