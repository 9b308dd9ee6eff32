#pragma once
// The recent-projects list "ultimi.txt": pairs of lines (path, title), most
// recent first, CR LF line ends.

#include <optional>
#include <string>
#include <vector>

namespace lumivara {

struct RecentProject {
    std::string path;
    std::string title;
};

inline constexpr std::size_t kRecentProjectsKept = 11;

// Puts the open project (when there is one) first, adds up to ten entries of
// the file that still name a readable file other than the open project, and
// rewrites the file. The open project is kept by its absolute path, the
// entries of the file as they are; titles are lower-cased, and an
// empty title is written as one space. Returns the list for the File menu.
std::vector<RecentProject> updateRecentProjects(const std::string& listFile,
                                                const std::optional<RecentProject>& openProject);

} // namespace lumivara
