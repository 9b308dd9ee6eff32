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
// message catalog, current-file descriptor and the designer's lists; in that
// order.
void startUp(const std::string& executablePath);
// Closes the project (and with it the attached catalog), then the program
// data, and restores the working catalog from the master.
void shutDown();

// The program-data database, open from start-up to shutdown.
Database& programData();

// Whether the designer's lists are copies of the shipped files, which can be
// reset to them (false when a copy could not be made).
bool designerListsAreCopies();
// The designer's lists become the shipped ones again. DatabaseError when a
// copy cannot be written.
void resetDesignerListsToShipped();

} // namespace lumivara
