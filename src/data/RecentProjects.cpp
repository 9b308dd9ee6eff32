#include "data/RecentProjects.h"

#include "app/FileOps.h"
#include "app/TextOps.h"

#include <fstream>
#include <sstream>

namespace lumivara {

namespace {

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

} // namespace

std::vector<RecentProject> updateRecentProjects(const std::string& listFile,
                                                const std::optional<RecentProject>& openProject) {
    std::vector<RecentProject> list;
    if (openProject)
        list.push_back(*openProject);
    const std::string openPath = openProject ? lowerAscii(openProject->path) : std::string();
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
