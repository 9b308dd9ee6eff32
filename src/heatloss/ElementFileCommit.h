#pragma once
// The element file changes together with the project, in the project's own
// transaction. A file cannot take part in an SQLite commit, so the commit
// point is the project's: the new file is first written complete beside the
// old one (".pending", flushed), the project records its fingerprint in the
// same transaction as the rooms, and only after the commit is the file put in
// place. Whoever reads the element file settles first what a crash left:
// a pending file the project committed to is put in place, one it never
// committed to is removed. So the rooms and the element file never disagree,
// whenever the process dies.

#include <string>

namespace lumivara {

class Database;

// The name the new file waits under until its project commits.
std::string pendingElementFile(const std::string& companion);

// Inside the project's open transaction: writes `content` as the pending file
// and records its fingerprint. False when the file could not be written.
bool prepareElementFile(Database& project, const std::string& companion, const std::string& content);

// The fingerprint of the element file the project last committed to (empty when none).
std::string committedElementFingerprint(Database& project);

// After the commit: the pending file takes the companion's name. False when
// the rename failed (the next reading settles it).
bool publishElementFile(const std::string& companion);

// Before reading: finishes a committed change a crash interrupted, or drops
// a pending file whose change never committed.
void settleElementFile(Database& project, const std::string& companion);
// The same for a project not open yet; it is opened only when a pending file is there.
void settleElementFileOf(const std::string& projectPath, const std::string& companion);

} // namespace lumivara
