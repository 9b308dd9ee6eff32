#include "data/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <strings.h>

namespace lumivara {

DatabaseError::DatabaseError(const std::string& message, std::string sql, int code)
    : std::runtime_error(sql.empty() ? message : message + "\n" + sql), reason_(message), sql_(std::move(sql)),
      code_(code) {}

bool DatabaseError::isNotADatabase() const { return (code_ & 0xff) == SQLITE_NOTADB; }

bool DatabaseError::isBusy() const { return (code_ & 0xff) == SQLITE_BUSY || (code_ & 0xff) == SQLITE_LOCKED; }

bool DatabaseError::isReadOnly() const { return (code_ & 0xff) == SQLITE_READONLY; }

bool DatabaseError::isCorrupt() const { return (code_ & 0xff) == SQLITE_CORRUPT; }

// ---------------------------------------------------------------- Statement

Statement::Statement(sqlite3* db, const std::string& sql) : db_(db), sql_(sql) {
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, &tail);
    if (rc != SQLITE_OK) {
        std::string message = sqlite3_errmsg(db);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DatabaseError(message, sql, sqlite3_extended_errcode(db));
    }
    if (!stmt_)
        throw DatabaseError("empty statement", sql);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), sql_(std::move(other.sql_)) {
    other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = other.stmt_;
        sql_ = std::move(other.sql_);
        other.stmt_ = nullptr;
    }
    return *this;
}

void Statement::check(int rc) const {
    if (rc != SQLITE_OK)
        throw DatabaseError(sqlite3_errmsg(db_), sql_, rc);
}

Statement& Statement::bind(int index, const SqlValue& value) {
    std::visit([&](const auto& v) { bind(index, v); }, value);
    return *this;
}

Statement& Statement::bind(int index, std::nullptr_t) {
    check(sqlite3_bind_null(stmt_, index));
    return *this;
}

Statement& Statement::bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }

Statement& Statement::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(stmt_, index, value));
    return *this;
}

Statement& Statement::bind(int index, double value) {
    check(sqlite3_bind_double(stmt_, index, value));
    return *this;
}

Statement& Statement::bind(int index, bool value) { return bind(index, static_cast<std::int64_t>(value ? -1 : 0)); }

