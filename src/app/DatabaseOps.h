#pragma once
// Table operations shared across the program.

#include <string>

namespace lumivara {

class Database;

// Deletes every row of a table.
void emptyTable(Database& db, const std::string& table);
// Copies a table of the connection into another database file, creating the
// target table there from the source's own definition (so keys stay
// AUTOINCREMENT). The file path is a bound value, never part of the SQL text.
// Creates the target table from the source's own definition and copies the
// rows; both schemas are open on the connection. Runs inside the caller's
// transaction, if any.
void copyTableBetweenSchemas(Database& db, const std::string& sourceSchema, const std::string& sourceTable,
                             const std::string& targetSchema, const std::string& targetTable);
void copyTableIntoDatabase(Database& db, const std::string& sourceTable, const std::string& targetTable,
                           const std::string& targetDatabasePath);

} // namespace lumivara
