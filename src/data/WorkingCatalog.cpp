#include "data/WorkingCatalog.h"

#include "app/FileOps.h"
#include "app/UserInterface.h"
#include "app/Messages.h"
#include "data/Database.h"
#include "data/MasterCatalogCheck.h"

#include <filesystem>
#include <map>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumivara {

namespace {

std::string lockFileOf(const std::string& workingPath) { return workingPath + ".lock"; }

// This process's descriptors of the lock files, by working catalog; kept
// open (and so locked) until the process ends.
std::map<std::string, int>& heldLocks() {
    static std::map<std::string, int> locks;
    return locks;
}

void holdSharedLock(const std::string& workingPath) {
    auto& locks = heldLocks();
    if (locks.contains(workingPath))
        return;
    const int fd = ::open(lockFileOf(workingPath).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Without a lock file (an odd file system) the restore still goes
    // through SQLite's locking.
    if (fd >= 0 && ::flock(fd, LOCK_SH) == 0)
        locks[workingPath] = fd;
    else if (fd >= 0)
        ::close(fd);
}

// The working catalog's lock held exclusively, for as long as this lives,
// when no other instance holds it; a process starting meanwhile waits for
// the restore to end before it attaches the catalog.
class SoleUse {
public:
    explicit SoleUse(const std::string& workingPath) {
        auto held = heldLocks().find(workingPath);
        ownLock_ = held != heldLocks().end();
        fd_ = ownLock_ ? held->second : ::open(lockFileOf(workingPath).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // Without a lock file (an odd file system) SQLite's locking remains.
        granted_ = fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~SoleUse() {
        if (fd_ < 0)
            return;
        if (ownLock_)
            ::flock(fd_, LOCK_SH);
        else
            ::close(fd_);
    }
    SoleUse(const SoleUse&) = delete;
    SoleUse& operator=(const SoleUse&) = delete;
    bool granted() const { return granted_; }

private:
    int fd_ = -1;
    bool ownLock_ = false;
    bool granted_ = false;
};

// A new file appears whole or not at all, and never over an existing one.
bool createFromMaster(const std::string& masterPath, const std::string& workingPath) {
    const std::string temporary = workingPath + ".new" + std::to_string(::getpid());
    if (!copyFile(masterPath, temporary))
        return false;
    std::error_code ec;
    fs::create_hard_link(temporary, workingPath, ec);
    if (ec && ec != std::errc::file_exists && !fileExists(workingPath))
        fs::rename(temporary, workingPath, ec); // a file system without hard links
    fs::remove(temporary, ec);
    return fileExists(workingPath);
}

std::string damagedMasterText(const std::string& masterPath, const std::string& problem) {
    return msg(99202_msg) + ": " + masterPath + " (" + problem + ")";
}

} // namespace

bool provideWorkingCatalog(const std::string& masterPath, const std::string& workingPath) {
    // Where the master is itself the working catalog nothing is copied.
    const bool separate = !sameFile(masterPath, workingPath);
    if (separate && fileExists(masterPath))
        if (auto problem = masterCatalogProblem(masterPath))
            throw DatabaseError(damagedMasterText(masterPath, *problem));
    if (fileExists(workingPath)) {
        if (separate)
            holdSharedLock(workingPath);
        return true;
    }
    holdSharedLock(workingPath);
    if (!fileExists(masterPath)) {
        showMessage(1506_msg);
        return false;
    }
    return createFromMaster(masterPath, workingPath);
}

CatalogRestore restoreWorkingCatalog(const std::string& masterPath, const std::string& workingPath) {
    if (!fileExists(masterPath)) {
        showMessage(1506_msg);
        return CatalogRestore::MasterMissing;
    }
    // Copying a file over itself would destroy it.
    if (sameFile(masterPath, workingPath))
        return CatalogRestore::SameFile;
    // The opening of a project has already said what is wrong with it.
    if (masterCatalogProblem(masterPath))
        return CatalogRestore::MasterDamaged;
    if (!fileExists(workingPath))
        return createFromMaster(masterPath, workingPath) ? CatalogRestore::Restored : CatalogRestore::Failed;
    const SoleUse sole(workingPath);
    if (!sole.granted())
        return CatalogRestore::InUse;
    std::optional<Database> working;
    try {
        working.emplace(workingPath, Database::OpenMode::ReadWrite);
    } catch (const DatabaseError&) {
        // Not a database (or unreadable): nothing can be using it as one.
        return copyFile(masterPath, workingPath) ? CatalogRestore::Restored : CatalogRestore::Failed;
    }
    try {
        Database master(masterPath, Database::OpenMode::ReadOnly);
        return working->replaceContentWith(master) ? CatalogRestore::Restored : CatalogRestore::InUse;
    } catch (const DatabaseError&) {
        return CatalogRestore::Failed;
    }
}

} // namespace lumivara
