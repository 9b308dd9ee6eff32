/*
 * Decides whether a path names the same file as one of the program's own. It takes the device and
 * inode of the path and compares them first with the language setting file. It then walks the
 * suite root, program folder and state folder recursively, looking for a regular file with the
 * same identity. Folders named like project folders ("projects" or the catalog's name for them in
 * any language) are not entered. A path that does not exist or is not a regular file is never a
 * program file.
 */
#include "app/ProgramFiles.h"

#include "app/LanguageSetting.h"
#include "app/Messages.h"
#include "app/Process.h"

#include <filesystem>
#include <optional>
#include <set>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace lumivara {

namespace {

struct FileIdentity {
    dev_t device;
    ino_t inode;
};

// stat follows symbolic links, so a link is identified by its target; anything but a regular file
// gives nothing.
std::optional<FileIdentity> identityOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

// The folders of projects: the demos beside the program, and the user's
// projects folder, named in whichever language it was first made.
std::set<std::string> projectFolderNames() {
    std::set<std::string> names{"projects"};
    for (int language = 0; language < kLanguageCount; ++language)
        names.insert(messageCatalog().text(1982_msg, language));
    return names;
}

// Errors end the walk quietly rather than throw, and unreadable folders are passed over. A skipped
// folder is still met as an entry, but its contents are never entered.
bool folderHolds(const std::string& folder, const FileIdentity& wanted, const std::set<std::string>& skipped) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        // A link to a folder fails this test and falls through to identityOf, which rejects it
        // because its target is not a regular file; the iterator does not descend through such
        // links.
        if (it->is_directory(ec) && !it->is_symlink(ec)) {
            if (skipped.count(it->path().filename().string()))
                it.disable_recursion_pending();
            continue;
        }
        const auto identity = identityOf(it->path());
        if (identity && identity->device == wanted.device && identity->inode == wanted.inode)
            return true;
    }
    return false;
}

} // namespace

bool isProgramFile(const std::string& path) {
    const auto wanted = identityOf(path);
    if (!wanted)
        return false;
    if (const auto setting = identityOf(languageConfigPath());
        setting && setting->device == wanted->device && setting->inode == wanted->inode)
        return true;
    const ProcessState& state = process();
    const std::set<std::string> skipped = projectFolderNames();
    // Collected in a set, so a folder named twice (the state folder is the program folder when
    // that takes files) is walked once. An empty entry, such as the suite root "" of an executable
    // at the root, is passed over.
    for (const std::string& folder : std::set<std::string>{state.suiteRoot, state.programFolder, state.stateFolder})
        if (!folder.empty() && folderHolds(folder, *wanted, skipped))
            return true;
    return false;
}

} // namespace lumivara
