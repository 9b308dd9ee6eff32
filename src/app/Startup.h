#pragma once
// Bringing the program up and down.

#include <stdexcept>
#include <string>

namespace lumivara {

class Database;

// The program cannot run (no program-data database). The text is in English
// and Italian: without the database there is no catalog to look texts up in.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Folders, folder marker, language, edition, program-data database and
// message catalog, current-file descriptor; in that order.
void startUp(const std::string& executablePath);
// Closes the databases and restores the working catalog from the master.
void shutDown();

// The program-data database, open from start-up to shutdown.
Database& programData();

// Copies the master catalog over the working one; message 1506 when the
// master is missing. When both name the same file nothing is copied.
bool restoreWorkingCatalog(const std::string& masterPath, const std::string& workingPath);

} // namespace lumivara
