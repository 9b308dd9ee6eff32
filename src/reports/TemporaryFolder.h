#pragma once
// A private folder below the system's temporary folder for the files of one
// print run, so that two runs never overwrite each other's files. Removed
// with its content at the end of its scope. The folder's name carries the
// process id, so that a later run can remove the folders of runs that were
// killed (never those of a process still alive).

#include <string>

namespace lumivara {

// Removes this user's print folders in the folder whose process has ended.
void removeStalePrintFolders(const std::string& temporaryFolder);

class TemporaryFolder {
public:
    // Throws std::runtime_error when no folder can be created.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace lumivara
