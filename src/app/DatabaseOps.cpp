/*
 * Holds table operations on one connection. copyTableIntoDatabase attaches the target file under
 * the alias copy_target and copies inside a Transaction. It detaches the file on success and on
 * failure alike. The copy recreates the table from the source's stored CREATE TABLE text and then
 * inserts all rows, so keys and constraints follow the source definition.
 */
#include "app/DatabaseOps.h"

#include "data/Database.h"

#include <regex>

namespace lumivara {

void emptyTable(Database& db, const std::string& table) { db.exec("DELETE FROM " + quoteIdentifier(table)); }

namespace {

// The source's CREATE TABLE text, renamed to the target and qualified with the
// target schema.
std::string targetDefinition(Database& db, const std::string& sourceSchema, const std::string& sourceTable,
                             const std::string& targetTable, const std::string& alias) {
    // The name is matched case-insensitively. A missing row or a non-text sql value throws
    // DatabaseError.
    auto sql = db.scalar("SELECT sql FROM " + quoteIdentifier(sourceSchema) +
                             ".sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                         {sourceTable});
    if (!sql || !std::holds_alternative<std::string>(*sql))
        throw DatabaseError("no such table: " + sourceTable);
    const std::string& create = std::get<std::string>(*sql);
    // Replace the name between "CREATE TABLE" and the column list.
    static const std::regex head(R"(^\s*CREATE\s+TABLE\s+(IF\s+NOT\s+EXISTS\s+)?("[^"]*"|\[[^\]]*\]|`[^`]*`|[^\s(]+)\s*)",
                                 std::regex::icase);
    std::smatch match;
    if (!std::regex_search(create, match, head))
        throw DatabaseError("cannot read the definition of " + sourceTable, create);
    return "CREATE TABLE " + quoteIdentifier(alias) + "." + quoteIdentifier(targetTable) + " " +
           create.substr(static_cast<std::size_t>(match.length(0)));
}

} // namespace

void copyTableBetweenSchemas(Database& db, const std::string& sourceSchema, const std::string& sourceTable,
                             const std::string& targetSchema, const std::string& targetTable) {
    db.exec(targetDefinition(db, sourceSchema, sourceTable, targetTable, targetSchema));
    // SELECT * lines up only because the target was just created from the same definition, with
    // the same column order.
    db.exec("INSERT INTO " + quoteIdentifier(targetSchema) + "." + quoteIdentifier(targetTable) + " SELECT * FROM " +
            quoteIdentifier(sourceSchema) + "." + quoteIdentifier(sourceTable));
}

void copyTableIntoDatabase(Database& db, const std::string& sourceTable, const std::string& targetTable,
                           const std::string& targetDatabasePath) {
    const std::string alias = "copy_target";
    // The Transaction's scope ends inside the try on both paths, so detach always runs after it.
    // The exception is then rethrown unchanged.
    db.attach(targetDatabasePath, alias);
    try {
        Transaction transaction(db);
        copyTableBetweenSchemas(db, "main", sourceTable, alias, targetTable);
        transaction.commit();
    } catch (...) {
        db.detach(alias);
        throw;
    }
    db.detach(alias);
}

} // namespace lumivara
