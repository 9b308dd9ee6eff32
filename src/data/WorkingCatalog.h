#pragma once
// The working catalog: the copy of the edition's master catalog that open
// projects attach and the catalog upgrade changes. Several running instances
// of the program (windows and the command-line tool) may share one; each
// holds a shared lock on a file beside it for as long as it runs (the system
// drops the lock when the process ends, however it ends).

#include <string>

namespace lumivara {

// Makes sure the working catalog exists, copying the master there at first
// use, and counts this process among its users. An existing working catalog
// is never replaced here (another instance may have it open). False, after
// message 1506, when it is missing and so is the master. A master that fails
// its check (MasterCatalogCheck.h) stops the command: DatabaseError naming
// the master and what is wrong with it.
bool provideWorkingCatalog(const std::string& masterPath, const std::string& workingPath);

enum class CatalogRestore {
    Restored,
    InUse,         // another instance uses it: the last one to end restores it
    SameFile,      // the master is the working catalog
    MasterMissing, // message 1506 shown
    MasterDamaged, // the working catalog stays as it is
    Failed,
};

// The shutdown restore: copies the master over the working catalog unless
// another instance uses it or the master fails its check. The copy goes through SQLite's backup under the
// file's own locking; a working file that is no database is replaced whole.
CatalogRestore restoreWorkingCatalog(const std::string& masterPath, const std::string& workingPath);

} // namespace lumivara
