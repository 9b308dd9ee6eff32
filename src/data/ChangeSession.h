#pragma once
// Records the changes made to the project's own tables ("main", never the
// attached catalog or data) through SQLite's session extension. A changeset
// lists the rows inserted, deleted and updated with their old and new values,
// keyed by each table's primary key; inverted and applied, it takes the rows
// back. A session sees only tables with a declared primary key (TableImages
// covers the others).

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_session;

namespace lumivara {

class Database;

// The bytes of a changeset; empty when nothing changed.
using Changeset = std::string;

class ChangeSession {
public:
    // Records every table of "main", those created later included.
    explicit ChangeSession(Database& db);
    ~ChangeSession();
    ChangeSession(const ChangeSession&) = delete;
    ChangeSession& operator=(const ChangeSession&) = delete;

    // The changes recorded so far; the session starts again empty.
    Changeset take();

private:
    void begin();
    sqlite3* db_;
    sqlite3_session* session_ = nullptr;
};

Changeset invertChangeset(const Changeset& changes);

// Applies the changeset to "main" inside the caller's transaction. A row that
// changed since is set to the changeset's values, one that is gone is passed
// over: derived values recalculated after an undo never block a redo.
void applyChangeset(Database& db, const Changeset& changes);

} // namespace lumivara
