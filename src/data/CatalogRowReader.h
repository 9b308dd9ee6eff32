#pragma once
// Reads the columns of catalog rows by name. A required column the result
// lacks is a DatabaseError naming the table and the file; an optional one
// reads as 0 (or false) unless the result has a column of exactly that name.

#include "data/Database.h"

#include <cstddef>
#include <string>

namespace lumivara {

class CatalogRowReader {
public:
    // `table` and `file` only name what is missing in an error.
    CatalogRowReader(Statement& rows, std::string table, std::string file);

    // Text cut to `maxChars` characters; NULL reads as empty.
    std::string text(const char* column, std::size_t maxChars = std::string::npos) const;
    double real(const char* column) const;
    int integer(const char* column) const;
    bool flag(const char* column) const;

    double optionalReal(const char* column) const;
    bool optionalFlag(const char* column) const;

private:
    int required(const char* column) const;
    int exactly(const char* column) const;

    Statement& rows_;
    std::string table_;
    std::string file_;
};

// "<message text>: <table.column> (<file>)" for a column the catalog lacks.
std::string missingColumnText(const std::string& tableDotColumn, const std::string& file);

} // namespace lumivara
