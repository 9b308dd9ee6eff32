/*
 * Keeps the recent-projects list file in step with the open project. readPairs parses the file
 * into at most ten path/title pairs and drops a trailing CR from each line. updateRecentProjects
 * puts the open project first, filters the file's pairs against it, and writes the whole list back
 * as CR LF pairs through writeFileAtomically.
 */
#include "data/RecentProjects.h"

#include "app/FileOps.h"
#include "app/TextOps.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace lumivara {

namespace {

// Ten pairs read plus the open project give at most kRecentProjectsKept (11) entries.
constexpr std::size_t kPairsRead = 10;
constexpr std::size_t kTitleLength = 100;

std::vector<RecentProject> readPairs(const std::string& listFile) {
    std::vector<RecentProject> pairs;
    std::string content;
    if (!readFile(listFile, content))
        return pairs;
    std::istringstream lines(content);
    auto nextLine = [&](std::string& line) {
        if (!std::getline(lines, line))
            return false;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    };
    RecentProject pair;
    while (pairs.size() < kPairsRead && nextLine(pair.path)) {
        // The same pair is reused on each pass, so a missing title line (the file ends after a
        // path) must be cleared, or the previous entry's title would be carried over.
        if (!nextLine(pair.title))
            pair.title.clear();
        pairs.push_back(pair);
    }
    return pairs;
}

bool readable(const std::string& path) { return std::ifstream(path, std::ios::binary).is_open(); }

std::string titleLine(const std::string& title) {
    std::string line = lowerAscii(utf8Left(title, kTitleLength));
    return line.empty() ? " " : line;
}

// The list outlives the folder the program started from: a project opened by
// a relative name is kept by its absolute path.
RecentProject withAbsolutePath(RecentProject entry) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(entry.path, ec);
    // On failure the path is kept as given.
    if (!ec)
        entry.path = absolute.lexically_normal().string();
    return entry;
}

} // namespace

std::vector<RecentProject> updateRecentProjects(const std::string& listFile,
                                                const std::optional<RecentProject>& openProject) {
    std::vector<RecentProject> list;
    if (openProject)
        list.push_back(withAbsolutePath(*openProject));
    // Matching ignores ASCII case. With no open project this is empty, and no kept path can equal
    // it because empty paths are skipped.
    const std::string openPath = openProject ? lowerAscii(list.front().path) : std::string();
    for (const auto& pair : readPairs(listFile)) {
        if (list.size() == kRecentProjectsKept)
            break;
        if (!pair.path.empty() && readable(pair.path) && lowerAscii(pair.path) != openPath)
            list.push_back(pair);
    }
    std::string content;
    for (const auto& entry : list)
        content += entry.path + "\r\n" + titleLine(entry.title) + "\r\n";
    writeFileAtomically(listFile, content);
    return list;
}

} // namespace lumivara
