#include "data/TableImages.h"

namespace lumivara {

namespace {

bool hasPrimaryKey(Database& db, const std::string& table) {
    Statement columns = db.prepare("SELECT count(*) FROM pragma_table_info(?, 'main') WHERE pk > 0");
    columns.bind(1, table);
    return columns.step() && columns.getInt(0) > 0;
}

TableImage readTable(Database& db, const std::string& table) {
    TableImage image;
    image.columns = db.columnNames(table);
    Statement rows = db.prepare("SELECT rowid, * FROM main." + quoteIdentifier(table));
    while (rows.step()) {
        std::vector<SqlValue>& values = image.rows[rows.getInt(0)];
        for (std::size_t i = 0; i < image.columns.size(); ++i)
            values.push_back(rows.getValue(static_cast<int>(i) + 1));
    }
    return image;
}

// The rows of `from` that `other` does not hold as they are.
TableImage rowsMissingIn(const TableImage& from, const TableImage& other) {
    TableImage missing{from.columns, {}};
    const bool sameColumns = from.columns == other.columns;
    for (const auto& [rowid, values] : from.rows) {
        const auto there = other.rows.find(rowid);
        if (!sameColumns || there == other.rows.end() || there->second != values)
            missing.rows.emplace(rowid, values);
    }
    return missing;
}

void deleteRows(Database& db, const std::string& table, const TableImage& rows) {
    Statement remove = db.prepare("DELETE FROM main." + quoteIdentifier(table) + " WHERE rowid = ?");
    for (const auto& row : rows.rows) {
        remove.bind(1, row.first).run();
        remove.reset();
    }
}

void insertRows(Database& db, const std::string& table, const TableImage& rows) {
    if (rows.rows.empty())
        return;
    std::string names = "rowid", places = "?";
    for (const std::string& column : rows.columns)
        names += ", " + quoteIdentifier(column), places += ", ?";
    Statement insert =
        db.prepare("INSERT OR REPLACE INTO main." + quoteIdentifier(table) + " (" + names + ") VALUES (" + places + ")");
    for (const auto& [rowid, values] : rows.rows) {
        insert.bind(1, rowid);
        for (std::size_t i = 0; i < values.size(); ++i)
            insert.bind(static_cast<int>(i) + 2, values[i]);
        insert.run();
        insert.reset();
    }
}

} // namespace

TableImages readUnkeyedTables(Database& db) {
    std::vector<std::string> tables;
    Statement names = db.prepare("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    while (names.step())
        tables.push_back(names.getText(0));
    TableImages images;
    for (const std::string& table : tables)
        if (!hasPrimaryKey(db, table))
            images.emplace(table, readTable(db, table));
    return images;
}

std::vector<TableRowChange> rowChanges(const TableImages& before, const TableImages& after) {
    static const TableImage none;
    std::map<std::string, std::pair<const TableImage*, const TableImage*>> sides;
    for (const auto& [table, image] : before)
        sides[table] = {&image, &none};
    for (const auto& [table, image] : after)
        sides.try_emplace(table, &none, &none).first->second.second = &image;
    std::vector<TableRowChange> changes;
    for (const auto& [table, side] : sides) {
        TableRowChange change{table, rowsMissingIn(*side.first, *side.second), rowsMissingIn(*side.second, *side.first)};
        if (!change.removed.rows.empty() || !change.added.rows.empty())
            changes.push_back(std::move(change));
    }
    return changes;
}

void applyRowChanges(Database& db, const std::vector<TableRowChange>& changes, bool forward) {
    for (const TableRowChange& change : changes) {
        if (!db.tableExists(change.table))
            continue;
        const TableImage& goes = forward ? change.removed : change.added;
        const TableImage& comes = forward ? change.added : change.removed;
        deleteRows(db, change.table, goes);
        insertRows(db, change.table, comes);
    }
}

} // namespace lumivara
