/*
 * Brings a project file of an older release up to the current schema in place.
 * upgradeProjectSchema reads the release kept in TXRELEASE and, when the file is current and has
 * the three later tables, returns without writing. Otherwise it attaches the program-data
 * database, creates the missing tables, stores the new release and replays the conversion rows
 * above the old release, all inside one transaction, then detaches. The conversion rows come from
 * TABCONVERSIONE joined with YYTipo, whose type names sqliteColumnType turns into SQLite column
 * types. indexRoomNumbers runs on its own and adds the room-number index only when the file can be
 * written.
 */
#include "data/ProjectSchema.h"

#include "app/DatabaseOps.h"
#include "app/TextOps.h"
#include "data/Database.h"

#include <cmath>
#include <map>
#include <vector>

namespace lumivara {

namespace {

// Releases within a hundredth count as equal. The slack is there because binary arithmetic can put
// a stored 4.79 slightly more than 0.01 away from 4.8, and that file should still read as current.
constexpr double kReleaseTolerance = 0.01;
constexpr double kDecimalSlack = 1e-9;
// The schema name under which the program-data database is attached to the project connection;
// TXincr_esp is copied from it.
const char* const kSourceAlias = "conversion_source";

struct ConversionRow {
    std::string table, column, sql, typeName;
    std::int64_t fieldSize = 0;
    bool addsColumn = false, sized = false;
};

// Only the rows for the project database ("PROGETTO") with a release strictly above the file's are
// taken. For example, a file at 4.5 gets the rows of 4.6 to 4.8 but none of 4.5. The rows are
// ordered by release, then ID, so later steps run after the ones they build on.
std::vector<ConversionRow> conversionRowsAbove(Database& programData, double release) {
    Statement query = programData.prepare(
        "SELECT c.NOMETABELLA, c.NOMECAMPO, c.V_FieldSize, c.SQL1, c.SQL2, c.aggiungi, t.desctipo, t.DIM "
        "FROM TABCONVERSIONE AS c INNER JOIN YYTipo AS t ON c.V_type = t.codtipo "
        "WHERE c.NRELEASE > ? AND c.NOMEDB = ? ORDER BY c.NRELEASE, c.ID");
    query.bind(1, release).bind(2, "PROGETTO");
    std::vector<ConversionRow> rows;
    while (query.step()) {
        ConversionRow row;
        row.table = query.getText(0);
        row.column = query.getText(1);
        // A NULL size reads as 0, which sqliteColumnType leaves without parentheses.
        row.fieldSize = query.isNull(2) ? 0 : query.getInt(2);
        // The statement is stored in two columns and is joined with no separator between them.
        row.sql = query.getText(3) + query.getText(4);
        row.addsColumn = query.getBool(5);
        row.typeName = query.getText(6);
        row.sized = query.getBool(7);
        rows.push_back(std::move(row));
    }
    return rows;
}

void applyConversionRow(Database& project, const ConversionRow& row) {
    bool runStatement = true;
    // A row that adds a column is skipped entirely, both the ALTER and its own SQL, when the
    // column already exists. This is why replaying rows on a partly converted file does not fail
    // on a duplicate column.
    if (row.addsColumn) {
        runStatement = !project.columnExists(row.table, row.column);
        if (runStatement) {
            // The size is used only when YYTipo marks the type as sized. For example, TEXT with
            // size 50 gives "TEXT(50) COLLATE NOCASE".
            std::string type = sqliteColumnType(row.typeName, row.sized ? row.fieldSize : 0);
            project.exec("ALTER TABLE " + quoteIdentifier(row.table) + " ADD COLUMN " + quoteIdentifier(row.column) +
                         " " + type);
        }
    }
    if (runStatement && !trimSpaces(row.sql).empty())
        project.exec(row.sql);
}

// A missing row, a NULL or a text value reads as release 0. An integer 4 reads as 4.0.
double storedRelease(Database& project) {
    auto value = project.scalar("SELECT Release_qvz FROM TXRELEASE");
    if (!value || std::holds_alternative<std::nullptr_t>(*value))
        return 0;
    if (auto* number = std::get_if<double>(&*value))
        return *number;
    if (auto* integer = std::get_if<std::int64_t>(&*value))
        return static_cast<double>(*integer);
    return 0;
}

// Deleting before inserting keeps the table at one row, which is the only row storedRelease reads.
void storeRelease(Database& project, double release) {
    project.exec("DELETE FROM TXRELEASE");
    project.exec("INSERT INTO TXRELEASE (Release_qvz) VALUES (?)", {release});
}

} // namespace

std::string sqliteColumnType(const std::string& typeName, std::int64_t size) {
    // Type, then what follows the size.
    static const std::map<std::string, std::pair<std::string, std::string>> types{
        {"TEXT", {"TEXT", " COLLATE NOCASE"}}, {"MEMO", {"TEXT", ""}},     {"DATETIME", {"TEXT", ""}},
        {"DOUBLE", {"REAL", ""}},              {"SINGLE", {"REAL", ""}},   {"CURRENCY", {"REAL", ""}},
        {"LONG", {"INTEGER", ""}},             {"SHORT", {"INTEGER", ""}}, {"BYTE", {"INTEGER", ""}},
        {"INTEGER", {"INTEGER", ""}},          {"YESNO", {"INTEGER", " NOT NULL DEFAULT 0"}},
        {"BIT", {"INTEGER", " NOT NULL DEFAULT 0"}}};
    // Surrounding spaces and ASCII letter case are ignored, so " yesno " maps to the YESNO entry.
    auto found = types.find(upperAscii(trimSpaces(typeName)));
    if (found == types.end())
        throw DatabaseError("unknown column type in the conversion table: " + typeName);
    const auto& [type, suffix] = found->second;
    // The size goes between the type and the suffix: ("YESNO", 1) gives "INTEGER(1) NOT NULL
    // DEFAULT 0". A size of 0 or below adds nothing.
    return type + (size > 0 ? "(" + std::to_string(size) + ")" : "") + suffix;
}

SchemaUpgrade upgradeProjectSchema(Database& project, Database& programData) {
    SchemaUpgrade upgrade;
    const bool hasRelease = project.tableExists("TXRELEASE");
    upgrade.previousRelease = hasRelease ? storedRelease(project) : 0;
    const bool releaseDiffers =
        std::fabs(upgrade.previousRelease - kProjectRelease) > kReleaseTolerance + kDecimalSlack;
    // A current file is only read: it may lie in a folder the user cannot
    // write, and a transaction that changes nothing still takes a lock.
    if (hasRelease && !releaseDiffers && project.tableExists("TXAmbCol_defa") && project.tableExists("TXincr_esp") &&
        project.tableExists("TX_CM_ALTERN_UTE"))
        return upgrade;
    // Attaching is not allowed inside a transaction.
    project.attach(programData.path(), kSourceAlias);
    try {
        Transaction transaction(project);
        if (!project.tableExists("TXAmbCol_defa")) {
            project.exec("CREATE TABLE TXAmbCol_defa (A1 INTEGER, NN INTEGER PRIMARY KEY AUTOINCREMENT, DA1 INTEGER, "
                         "LL REAL, CONSTRAINT A1NN UNIQUE (A1, NN))");
            upgrade.tablesAdded = true;
        }
        // The bill's choice of alternatives came after the first files.
        if (!project.tableExists("TX_CM_ALTERN_UTE")) {
            project.exec("CREATE TABLE TX_CM_ALTERN_UTE (OGGETTO1 TEXT COLLATE NOCASE, COD_CALCOLO TEXT COLLATE NOCASE, "
                         "ALTERN INTEGER, ALT1 TEXT, ALT2 TEXT)");
            upgrade.tablesAdded = true;
        }
        // A file without TXRELEASE reads as release 0, so releaseDiffers is true. The 0 stored
        // here is then overwritten with the current release, and every conversion row runs.
        if (!hasRelease) {
            project.exec("CREATE TABLE TXRELEASE (Release_qvz REAL)");
            storeRelease(project, 0);
            upgrade.tablesAdded = true;
        }
        if (releaseDiffers) {
            // Only a file from a release above 3.5 keeps a readable companion. A file at exactly
            // 3.5 gives false.
            upgrade.heatLossReadable = upgrade.previousRelease > 3.5;
            storeRelease(project, kProjectRelease);
            for (const auto& row : conversionRowsAbove(programData, upgrade.previousRelease))
                applyConversionRow(project, row);
            upgrade.upgraded = true;
        }
        // The increments are copied after the conversion rows, so those rows never see this table
        // when it is new.
        if (!project.tableExists("TXincr_esp")) {
            copyTableBetweenSchemas(project, kSourceAlias, "TXincr_esp", "main", "TXincr_esp");
            upgrade.tablesAdded = true;
        }
        transaction.commit();
    } catch (...) {
        // The program-data database is detached on failure as well, so the connection is left
        // without the attachment either way.
        project.detach(kSourceAlias);
        throw;
    }
    project.detach(kSourceAlias);
    return upgrade;
}

void indexRoomNumbers(Database& project) {
    // A read-only file, or one that already has the index, is left untouched, so no write is
    // attempted and no lock is taken.
    if (project.isReadOnly() ||
        project.scalar("SELECT 1 FROM main.sqlite_master WHERE type = 'index' AND name = 'amb_numero'"))
        return;
    try {
        project.exec("CREATE INDEX IF NOT EXISTS main.amb_numero ON TXAmbienti (Amb)");
    } catch (const DatabaseError&) {
        // A folder that takes no journal: the lookups walk the table as before.
    }
}

} // namespace lumivara
