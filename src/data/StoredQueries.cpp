/*
 * Runs named stored queries kept in the catalog's AQVYQuery table. Each name has one or more
 * statements, ordered by Passo, and each statement has a comma-separated list of parameter names.
 * storedStatements reads all of a query's statements and resolves every parameter from the
 * caller's name/value pairs before anything executes, so an unknown name or a missing parameter
 * fails without side effects. runStatements runs every statement but the last for its effect and
 * returns the last one's rows, inside a transaction of its own unless the caller already holds
 * one. runStoredQuery and executeStoredQuery share this path; executeStoredQuery drops the rows.
 */
#include "data/CatalogAccess.h"

#include "app/Messages.h"
#include "app/TextOps.h"

#include <optional>

namespace lumivara {

// Returns the index of the first column whose name matches without regard to case, or -1 when none
// does.
int QueryResult::column(const std::string& name) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (equalsIgnoreCase(columns[i], name))
            return static_cast<int>(i);
    return -1;
}

namespace {

using Parameters = std::vector<std::pair<std::string, SqlValue>>;

struct StoredStatement {
    std::string text;
    std::vector<SqlValue> values; // bound to ?1, ?2, ... in the declared order
};

std::vector<std::string> parameterNames(const std::string& declared) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The `<=` lets the text after the last comma be read too. For example, "A, B" gives "A" and
    // then " B" trimmed to "B". Empty pieces such as those in "A,,B" or an empty list are skipped.
    while (start <= declared.size()) {
        std::size_t comma = declared.find(',', start);
        if (comma == std::string::npos)
            comma = declared.size();
        std::string name = trimSpaces(declared.substr(start, comma - start));
        if (!name.empty())
            names.push_back(name);
        start = comma + 1;
    }
    return names;
}

// The first given pair whose name matches the parameter, ignoring case, supplies the value. A
// parameter with no matching pair throws message 80007 naming the query and the parameter.
const SqlValue& parameterValue(const Parameters& given, const std::string& queryName, const std::string& parameter) {
    for (const auto& [name, value] : given)
        if (equalsIgnoreCase(name, parameter))
            return value;
    throw DatabaseError(msg(80007_msg) + ": " + queryName + " (" + parameter + ")");
}

// The statements of a stored query with their parameter values, checked
// before anything runs.
std::vector<StoredStatement> storedStatements(Database& project, const std::string& name, const Parameters& given) {
    std::vector<StoredStatement> statements;
    Statement rows = project.prepare("SELECT Testo, Parametri FROM catalog.AQVYQuery WHERE Nome = ? ORDER BY Passo");
    rows.bind(1, name);
    while (rows.step()) {
        StoredStatement statement{rows.getText(0), {}};
        for (const auto& parameter : parameterNames(rows.getText(1)))
            statement.values.push_back(parameterValue(given, name, parameter));
        statements.push_back(std::move(statement));
    }
    // A name with no rows in AQVYQuery throws message 80005. This also guarantees at least one
    // statement for runStatements.
    if (statements.empty())
        throw DatabaseError(msg(80005_msg) + ": " + name);
    return statements;
}

// The values are bound in the order the parameters were declared for this step.
Statement prepareStored(Database& project, const StoredStatement& stored) {
    Statement statement = project.prepare(stored.text);
    statement.bindAll(stored.values);
    return statement;
}

// The column names are read once before stepping. Each step then copies every column's value into
// a new row.
QueryResult rowsOf(Statement& statement) {
    QueryResult result;
    for (int c = 0; c < statement.columnCount(); ++c)
        result.columns.push_back(statement.columnName(c));
    while (statement.step()) {
        std::vector<SqlValue> row;
        for (int c = 0; c < statement.columnCount(); ++c)
            row.push_back(statement.getValue(c));
        result.rows.push_back(std::move(row));
    }
    return result;
}

// Runs the statements of one stored query and returns the rows of the last
// one. Inside a transaction of the caller that transaction covers it;
// otherwise it is all or nothing on its own.
QueryResult runStatements(Database& project, const std::string& name, const Parameters& given) {
    // All statements and values are resolved before a transaction opens, so a lookup error leaves
    // the database untouched.
    auto statements = storedStatements(project, name, given);
    std::optional<Transaction> transaction;
    if (!project.inTransaction())
        transaction.emplace(project);
    QueryResult result;
    try {
        // Writing `i + 1 < size` avoids an unsigned wrap. With one statement this loop runs zero
        // times and only that statement's rows are collected.
        for (std::size_t i = 0; i + 1 < statements.size(); ++i)
            prepareStored(project, statements[i]).run();
        Statement last = prepareStored(project, statements.back());
        result = rowsOf(last);
    } catch (const DatabaseError& error) {
        throw DatabaseError(msg(80006_msg) + ": " + name + ": " + error.reason(), error.sql(), error.code());
    }
    if (transaction)
        transaction->commit();
    return result;
}

} // namespace

QueryResult runStoredQuery(Database& project, const std::string& name, const Parameters& params) {
    return runStatements(project, name, params);
}

// Same path as runStoredQuery; the last statement's rows are read and discarded.
void executeStoredQuery(Database& project, const std::string& name, const Parameters& params) {
    runStatements(project, name, params);
}

} // namespace lumivara
