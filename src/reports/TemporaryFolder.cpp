/*
 * Makes one run's folder under the system temporary folder with mkdtemp, first deleting print
 * folders of ended processes, and removes its tree on destruction; errors while sweeping or
 * removing are ignored.
 */
#include "reports/TemporaryFolder.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumivara {

namespace {

const std::string kPrefix = "lumivara-print-";

// The process a print folder belongs to, from its name
// "lumivara-print-<pid>-XXXXXX"; 0 when the name is not of that form.
pid_t ownerOf(const std::string& name) {
    if (name.rfind(kPrefix, 0) != 0)
        return 0;
    const std::string rest = name.substr(kPrefix.size());
    const auto dash = rest.find('-');
    // Digits must run exactly up to the first dash, at most nine, so std::stol fits: "123-ab"
    // gives 123, "12a-x" gives 0.
    if (dash == 0 || dash == std::string::npos || rest.find_first_not_of("0123456789") != dash || dash > 9)
        return 0;
    return static_cast<pid_t>(std::stol(rest.substr(0, dash)));
}

// Signal 0 only probes; only ESRCH counts as ended, so EPERM keeps the folder.
bool processEnded(pid_t pid) { return ::kill(pid, 0) == -1 && errno == ESRCH; }

bool ownedByThisUser(const fs::path& path) {
    struct stat info {};
    // lstat rejects symlinks; only this user's directories pass.
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

} // namespace

void removeStalePrintFolders(const std::string& temporaryFolder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(temporaryFolder, ec)) {
        const pid_t owner = ownerOf(entry.path().filename().string());
        // Own-pid folders may be this process's live runs.
        if (owner > 0 && owner != ::getpid() && ownedByThisUser(entry.path()) && processEnded(owner)) {
            std::error_code ignored;
            fs::remove_all(entry.path(), ignored);
        }
    }
}

TemporaryFolder::TemporaryFolder() {
    const fs::path temporary = fs::temp_directory_path();
    // Runs killed before they could clean up left their folders behind.
    removeStalePrintFolders(temporary.string());
    std::string pattern = (temporary / (kPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
    // mkdtemp fills in the XXXXXX in place, so pattern becomes the created path.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder in " + temporary.string());
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

} // namespace lumivara
