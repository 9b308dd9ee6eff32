#include "app/FileWriteAccess.h"

#include "app/Process.h"
#include "app/SuiteFolders.h"

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumivara {

namespace {

bool writableByPermissions(const std::string& path, int access) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::access(path.c_str(), access) == 0;
}

bool insideInstalledSuite(const std::string& path) {
    const std::string& root = process().suiteRoot;
    if (root.empty() || !isInstalledSuite(process().programFolder))
        return false;
    std::error_code ec;
    const fs::path suite = fs::weakly_canonical(root, ec);
    const fs::path relative = fs::weakly_canonical(path, ec).lexically_relative(suite);
    return !ec && !relative.empty() && *relative.begin() != "..";
}

} // namespace

bool mayChangeInPlace(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    const std::string folder = parent.empty() ? "." : parent.string();
    return writableByPermissions(path, W_OK) && writableByPermissions(folder, W_OK | X_OK) &&
           !insideInstalledSuite(path);
}

} // namespace lumivara
