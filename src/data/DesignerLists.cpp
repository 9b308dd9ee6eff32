/*
 * Keeps a writable copy of a shipped SQLite file in step with that file. designerListsFile either
 * makes the copy under a temporary name and renames it, or reopens an existing one. Either way it
 * calls mergeShippedLists, which does nothing when the copy's stored stamp equals the hash of the
 * shipped file's bytes. Otherwise withShippedAttached attaches the shipped file as schema
 * "shipped" and runs mergeAttached in one transaction: tables are created or widened first, then
 * each designer table is merged unit by unit against the contents recorded in ListsShippedRows,
 * and the new stamp is written last. resetDesignerLists empties the designer's tables and those
 * records, then runs the same merge.
 */
#include "data/DesignerLists.h"

#include "app/FileOps.h"
#include "app/TextOps.h"
#include "data/Database.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumivara {

namespace {

// Which shipped file the copy was last brought up to, and the rows it shipped.
constexpr const char* kBookkeeping =
    "CREATE TABLE IF NOT EXISTS main.ListsShipped (Stamp TEXT);"
    "CREATE TABLE IF NOT EXISTS main.ListsShippedRows (TableName TEXT NOT NULL, KeyText TEXT NOT NULL,"
    " Content TEXT, PRIMARY KEY (TableName, KeyText));";
// The alias under which the shipped file is attached; every query that reads the shipped side
// names this schema.
constexpr const char* kShipped = "shipped";

// Tells one shipped file from another by its bytes (64-bit FNV-1a).
std::string fileStamp(const std::string& path) {
    std::string bytes;
    // An unreadable file gives an empty stamp rather than an exception.
    if (!readFile(path, bytes))
        return {};
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : bytes)
        hash = (hash ^ byte) * 1099511628211ull;
    char text[17];
    // Sixteen zero-padded hex digits plus the terminator fill the 17-byte buffer, so every stamp
    // has the same length.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Each part is quoted on its own, so a table name read from sqlite_master is used as one
// identifier.
std::string qualified(const std::string& schema, const std::string& table) {
    return quoteIdentifier(schema) + "." + quoteIdentifier(table);
}

// Quoted names joined by ", "; an empty vector gives an empty string.
std::string columnList(const std::vector<std::string>& columns) {
    std::string list;
    for (const std::string& column : columns)
        list += (list.empty() ? "" : ", ") + quoteIdentifier(column);
    return list;
}

// The rows of one key of one table of the copy and the shipped file, as the
// program compares and copies them.
class KeyedRows {
public:
    // Columns come from the shipped table, not the copy, so comparing and copying ignore columns
    // only the copy has. The generated key is dropped (matched case-insensitively), so two units
    // equal in all but that number compare equal, and copied rows leave that column to the copy's
    // table.
    KeyedRows(Database& db, std::string table, std::string key, const std::string& generatedKey)
        : db_(db), table_(std::move(table)), key_(std::move(key)) {
        columns_ = db.columnNames(table_, kShipped);
        std::erase_if(columns_, [&](const std::string& column) { return equalsIgnoreCase(column, generatedKey); });
    }

    // The rows in stored order, every value quoted; nothing when there are none.
    std::optional<std::string> content(const std::string& schema, const std::string& key) {
        std::string row;
        // Builds one text per row; for columns a and b it is quote("a") || char(31) || quote("b").
        // quote() keeps NULL, 5 and '5' apart, so a changed type shows as a change.
        for (const std::string& column : columns_)
            row += (row.empty() ? "quote(" : " || char(31) || quote(") + quoteIdentifier(column) + ")";
        // The rows of one key are joined in rowid order with a second separator, so the same rows
        // stored in another order compare as different. The key is an SQL expression compared with
        // the bound text.
        const auto text = db_.scalar("SELECT group_concat(r, char(30)) FROM (SELECT " + row + " AS r FROM " +
                                         qualified(schema, table_) + " WHERE (" + key_ + ") = ? ORDER BY rowid)",
                                     {key});
        // group_concat over no rows gives NULL, meaning the key has no rows in that schema.
        if (!text || std::holds_alternative<std::nullptr_t>(*text))
            return std::nullopt;
        return std::get<std::string>(*text);
    }

    // Needs the copy's table to have every shipped column, which mergeAttached ensures before it
    // merges units.
    void copyShipped(const std::string& key) {
        const std::string columns = columnList(columns_);
        db_.exec("INSERT INTO " + qualified("main", table_) + " (" + columns + ") SELECT " + columns + " FROM " +
                     qualified(kShipped, table_) + " WHERE (" + key_ + ") = ? ORDER BY rowid",
                 {key});
    }

