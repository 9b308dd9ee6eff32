/*
 * Maps a command's exception to user text: only a DatabaseError raised while a project is
 * connected is checked against the connection's files, and a read-only main file or a corruption
 * error becomes a numbered message naming a file; every other case keeps what().
 */
#include "data/FailureText.h"

#include "app/Messages.h"
#include "app/UserInterface.h"
#include "data/Database.h"
#include "data/TDMPannNew.h"

#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace lumivara {

namespace {

// The files open on the project's connection, the project first.
std::vector<std::pair<std::string, std::string>> connectionFiles(Database& db) {
    std::vector<std::pair<std::string, std::string>> files;
    // Column 1 is the schema name and column 2 its file; in-memory and temporary schemas have an
    // empty file and are skipped.
    for (auto rows = db.prepare("PRAGMA database_list"); rows.step();)
        if (!rows.getText(2).empty())
            files.emplace_back(rows.getText(1), rows.getText(2));
    return files;
}

// The first file of the connection whose pages fail SQLite's quick check.
std::optional<std::string> damagedFile(Database& db) {
    for (const auto& [schema, file] : connectionFiles(db)) {
        try {
            // quick_check(1) stops at the first problem and returns the single row "ok" when there
            // is none; any other result, or an error while running the check, marks the file as
            // damaged.
            const auto verdict = db.scalar("PRAGMA " + quoteIdentifier(schema) + ".quick_check(1)");
            if (!verdict || !std::holds_alternative<std::string>(*verdict) || std::get<std::string>(*verdict) != "ok")
                return file;
        } catch (const DatabaseError&) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> fileOfFailure(const DatabaseError& error) {
    TDMPannNew& module = dataModule();
    if (!module.isConnected())
        return std::nullopt;
    Database& db = module.connection();
    if (error.isReadOnly() && db.isReadOnly("main"))
        return messageWithDetail(99103_msg, db.path());
    if (error.isCorrupt()) {
        try {
            // Falls back to the main file when no file fails the check or when the check itself
            // throws.
            return messageWithDetail(99107_msg, damagedFile(db).value_or(db.path()));
        } catch (const DatabaseError&) {
            return messageWithDetail(99107_msg, db.path());
        }
    }
    return std::nullopt;
}

} // namespace

std::string failureText(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const DatabaseError*>(&failure))
        if (auto text = fileOfFailure(*error))
            return *text;
    return failure.what();
}

} // namespace lumivara
