/*
 * Checks a master catalog before it may be copied, returning the first problem found as text or
 * nothing when it passes. It opens the master read-only and runs a quick check, then the table
 * checks in checkCatalogTables, then compiles each stored query with the master and the data
 * database attached to the template project. Any database error on the way becomes the returned
 * text.
 */
#include "data/MasterCatalogCheck.h"

#include "app/FileOps.h"
#include "data/CatalogAccess.h"
#include "data/Tdati_file.h"

namespace lumivara {

namespace {

// Every statement of the stored queries compiles where the program runs
// them: beside the template project's tables and the data database.
std::optional<std::string> brokenStoredQuery(const std::string& masterPath) {
    // When the template project or the data database is missing, the stored queries are not
    // compiled and the check rests on the earlier steps alone.
    const Tdati_file& file = currentFile();
    if (!fileExists(file.templateFile()) || !fileExists(file.dataDatabase()))
        return std::nullopt;
    Database context(file.templateFile(), Database::OpenMode::ReadOnly);
    context.attach(masterPath, catalogSchema);
    context.attach(file.dataDatabase(), dataSchema);
    Statement queries = context.prepare(std::string("SELECT Nome, Testo FROM ") + catalogSchema + ".AQVYQuery");
    while (queries.step()) {
        try {
            // prepare only compiles the text without running it; the first query that fails ends
            // the loop and is reported by its name.
            context.prepare(queries.getText(1));
        } catch (const DatabaseError& error) {
            return "AQVYQuery " + queries.getText(0) + ": " + error.what();
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> masterCatalogProblem(const std::string& masterPath) {
    try {
        Database master(masterPath, Database::OpenMode::ReadOnly);
        // quick_check(1) stops at its first finding, so the result is one message or "ok"; an
        // absent or non-text result becomes empty and so is reported as a problem.
        const auto check = master.scalar("PRAGMA quick_check(1)");
        const std::string result = check && std::holds_alternative<std::string>(*check) ? std::get<std::string>(*check) : "";
        if (result != "ok")
            return "quick_check: " + result;
        checkCatalogTables(master, "main", masterPath);
        return brokenStoredQuery(masterPath);
    } catch (const DatabaseError& error) {
        return error.what();
    }
}

} // namespace lumivara