    // Removes every row of the key in the copy, including the designer's own.
    void remove(const std::string& key) {
        db_.exec("DELETE FROM " + qualified("main", table_) + " WHERE (" + key_ + ") = ?", {key});
    }

    std::vector<std::string> shippedKeys() {
        std::vector<std::string> keys;
        // Keys are read as text so they can be bound back and stored in ListsShippedRows; rows
        // whose key is NULL form no unit.
        Statement query = db_.prepare("SELECT DISTINCT CAST((" + key_ + ") AS TEXT) FROM " +
                                      qualified(kShipped, table_) + " WHERE (" + key_ + ") IS NOT NULL");
        while (query.step())
            keys.push_back(query.getText(0));
        return keys;
    }

private:
    Database& db_;
    std::string table_, key_;
    std::vector<std::string> columns_;
};

// A designer's unit: its rows in the table and, where it has one, the child's.
class Unit {
public:
    // The table's own key is an SQL expression used as given, while the child's key is a single
    // column name and is quoted; the child has no generated key to leave out.
    Unit(Database& db, const DesignerTable& table)
        : rows_(db, table.name, table.key, table.generatedKey) {
        if (!table.child.empty())
            childRows_.emplace(db, table.child, quoteIdentifier(table.childKey), std::string());
    }

    std::optional<std::string> content(const std::string& schema, const std::string& key) {
        auto text = rows_.content(schema, key);
        // The child's rows follow a further separator, so a change to the child rows alone makes
        // the unit differ. With no main rows the unit has no content, even if child rows remain.
        if (text && childRows_)
            *text += '\x1d' + childRows_->content(schema, key).value_or("");
        return text;
    }
    // For each part the copy's rows are removed before the shipped ones are inserted; the main
    // table comes before the child.
    void replaceWithShipped(const std::string& key) {
        for (KeyedRows* rows : parts()) {
            rows->remove(key);
            rows->copyShipped(key);
        }
    }
    // Only the main table's keys define units; a key present only in the child table is never
    // merged.
    std::vector<std::string> shippedKeys() { return rows_.shippedKeys(); }

private:
    std::vector<KeyedRows*> parts() {
        std::vector<KeyedRows*> all{&rows_};
        if (childRows_)
            all.push_back(&*childRows_);
        return all;
    }

