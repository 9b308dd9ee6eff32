// The session API is compiled into the system's SQLite but declared only
// with these two switches.
#define SQLITE_ENABLE_SESSION 1
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include <sqlite3.h>

#include "data/ChangeSession.h"

#include "data/Database.h"

#include <cstdint>

namespace lumivara {

namespace {

// The wrapper keeps its connection handle to itself; the session needs it.
// Every connection opened gets one SQL function, which answers with the
// handle of the connection that runs it.
constexpr const char* kHandleFunction = "lumivara_connection_handle";

void answerHandle(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(reinterpret_cast<std::intptr_t>(
                                      sqlite3_context_db_handle(context))));
}

int addHandleFunction(sqlite3* db, char**, const sqlite3_api_routines*) {
    return sqlite3_create_function_v2(db, kHandleFunction, 0, SQLITE_UTF8, nullptr, answerHandle, nullptr, nullptr,
                                      nullptr);
}

// Before any project opens: the static objects of the core start with the program.
const int kHandleFunctionAdded = sqlite3_auto_extension(reinterpret_cast<void (*)()>(addHandleFunction));

sqlite3* handleOf(Database& db) {
    const auto value = db.scalar(std::string("SELECT ") + kHandleFunction + "()");
    if (kHandleFunctionAdded != SQLITE_OK || !value || !std::holds_alternative<std::int64_t>(*value))
        throw DatabaseError("session: no connection handle");
    return reinterpret_cast<sqlite3*>(static_cast<std::intptr_t>(std::get<std::int64_t>(*value)));
}

void check(int rc, const char* what, sqlite3* db = nullptr) {
    if (rc != SQLITE_OK)
        throw DatabaseError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)), {}, rc);
}

// Holds the buffer SQLite allocated for a changeset.
struct SqliteBuffer {
    void* data = nullptr;
    int size = 0;
    ~SqliteBuffer() { sqlite3_free(data); }
    Changeset bytes() const { return size > 0 ? Changeset(static_cast<const char*>(data), size) : Changeset(); }
};

int resolveConflict(void*, int conflict, sqlite3_changeset_iter*) {
    if (conflict == SQLITE_CHANGESET_DATA || conflict == SQLITE_CHANGESET_CONFLICT)
        return SQLITE_CHANGESET_REPLACE;
    return SQLITE_CHANGESET_OMIT;
}

} // namespace

ChangeSession::ChangeSession(Database& db) : db_(handleOf(db)) { begin(); }

ChangeSession::~ChangeSession() {
    if (session_)
        sqlite3session_delete(session_);
}

void ChangeSession::begin() {
    check(sqlite3session_create(db_, "main", &session_), "session", db_);
    const int rc = sqlite3session_attach(session_, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3session_delete(session_);
        session_ = nullptr;
        check(rc, "session", db_);
    }
}

Changeset ChangeSession::take() {
    SqliteBuffer buffer;
    if (!sqlite3session_isempty(session_))
        check(sqlite3session_changeset(session_, &buffer.size, &buffer.data), "changeset", db_);
    sqlite3session_delete(session_);
    session_ = nullptr;
    begin();
    return buffer.bytes();
}

Changeset invertChangeset(const Changeset& changes) {
    SqliteBuffer buffer;
    if (!changes.empty())
        check(sqlite3changeset_invert(static_cast<int>(changes.size()), const_cast<char*>(changes.data()),
                                      &buffer.size, &buffer.data),
              "changeset");
    return buffer.bytes();
}

void applyChangeset(Database& db, const Changeset& changes) {
    if (changes.empty())
        return;
    sqlite3* handle = handleOf(db);
    check(sqlite3changeset_apply(handle, static_cast<int>(changes.size()), const_cast<char*>(changes.data()), nullptr,
                                 resolveConflict, nullptr),
          "changeset", handle);
}

} // namespace lumivara
