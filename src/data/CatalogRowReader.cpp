/*
 * Reads values by column name from the current row of a prepared statement, converting and cutting
 * them as asked. A required column that the result lacks throws a DatabaseError with the table,
 * the file and the statement's SQL. An optional column is found only by its exact name and
 * otherwise reads as 0 or false.
 */
#include "data/CatalogRowReader.h"

#include "app/Messages.h"
#include "app/TextOps.h"

#include <cmath>

namespace lumivara {

CatalogRowReader::CatalogRowReader(Statement& rows, std::string table, std::string file)
    : rows_(rows), table_(std::move(table)), file_(std::move(file)) {}

// The error carries both the missing-column text and the SQL of the statement.
int CatalogRowReader::required(const char* column) const {
    int index = rows_.columnIndex(column);
    if (index < 0)
        throw DatabaseError(missingColumnText(table_ + "." + column, file_), rows_.sql());
    return index;
}

// Case-sensitive match against the result's column names; gives -1 when none matches.
int CatalogRowReader::exactly(const char* column) const {
    for (int i = 0; i < rows_.columnCount(); ++i)
        if (rows_.columnName(i) == column)
            return i;
    return -1;
}

std::string CatalogRowReader::text(const char* column, std::size_t maxChars) const {
    std::string value = rows_.getText(required(column));
    // npos leaves the text uncut; otherwise utf8Left keeps at most maxChars characters.
    return maxChars == std::string::npos ? value : utf8Left(value, maxChars);
}

double CatalogRowReader::real(const char* column) const { return rows_.getDouble(required(column)); }

// lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int CatalogRowReader::integer(const char* column) const {
    // Whole-number columns may hold reals in a foreign catalog: round as the
    // integer fields of the old data model did.
    return static_cast<int>(std::lround(rows_.getDouble(required(column))));
}

bool CatalogRowReader::flag(const char* column) const { return rows_.getBool(required(column)); }

double CatalogRowReader::optionalReal(const char* column) const {
    int index = exactly(column);
    return index < 0 ? 0.0 : rows_.getDouble(index);
}

bool CatalogRowReader::optionalFlag(const char* column) const {
    int index = exactly(column);
    // An absent column reads as false.
    return index >= 0 && rows_.getBool(index);
}

std::string missingColumnText(const std::string& tableDotColumn, const std::string& file) {
    return msg(80004_msg) + ": " + tableDotColumn + " (" + file + ")";
}

} // namespace lumivara
