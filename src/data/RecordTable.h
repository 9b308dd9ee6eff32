#pragma once
// Reading and writing typed records through a list of their columns, so that
// each table is described once (ProjectTables.h) and every value reaches SQL
// as a bound parameter.

#include "data/Database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lumivara {

template <class Record>
using MemberOf = std::variant<std::int64_t Record::*, std::optional<std::int64_t> Record::*, double Record::*,
                              std::optional<double> Record::*, std::string Record::*, bool Record::*>;

template <class Record>
struct Column {
    const char* name;
    MemberOf<Record> member;
};

// A table: its name, its columns, and the member that holds the row's key.
// keyColumn is the counter column, or "rowid" for tables without one (the
// key member is then not one of the columns).
template <class Record>
struct TableDescription {
    const char* name;
    const char* keyColumn;
    std::int64_t Record::*key;
    std::vector<Column<Record>> columns;
    bool keyIsColumn() const { return std::string(keyColumn) != "rowid"; }
};

template <class Record>
const TableDescription<Record>& table(); // specialised in ProjectTables.h

template <class Record>
SqlValue columnValue(const Record& record, const Column<Record>& column) {
    return std::visit(
        [&](auto member) -> SqlValue {
            const auto& value = record.*member;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>)
                return std::int64_t{value ? -1 : 0};
            else if constexpr (std::is_same_v<T, std::optional<std::int64_t>> || std::is_same_v<T, std::optional<double>>) {
                if (!value)
                    return nullptr;
                return *value;
            } else
                return value;
        },
        column.member);
}

template <class Record>
void setColumn(Record& record, const Column<Record>& column, const Statement& row, int index) {
    std::visit(
        [&](auto member) {
            auto& value = record.*member;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>)
                value = row.getBool(index);
            else if constexpr (std::is_same_v<T, std::string>)
                value = row.isNull(index) ? std::string() : row.getText(index);
            else if constexpr (std::is_same_v<T, double>)
                value = row.isNull(index) ? 0.0 : row.getDouble(index);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                value = row.isNull(index) ? 0 : row.getInt(index);
            else if constexpr (std::is_same_v<T, std::optional<double>>)
                value = row.isNull(index) ? std::nullopt : std::optional<double>(row.getDouble(index));
            else
                value = row.isNull(index) ? std::nullopt : std::optional<std::int64_t>(row.getInt(index));
        },
        column.member);
}

// "SELECT key, columns… FROM table " + tail, e.g. tail "WHERE Amb = ? ORDER BY rowid".
template <class Record>
std::vector<Record> selectRecords(Database& db, const std::string& tail = "ORDER BY rowid",
                                  const std::vector<SqlValue>& params = {}) {
    const auto& description = table<Record>();
    std::string sql = "SELECT rowid";
    for (const auto& column : description.columns)
        sql += ", " + quoteIdentifier(column.name);
    sql += " FROM " + quoteIdentifier(description.name) + " " + tail;
    Statement statement = db.prepare(sql);
    statement.bindAll(params);
    std::vector<Record> records;
    while (statement.step()) {
        Record record;
        record.*description.key = statement.getInt(0);
        for (std::size_t i = 0; i < description.columns.size(); ++i)
            setColumn(record, description.columns[i], statement, static_cast<int>(i) + 1);
        records.push_back(std::move(record));
    }
    return records;
}

// Inserts the record. A counter key of 0 is left to the database; any other
// key is kept (an imported project keeps the ids its references use). The
// record's key is set to the new row's.
template <class Record>
void insertRecord(Database& db, Record& record) {
    const auto& description = table<Record>();
    std::string names, marks;
    std::vector<SqlValue> values;
    for (const auto& column : description.columns) {
        if (description.keyIsColumn() && column.name == std::string(description.keyColumn) && record.*description.key == 0)
            continue;
        names += (names.empty() ? "" : ", ") + quoteIdentifier(column.name);
        marks += marks.empty() ? "?" : ", ?";
        values.push_back(columnValue(record, column));
    }
    db.exec("INSERT INTO " + quoteIdentifier(description.name) + " (" + names + ") VALUES (" + marks + ")", values);
    record.*description.key = db.lastInsertId();
}

// Writes every column of the row the record's key names.
template <class Record>
void updateRecord(Database& db, const Record& record) {
    const auto& description = table<Record>();
    std::string assignments;
    std::vector<SqlValue> values;
    for (const auto& column : description.columns) {
        assignments += (assignments.empty() ? "" : ", ") + quoteIdentifier(column.name) + " = ?";
        values.push_back(columnValue(record, column));
    }
    values.emplace_back(record.*description.key);
    db.exec("UPDATE " + quoteIdentifier(description.name) + " SET " + assignments + " WHERE rowid = ?", values);
}

// Updates the row the record's key names; inserts the record when it has no
// key yet or its key names no row.
template <class Record>
void storeRecord(Database& db, Record& record) {
    if (record.*table<Record>().key != 0) {
        updateRecord(db, record);
        if (db.changes() > 0)
            return;
    }
    insertRecord(db, record);
}

template <class Record>
void deleteRecord(Database& db, const Record& record) {
    db.exec("DELETE FROM " + quoteIdentifier(table<Record>().name) + " WHERE rowid = ?",
            {SqlValue(record.*table<Record>().key)});
}

} // namespace lumivara