Statement& Statement::bind(int index, const std::string& value) {
    check(sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bind(int index, const char* value) { return bind(index, std::string(value)); }

Statement& Statement::bindBlob(int index, std::string_view bytes) {
    check(sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bindAll(const std::vector<SqlValue>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        bind(static_cast<int>(i + 1), values[i]);
    return *this;
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw DatabaseError(sqlite3_errmsg(db_), sql_, sqlite3_extended_errcode(db_));
}

void Statement::run() {
    while (step()) {
    }
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }

std::string Statement::columnName(int column) const {
    const char* name = sqlite3_column_name(stmt_, column);
    return name ? name : "";
}

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

std::int64_t Statement::getInt(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::getDouble(int column) const { return sqlite3_column_double(stmt_, column); }

std::string Statement::getBlob(int column) const {
    const void* bytes = sqlite3_column_blob(stmt_, column);
    if (!bytes)
        return {};
    return std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::string Statement::getText(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (!text)
        return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

bool Statement::getBool(int column) const { return getInt(column) != 0; }

SqlValue Statement::getValue(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return getInt(column);
    case SQLITE_FLOAT:
        return getDouble(column);
    case SQLITE_NULL:
        return nullptr;
    default:
        return getText(column);
    }
}

int Statement::columnIndex(const std::string& name) const {
    for (int i = 0; i < columnCount(); ++i)
        if (strcasecmp(columnName(i).c_str(), name.c_str()) == 0)
            return i;
    return -1;
}

// ----------------------------------------------------------------- Database

namespace {

std::atomic<void (*)()> lockWaitObserver{nullptr};

// The busy handler: waits in growing steps up to kLockWaitMilliseconds and
// lets the front end show that the command waits (the window's wait cursor).
int waitForLock(void*, int attempt) {
    static constexpr int steps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    constexpr int stepCount = sizeof steps / sizeof steps[0];
    int waited = 0;
    for (int i = 0; i < attempt; ++i)
        waited += steps[i < stepCount ? i : stepCount - 1];
    if (waited >= kLockWaitMilliseconds)
        return 0;
    if (auto observer = lockWaitObserver.load(); attempt == 0 && observer)
        observer();
    const int step = steps[attempt < stepCount ? attempt : stepCount - 1];
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(step, kLockWaitMilliseconds - waited)));
    return 1;
}

// The file as a URI that opens it read-only: the mode applies to it alone,
// while ATTACH keeps the read-write flags of the connection.
std::string readOnlyUri(const std::string& path) {
    std::string uri = "file://";
    for (char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* const hex = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += {'%', hex[byte >> 4], hex[byte & 15]};
        } else {
            uri += c;
        }
    }
    return uri + "?mode=ro";
}

} // namespace

void setLockWaitObserver(void (*observer)()) { lockWaitObserver.store(observer); }

Database::Database(const std::string& path, OpenMode mode) : path_(path) {
    int flags = SQLITE_OPEN_FULLMUTEX;
    std::string target = path;
    switch (mode) {
    case OpenMode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case OpenMode::ReadOnlyFile:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI;
        target = readOnlyUri(path);
        break;
    case OpenMode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case OpenMode::Create:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    int rc = sqlite3_open_v2(target.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "cannot open database";
        const int code = db_ ? sqlite3_extended_errcode(db_) : rc;
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(message + ": " + path, {}, code);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_handler(db_, waitForLock, nullptr);
    // A file that is not a database opens fine and fails on first read: read now.
    try {
        exec("PRAGMA foreign_keys = OFF");
        scalar("SELECT count(*) FROM sqlite_master");
    } catch (const DatabaseError& e) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(std::string(e.what()) + ": " + path, {}, e.code());
    }
}

Database::~Database() { close(); }

Database::Database(Database&& other) noexcept
    : db_(other.db_), path_(std::move(other.path_)), openTransactions_(other.openTransactions_) {
    other.db_ = nullptr;
    other.openTransactions_ = 0;
}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        db_ = other.db_;
        path_ = std::move(other.path_);
        openTransactions_ = other.openTransactions_;
        other.db_ = nullptr;
        other.openTransactions_ = 0;
    }
    return *this;
}

void Database::close() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void Database::exec(const std::string& sql) {
    if (!db_)
        throw DatabaseError("database not open", sql);
    char* error = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw DatabaseError(message, sql, sqlite3_extended_errcode(db_));
    }
}

void Database::exec(const std::string& sql, const std::vector<SqlValue>& params) {
    prepare(sql).bindAll(params).run();
}

Statement Database::prepare(const std::string& sql) {
    if (!db_)
        throw DatabaseError("database not open", sql);
    return Statement(db_, sql);
}

std::optional<SqlValue> Database::scalar(const std::string& sql, const std::vector<SqlValue>& params) {
    Statement st = prepare(sql);
    st.bindAll(params);
    if (!st.step())
        return std::nullopt;
    return st.getValue(0);
}

void Database::attach(const std::string& path, const std::string& alias) {
    // ATTACH would create a missing file; refuse instead.
    {
        Database probe(path, OpenMode::ReadOnly);
    }
    exec("ATTACH DATABASE ? AS " + quoteIdentifier(alias), {path});
}

void Database::detach(const std::string& alias) { exec("DETACH DATABASE " + quoteIdentifier(alias)); }

bool Database::isAttached(const std::string& alias) {
    Statement st = prepare("PRAGMA database_list");
    while (st.step())
        if (strcasecmp(st.getText(1).c_str(), alias.c_str()) == 0)
            return true;
    return false;
}

bool Database::replaceContentWith(Database& source) {
    sqlite3_backup* backup = sqlite3_backup_init(db_, "main", source.db_, "main");
    if (!backup)
        throw DatabaseError(std::string(sqlite3_errmsg(db_)) + ": " + path_);
    // One step copies every page; the busy timeout of the connection waits
    // for a lock another connection holds.
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc == SQLITE_DONE)
        return true;
    if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED)
        return false;
    throw DatabaseError(std::string(sqlite3_errstr(rc)) + ": " + path_);
}