    KeyedRows rows_;
    std::optional<KeyedRows> childRows_;
};

// The primary key (TableName, KeyText) keeps one record per unit; a new record replaces the old
// one.
void recordShipped(Database& db, const std::string& table, const std::string& key, const std::string& content) {
    db.exec("INSERT OR REPLACE INTO main.ListsShippedRows (TableName, KeyText, Content) VALUES (?, ?, ?)",
            {table, key, content});
}

// Nothing when the unit was never recorded: the shipped file gains it now, or a reset cleared the
// records.
std::optional<std::string> recordedShipped(Database& db, const std::string& table, const std::string& key) {
    const auto content =
        db.scalar("SELECT Content FROM main.ListsShippedRows WHERE TableName = ? AND KeyText = ?", {table, key});
    if (!content)
        return std::nullopt;
    return std::get<std::string>(*content);
}

// A new shipped unit is added unless the designer has one of that key; a
// unit still as it was shipped follows the shipped one; anything the designer
// changed or deleted stays.
void mergeUnits(Database& db, const DesignerTable& table) {
    Unit unit(db, table);
    for (const std::string& key : unit.shippedKeys()) {
        const auto shippedContent = unit.content(kShipped, key);
        if (!shippedContent)
            continue;
        const std::string& shipped = *shippedContent;
        const auto recorded = recordedShipped(db, table.name, key);
        const auto own = unit.content("main", key);
        // Cases for one key. Never recorded and absent from the copy: the shipped rows are copied
        // and recorded. Never recorded but present: the designer's rows stay and the shipped ones
        // are recorded, so they follow the next shipped version if left unchanged. Recorded, still
        // equal to the record, while the shipped rows differ: the shipped rows replace them and
        // the record. Deleted from the copy or changed: nothing happens and the record stays.
        if (!recorded) {
            if (!own)
                unit.replaceWithShipped(key);
            recordShipped(db, table.name, key, shipped);
        } else if (own && *own == *recorded && *recorded != shipped) {
            unit.replaceWithShipped(key);
            recordShipped(db, table.name, key, shipped);
        }
    }
}

// Internal tables such as sqlite_sequence are left out; ESCAPE makes the underscore literal in the
// LIKE pattern, where it would otherwise match any character.
std::vector<std::string> shippedTables(Database& db) {
    std::vector<std::string> names;
    Statement query = db.prepare("SELECT name FROM shipped.sqlite_master WHERE type = 'table' "
                                 "AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY name");
    while (query.step())
        names.push_back(query.getText(0));
    return names;
}

// The shipped table and its indexes, made in the copy.
void createAsShipped(Database& db, const std::string& table) {
    // Sorting on type = 'index' puts the table's statement before its indexes, which need it. The
    // stored SQL names no schema, so each statement creates its object in the copy's main schema.
    Statement ddl = db.prepare("SELECT sql FROM shipped.sqlite_master WHERE tbl_name = ? AND sql IS NOT NULL "
                               "ORDER BY type = 'index'");
    ddl.bind(1, table);
    while (ddl.step())
        db.exec(ddl.getText(0));
}

// Columns a newer shipped table has are added to the designer's table.
void addShippedColumns(Database& db, const std::string& table) {
    Statement columns = db.prepare("SELECT name, type, dflt_value FROM pragma_table_info(?, 'shipped')");
    columns.bind(1, table);
    while (columns.step()) {
        const std::string name = columns.getText(0);
        // columnExists compares case-insensitively, so a column differing only in case is not
        // added again.
        if (db.columnExists(table, name))
            continue;
        std::string definition = quoteIdentifier(name) + " " + columns.getText(1);
        if (!columns.isNull(2))
            definition += " DEFAULT " + columns.getText(2);
        db.exec("ALTER TABLE " + qualified("main", table) + " ADD COLUMN " + definition);
    }
}

// The program's own tables hold what the shipped file holds.
void replaceWithShipped(Database& db, const std::string& table) {
    // The two name lists must match exactly, names and order, because the INSERT below copies by
    // position with SELECT *; otherwise the table is rebuilt from the shipped definition.
    if (!db.tableExists(table) || db.columnNames(table) != db.columnNames(table, kShipped)) {
        db.exec("DROP TABLE IF EXISTS " + qualified("main", table));
        createAsShipped(db, table);
    }
    // The copy's rows are cleared every time, so any rows the copy added to these tables are lost.
    db.exec("DELETE FROM " + qualified("main", table));
    db.exec("INSERT INTO " + qualified("main", table) + " SELECT * FROM " + qualified(kShipped, table));
}

// A match on the child name counts too, so child tables are merged rather than replaced.
const DesignerTable* designerTable(const DesignerDatabase& lists, const std::string& name) {
    for (const DesignerTable& table : lists.tables)
        if (table.name == name || table.child == name)
            return &table;
    return nullptr;
}

// Generated numbers of the designer's rows begin above those a shipped file uses.
void raiseGeneratedNumbers(Database& db, const DesignerDatabase& lists) {
    // sqlite_sequence exists only once some table of the copy uses AUTOINCREMENT.
    if (!db.tableExists("sqlite_sequence"))
        return;
    for (const DesignerTable& table : lists.tables) {
        // Raises a lower counter only: a seq of 42 becomes 100000, so the next generated number is
        // 100001, while 150000 stays as it is.
        db.exec("UPDATE main.sqlite_sequence SET seq = ? WHERE name = ? AND seq < ?",
                {kDesignerNumbersAbove, table.name, kDesignerNumbersAbove});
        // Adds a counter only for a table whose CREATE text contains AUTOINCREMENT and that has no
        // counter yet; child tables are not raised.
        db.exec("INSERT INTO main.sqlite_sequence (name, seq) SELECT ?, ? WHERE NOT EXISTS "
                "(SELECT 1 FROM main.sqlite_sequence WHERE name = ?) AND EXISTS (SELECT 1 FROM main.sqlite_master "
                "WHERE name = ? AND type = 'table' AND sql LIKE '%AUTOINCREMENT%')",
                {table.name, kDesignerNumbersAbove, table.name, table.name});
    }
}

void mergeAttached(Database& db, const DesignerDatabase& lists, const std::string& stamp) {
    // Tables are handled first, so mergeUnits finds every shipped column in the copy before it
    // copies rows.
    for (const std::string& table : shippedTables(db)) {
        if (!designerTable(lists, table))
            replaceWithShipped(db, table);
        else if (!db.tableExists(table))
            createAsShipped(db, table);
        else
            addShippedColumns(db, table);
    }
    for (const DesignerTable& table : lists.tables)
        if (db.tableExists(table.name, kShipped))
            mergeUnits(db, table);
    raiseGeneratedNumbers(db, lists);
    // The stamp is written last, inside the caller's transaction: a merge that fails rolls the
    // stamp back too, so the next start merges again.
    db.exec("DELETE FROM main.ListsShipped");
    db.exec("INSERT INTO main.ListsShipped (Stamp) VALUES (?)", {stamp});
}

// Runs `change` on the copy with the shipped file attached, in one transaction.
template <class Change>
void withShippedAttached(Database& copy, const std::string& shippedPath, Change change) {
    // Attached before the transaction, because SQLite refuses ATTACH inside one.
    copy.attach(shippedPath, kShipped);
    try {
        // The bookkeeping tables are created in the same transaction as the merge that fills them.
        Transaction transaction(copy);
        copy.exec(kBookkeeping);
        change();
        transaction.commit();
    } catch (...) {
        // The transaction is scoped to the try block, so it has already rolled back when this
        // runs, and the detach finds no open transaction.
        copy.detach(kShipped);
        throw;
    }
    copy.detach(kShipped);
}

} // namespace

