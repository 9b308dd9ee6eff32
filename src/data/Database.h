#pragma once
// The one wrapper around SQLite's C API. Nothing else includes sqlite3.h.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lumivara {

// A failed database operation; carries the statement that failed so the
// user sees what went wrong, and SQLite's extended result code (0 when the
// failure is our own) so callers can tell a damaged or locked file from a
// foreign one.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, std::string sql = {}, int code = 0);
    const std::string& sql() const { return sql_; }
    int code() const { return code_; }
    // The file is no SQLite database at all (rather than locked, damaged, unreadable).
    bool isNotADatabase() const;
    // Another connection holds a lock this one needs.
    bool isBusy() const;
    // A write to a file opened read-only (or that the system lets no one write).
    bool isReadOnly() const;
    // The file's content is damaged.
    bool isCorrupt() const;
    // What went wrong, without the statement.
    const std::string& reason() const { return reason_; }

private:
    std::string reason_, sql_;
    int code_ = 0;
};

using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const std::string& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are 1-based, as in SQLite.
    Statement& bind(int index, const SqlValue& value);
    Statement& bind(int index, std::nullptr_t);
    Statement& bind(int index, int value);
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, double value);
    Statement& bind(int index, bool value); // stored as -1/0 like Jet's YESNO
    Statement& bind(int index, const std::string& value);
    Statement& bind(int index, const char* value);
    Statement& bindAll(const std::vector<SqlValue>& values);
    Statement& bindBlob(int index, std::string_view bytes);

    // Advances to the next row; false when the statement is done.
    bool step();
    // Runs to completion (for statements that return no rows).
    void run();
    void reset();

    int columnCount() const;
    std::string columnName(int column) const;
    bool isNull(int column) const;
    std::int64_t getInt(int column) const;
    double getDouble(int column) const;
    std::string getBlob(int column) const; // the bytes as stored
    std::string getText(int column) const;
    bool getBool(int column) const; // YESNO: anything non-zero is true
    SqlValue getValue(int column) const;
    // Column index by name (case-insensitive); -1 when absent.
    int columnIndex(const std::string& name) const;

    const std::string& sql() const { return sql_; }

private:
    void check(int rc) const;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
};

class Database {
public:
    // ReadOnlyFile: the file itself read-only, the files attached to it
    // read-write (ReadOnly makes the attached files read-only too).
    enum class OpenMode { ReadOnly, ReadOnlyFile, ReadWrite, Create };

    Database() = default;
    // Opening never creates a file unless asked to: a mistyped path must not
    // leave an empty database behind.
    explicit Database(const std::string& path, OpenMode mode = OpenMode::ReadWrite);
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool isOpen() const { return db_ != nullptr; }
    void close();
    const std::string& path() const { return path_; }

    // Runs one or more statements without parameters.
    void exec(const std::string& sql);
    // Runs one statement with bound parameters.
    void exec(const std::string& sql, const std::vector<SqlValue>& params);
    Statement prepare(const std::string& sql);

    // The first column of the first row, or nothing when there is no row.
    std::optional<SqlValue> scalar(const std::string& sql, const std::vector<SqlValue>& params = {});

    void attach(const std::string& path, const std::string& alias);
    void detach(const std::string& alias);
    bool isAttached(const std::string& alias);

    // Replaces the whole content of this database with the source's through
    // SQLite's online backup: page by page under both files' own locking, so
    // another connection to this file, in this process or another, sees the
    // old content or the new one, never a mix, and no file is renamed under
    // it. False when another connection kept the file locked (nothing
    // changed then).
    bool replaceContentWith(Database& source);

    std::int64_t lastInsertId() const;
    int changes() const;

    // Case-insensitive lookups in one schema ("main", or an attached alias).
    bool tableExists(const std::string& name, const std::string& schema = "main");
    std::vector<std::string> columnNames(const std::string& table, const std::string& schema = "main");
    bool columnExists(const std::string& table, const std::string& column, const std::string& schema = "main");

    bool inTransaction() const;
    // Whether the schema ("main" or an attached alias) was opened read-only.
    bool isReadOnly(const std::string& schema = "main") const;

private:
    friend class Transaction;
    // Statements that take the write lock of each schema without changing
    // anything; prepared before the transaction reads anything.
    std::vector<Statement> writeLockClaims(std::initializer_list<const char*> schemas);
    sqlite3* db_ = nullptr;
    std::string path_;
    int openTransactions_ = 0;
};

// Commits on commit(); rolls back when destroyed without it, so an exception
// anywhere in a multi-statement change leaves the file as it was.
// Transactions nest: an inner one is a savepoint of the outer, so a command
// can make all its steps one change while each step stays whole on its own.
// They start deferred: only the databases a transaction writes are locked
// and journalled, so a change of the project alone never needs a journal
// spanning the attached catalog (which SQLite would put beside the project).
//
// A deferred transaction takes a file's write lock at its first write, after
// it has read: when another connection writes the file meanwhile, SQLite
// gives up at once (waiting could deadlock) instead of waiting for the lock.
// A command that reads and then writes a file another program may be
// writing too names that file's schema: its transaction takes the write lock
// first, waiting for it (the busy timeout), and then reads.
class Transaction {
public:
    explicit Transaction(Database& db);
    // Outermost, it starts as a write of the named schemas ("main", an
    // attached alias) that the connection may write; nested, as a savepoint.
    Transaction(Database& db, std::initializer_list<const char*> writtenSchemas);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    std::string savepoint_;
    bool done_ = false;
};

// How long a connection waits for a lock another connection holds before the
// statement fails as busy.
inline constexpr int kLockWaitMilliseconds = 8000;

// Called, on the thread of the waiting statement, when a connection starts
// waiting for such a lock (the window shows its wait cursor).
void setLockWaitObserver(void (*observer)());

// Quotes an SQL identifier ("name" with inner quotes doubled). Identifiers are
// never user input, but table names do come from data in a few places.
std::string quoteIdentifier(const std::string& name);

} // namespace lumivara
