/*
 * Keeps one command's change to the project as a single Transaction in a function-local static,
 * with the project's path beside it for messages. openProjectForChange opens the project, records
 * the path and begins the transaction over "main", and over the catalog schema too when asked.
 * commitProjectChange commits that transaction and discardProjectChange drops it; both leave no
 * change open. A busy error while beginning or committing is rethrown naming the project and
 * keeping the original code.
 */
#include "cli/ProjectChange.h"

#include "app/Messages.h"
#include "data/CatalogAccess.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"

#include <optional>

namespace lumivara::cli {

namespace {

// A function-local static is built on its first call, so it exists before any command reaches it.
std::optional<Transaction>& openChange() {
    static std::optional<Transaction> change;
    return change;
}

std::string& changedProject() {
    static std::string path;
    return path;
}

// A lock another program kept past the wait names the project, not SQLite's words.
[[noreturn]] void rethrowNamingTheProject(const DatabaseError& error) {
    // Any error other than busy is rethrown as it came.
    if (error.isBusy())
        throw DatabaseError(msg(99200_msg) + ": " + changedProject(), {}, error.code());
    throw error;
}

} // namespace

bool openProjectForChange(const std::string& path, WrittenFiles written) {
    if (!openProject(path))
        return false;
    Database& project = dataModule().connection();
    // Recorded before the transaction begins so that a busy error while beginning can name the
    // project.
    changedProject() = path;
    try {
        if (written == WrittenFiles::projectAndCatalog)
            openChange().emplace(project, std::initializer_list<const char*>{"main", catalogSchema});
        else
            openChange().emplace(project, std::initializer_list<const char*>{"main"});
    } catch (const DatabaseError& error) {
        rethrowNamingTheProject(error);
    }
    return true;
}

void commitProjectChange() {
    if (!openChange())
        return;
    try {
        openChange()->commit();
    } catch (const DatabaseError& error) {
        // Drops the failed transaction before rethrowing, so a later discardProjectChange finds
        // nothing open.
        openChange().reset();
        rethrowNamingTheProject(error);
    }
    openChange().reset();
}

// After a commit the optional is already empty and this does nothing.
void discardProjectChange() { openChange().reset(); }

} // namespace lumivara::cli