const DesignerDatabase& dataDatabaseLists() {
    // Each entry is name and key, then optionally child, child key and generated key; here the
    // keys are single column names used as expressions.
    static const DesignerDatabase lists{"data.db",
                                       {{"pavimenti", "codice"},
                                        {"CATEG", "Categoria"},
                                        {"CATARC", "Categoria"},
                                        {"ARCHIVIO", "COD"},
                                        {"elenco", "NFILE", "tabcalc", "Nfile"}}};
    return lists;
}

const DesignerDatabase& programDataLists() {
    // Each key joins two columns with '|', so rows are told apart by both together; ID is left out
    // as a generated number.
    static const DesignerDatabase lists{
        "programdata.db",
        {{"L_DescAmb", "Lingua || '|' || Descrizione", "", "", "ID"},
         {"JPGInfotecniche", "Filtro || '|' || Immagine", "", "", "ID"}}};
    return lists;
}

void mergeShippedLists(Database& copy, const std::string& shippedPath, const DesignerDatabase& lists) {
    const std::string stamp = fileStamp(shippedPath);
    // A copy without ListsShipped has never been merged. A stored stamp equal to the shipped
    // file's, compared as a text value, means this very file was merged already.
    if (copy.tableExists("ListsShipped")) {
        const auto merged = copy.scalar("SELECT Stamp FROM ListsShipped");
        if (merged && *merged == SqlValue(stamp))
            return;
    }
    withShippedAttached(copy, shippedPath, [&] { mergeAttached(copy, lists, stamp); });
}

void resetDesignerLists(const std::string& copyPath, const std::string& shippedPath, const DesignerDatabase& lists) {
    // Opened read-write, so a file that cannot be written fails here with DatabaseError.
    Database copy(copyPath, Database::OpenMode::ReadWrite);
    withShippedAttached(copy, shippedPath, [&] {
        // Child tables are emptied too and the records are cleared, so mergeAttached finds every
        // shipped unit unrecorded and absent and copies it anew; the rows the designer added are
        // gone.
        for (const DesignerTable& table : lists.tables)
            for (const std::string& name : {table.name, table.child})
                if (!name.empty() && copy.tableExists(name))
                    copy.exec("DELETE FROM " + qualified("main", name));
        copy.exec("DELETE FROM main.ListsShippedRows");
        mergeAttached(copy, lists, fileStamp(shippedPath));
    });
}

std::string designerListsFolder(const std::string& stateFolder) { return stateFolder + "/lists"; }

std::string designerListsFile(const std::string& shippedPath, const std::string& stateFolder,
                              const DesignerDatabase& lists) {
    const fs::path folder = designerListsFolder(stateFolder);
    const std::string copyPath = (folder / lists.fileName).string();
    // With no shipped file there is nothing to copy, and that path is returned as it is.
    if (!fileExists(shippedPath))
        return shippedPath;
    std::error_code ec;
    if (fileExists(copyPath)) {
        // Only DatabaseError is swallowed here; other exceptions reach the caller.
        try {
            Database copy(copyPath, Database::OpenMode::ReadWrite);
            mergeShippedLists(copy, shippedPath, lists);
        } catch (const DatabaseError&) {
            // Another instance is merging it, or it cannot be written now: it serves as it is.
        }
        return copyPath;
    }
    // Made under a name of its own and renamed, so no instance ever opens a half-made copy.
    const std::string making = copyPath + ".making-" + std::to_string(::getpid());
    try {
        // An error here is ignored; the copy below then fails and falls to the catch.
        fs::create_directories(folder, ec);
        if (!copyFile(shippedPath, making))
            throw DatabaseError("cannot copy " + shippedPath);
        {
            // The inner scope closes this connection before the file is renamed.
            Database copy(making, Database::OpenMode::ReadWrite);
            mergeShippedLists(copy, shippedPath, lists);
        }
        fs::rename(making, copyPath);
        return copyPath;
    } catch (const std::exception&) {
        fs::remove(making, ec);
        // Another instance may have finished the copy meanwhile; otherwise the shipped file
        // serves.
        return fileExists(copyPath) ? copyPath : shippedPath;
    }
}

} // namespace lumivara