std::int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int Database::changes() const { return sqlite3_changes(db_); }

bool Database::tableExists(const std::string& name, const std::string& schema) {
    auto v = scalar("SELECT count(*) FROM " + quoteIdentifier(schema) +
                        ".sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE",
                    {name});
    return v && std::get<std::int64_t>(*v) > 0;
}

std::vector<std::string> Database::columnNames(const std::string& table, const std::string& schema) {
    std::vector<std::string> names;
    Statement st = prepare("PRAGMA " + quoteIdentifier(schema) + ".table_info(" + quoteIdentifier(table) + ")");
    while (st.step())
        names.push_back(st.getText(1));
    return names;
}

bool Database::columnExists(const std::string& table, const std::string& column, const std::string& schema) {
    for (const auto& name : columnNames(table, schema))
        if (strcasecmp(name.c_str(), column.c_str()) == 0)
            return true;
    return false;
}

bool Database::inTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

bool Database::isReadOnly(const std::string& schema) const {
    return db_ && sqlite3_db_readonly(db_, schema.c_str()) == 1;
}

// A delete of no row is a write: it takes the file's write lock (waiting for
// it from outside any read, so through the busy handler) and changes no page.
std::vector<Statement> Database::writeLockClaims(std::initializer_list<const char*> schemas) {
    std::vector<Statement> claims;
    for (const char* schema : schemas) {
        if (isReadOnly(schema))
            continue; // its first write reports it
        const auto table = scalar("SELECT name FROM " + quoteIdentifier(schema) +
                                  ".sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!' "
                                  "ORDER BY rowid LIMIT 1");
        if (table && std::holds_alternative<std::string>(*table))
            claims.push_back(prepare("DELETE FROM " + quoteIdentifier(schema) + "." +
                                     quoteIdentifier(std::get<std::string>(*table)) + " WHERE 0"));
    }
    return claims;
}

// -------------------------------------------------------------- Transaction

// A savepoint outside any transaction begins a deferred one, and releasing
// the outermost commits it.
Transaction::Transaction(Database& db) : Transaction(db, {}) {}

Transaction::Transaction(Database& db, std::initializer_list<const char*> writtenSchemas)
    : db_(db), savepoint_("lumivara_change_" + std::to_string(db.openTransactions_)) {
    std::vector<Statement> claims;
    if (!db_.inTransaction())
        claims = db_.writeLockClaims(writtenSchemas);
    db_.exec("SAVEPOINT " + savepoint_);
    ++db_.openTransactions_;
    try {
        for (Statement& claim : claims)
            claim.run();
    } catch (...) {
        --db_.openTransactions_;
        db_.exec("ROLLBACK");
        throw;
    }
}

Transaction::~Transaction() {
    if (!done_) {
        --db_.openTransactions_;
        // The outermost ends with a plain rollback: going back to its
        // savepoint and releasing it would commit, and rewrite the file's
        // header, although nothing changed. SQLite may already have rolled
        // the whole transaction back (a full disk, an I/O error): then there
        // is nothing left to go back to.
        try {
            if (db_.openTransactions_ == 0) {
                db_.exec("ROLLBACK");
            } else {
                db_.exec("ROLLBACK TO " + savepoint_);
                db_.exec("RELEASE " + savepoint_);
            }
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    db_.exec("RELEASE " + savepoint_);
    --db_.openTransactions_;
    done_ = true;
}

std::string quoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace lumivara
