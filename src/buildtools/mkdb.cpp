// Builds a SQLite database from text at build time:
//   lumivara-mkdb OUTPUT.db FILE...
// ".sql" files run in the order given; then each ".csv" file fills the table
// named after it (first row: column names; RFC 4180 quoting; an empty
// unquoted field is NULL). The output is written whole or not at all.

#include "data/Database.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace lumivara;

namespace {

// Bytes are read unchanged; line endings are left for parseCsv.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

using CsvRow = std::vector<SqlValue>;

// A small state machine over the bytes. inQuotes is set while inside a quoted field. quoted is set
// once the field has had a quote, so "" stays an empty string and not NULL. any is set once the
// current line has a byte, so a last line without a newline is kept.
std::vector<CsvRow> parseCsv(const std::string& text, const std::string& path) {
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string field;
    bool quoted = false, inQuotes = false, any = false;
    auto endField = [&] {
        if (!quoted && field.empty())
            row.emplace_back(nullptr);
        else
            row.emplace_back(field);
        field.clear();
        quoted = false;
    };
    std::size_t i = 0;
    // A UTF-8 byte order mark at the start is skipped, so it does not become part of the first
    // column name.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        i = 3;
    for (; i < text.size(); ++i) {
        char c = text[i];
        any = true;
        if (inQuotes) {
            if (c == '"') {
                // A doubled quote inside quotes is one literal quote: "a""b" gives a"b.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
        } else if (c == '"') {
            // A quote in the middle of an unquoted field also starts quoting; text after the
            // closing quote joins the same field.
            inQuotes = quoted = true;
        } else if (c == ',') {
            endField();
        } else if (c == '\n' || c == '\r') {
            // CRLF counts as one line end, and a lone CR ends a line too; newlines inside quotes
            // were kept by the branch above.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endField();
            rows.push_back(std::move(row));
            row.clear();
            any = false;
        } else {
            field += c;
        }
    }
    if (inQuotes)
        throw std::runtime_error(path + ": unterminated quoted field");
    // Keeps a last row with no newline after it; text ending in a newline adds no empty row, since
    // any was reset there.
    if (any) {
        endField();
        rows.push_back(std::move(row));
    }
    return rows;
}

void importCsv(Database& db, const std::string& path) {
    // Example: data/Valves.csv fills the table Valves, which is not created here and must come
    // from a .sql file.
    const std::string table = fs::path(path).stem().string();
    auto rows = parseCsv(readAll(path), path);
    // An empty file adds nothing and is not an error.
    if (rows.empty())
        return;
    const CsvRow& header = rows.front();
    std::string columns, marks;
    for (std::size_t c = 0; c < header.size(); ++c) {
        // An empty unquoted header cell parses as NULL and is refused; a quoted "" passes as an
        // empty name.
        if (!std::holds_alternative<std::string>(header[c]))
            throw std::runtime_error(path + ": empty column name");
        columns += (c ? "," : "") + quoteIdentifier(std::get<std::string>(header[c]));
        marks += c ? ",?" : "?";
    }
    Statement insert = db.prepare("INSERT INTO " + quoteIdentifier(table) + " (" + columns + ") VALUES (" + marks + ")");
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // A blank line parses as a single NULL field. With a one-column header, a row whose only
        // field is empty is skipped the same way.
        if (rows[r].size() == 1 && std::holds_alternative<std::nullptr_t>(rows[r][0]))
            continue; // blank line
        // r + 1 counts rows with the header as 1; a quoted field holding newlines makes it differ
        // from the file's own line number.
        if (rows[r].size() != header.size())
            throw std::runtime_error(path + ": line " + std::to_string(r + 1) + " has " +
                                     std::to_string(rows[r].size()) + " fields, expected " +
                                     std::to_string(header.size()));
        // Reset before each rebinding so the same prepared statement can run again.
        insert.reset();
        insert.bindAll(rows[r]);
        try {
            insert.run();
        } catch (const DatabaseError& e) {
            throw std::runtime_error(path + ": line " + std::to_string(r + 1) + ": " + e.what());
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // Only the output is required; with no input files an empty database is built.
    if (argc < 2) {
        std::cerr << "usage: lumivara-mkdb OUTPUT.db FILE...\n";
        return 2;
    }
    const std::string output = argv[1];
    // Everything is built in a side file, and only a complete build is renamed to OUTPUT.
    const std::string temporary = output + ".building";
    std::error_code ec;
    // A leftover from an earlier failed run is removed, so the build starts from an empty file.
    fs::remove(temporary, ec);
    try {
        {
            Database db(temporary, Database::OpenMode::Create);
            Transaction transaction(db);
            // Every .sql file runs before any .csv file, whatever the order given, so tables exist
            // before they are filled; other extensions are ignored.
            for (int i = 2; i < argc; ++i)
                if (fs::path(argv[i]).extension() == ".sql")
                    db.exec(readAll(argv[i]));
            for (int i = 2; i < argc; ++i)
                if (fs::path(argv[i]).extension() == ".csv")
                    importCsv(db, argv[i]);
            transaction.commit();
        }
        // Replaces an existing OUTPUT in one step.
        fs::rename(temporary, output);
    } catch (const std::exception& e) {
        // The error code is ignored here. The message names OUTPUT, and the exit status 1 sets a
        // failed build apart from the usage error's 2.
        fs::remove(temporary, ec);
        std::cerr << "lumivara-mkdb: " << output << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
