/*
 * Tests updateRecentProjects, which reads and rewrites a list of path and title lines ending in
 * CRLF. The open project goes first with its title in lower case. Entries whose files no longer
 * exist, empty paths, and the open project's old entry (even in another case) are dropped. Other
 * repeats are kept. The list holds at most 11 entries with an open project and 10 without, and it
 * stores canonical paths so relative names still work from another folder.
 */
#include "TestSupport.h"

#include "app/FileOps.h"
#include "data/RecentProjects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace lumivara;
using namespace lumivara::test;

namespace {

// Each pair becomes two lines, path then title, each ending in CRLF: the list file's own format.
std::string listText(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string text;
    for (const auto& [path, title] : pairs)
        text += path + "\r\n" + title + "\r\n";
    return text;
}

} // namespace

TEST(RecentProjects, OpenProjectFirstOlderEntriesKeptWhileTheirFilesExist) {
    ScratchFolder folder;
    const std::string list = folder.file("ultimi.txt");
    // Only these three files exist; gone.CQVZ does not, so its entry is dropped.
    for (const char* name : {"Open.CQVZ", "a.CQVZ", "B.CQVZ"})
        std::ofstream(folder.file(name)) << "x";
    // The open project again (other case), a gone file, an empty path, and
    // two older entries with the same path.
    writeFileAtomically(list, listText({{folder.file("OPEN.cqvz"), "old title"},
                                        {folder.file("gone.CQVZ"), "gone"},
                                        {"", "nothing"},
                                        {folder.file("a.CQVZ"), "casa a"},
                                        {folder.file("a.CQVZ"), "casa a"},
                                        {folder.file("B.CQVZ"), ""}}));

    // Result: the open project, both a.CQVZ entries and B, so 4.
    auto entries = updateRecentProjects(list, RecentProject{folder.file("Open.CQVZ"), "Villa ROSSI"});

    ASSERT_EQ(entries.size(), 4u);
    std::string written;
    ASSERT_TRUE(readFile(list, written));
    // An empty title is written as a single space.
    EXPECT_EQ(written, listText({{folder.file("Open.CQVZ"), "villa rossi"},
                                 {folder.file("a.CQVZ"), "casa a"},
                                 {folder.file("a.CQVZ"), "casa a"},
                                 {folder.file("B.CQVZ"), " "}}));
}

TEST(RecentProjects, KeepsElevenEntriesAtMost) {
    ScratchFolder folder;
    const std::string list = folder.file("ultimi.txt");
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < 14; ++i) {
        std::ofstream(folder.file("p" + std::to_string(i))) << "x";
        pairs.emplace_back(folder.file("p" + std::to_string(i)), "t");
    }
    writeFileAtomically(list, listText(pairs));

    // 14 files exist: without an open project 10 are kept; with p13 open, 11, the open one
    // included.
    EXPECT_EQ(updateRecentProjects(list, std::nullopt).size(), 10u);
    // A missing list file gives just the open project, one entry.
    EXPECT_EQ(updateRecentProjects(list, RecentProject{folder.file("p13"), ""}).size(), 11u);
    // Without an existing list nothing is read, and the open project is kept.
    EXPECT_EQ(updateRecentProjects(folder.file("none.txt"), RecentProject{folder.file("p1"), "x"}).size(), 1u);
}

TEST(RecentProjects, AProjectOpenedByARelativeNameIsFoundFromAnyFolder) {
    ScratchFolder projects, elsewhere;
    const std::string list = elsewhere.file("ultimi.txt");
    std::ofstream(projects.file("Casa.CQVZ")) << "x";
    const auto started = std::filesystem::current_path();
    // Relative to this folder, ./sub/../Casa.CQVZ names Casa.CQVZ even though sub does not exist.
    std::filesystem::current_path(projects.path());
    updateRecentProjects(list, RecentProject{"./sub/../Casa.CQVZ", "casa"});
    // The next start from another folder still finds it.
    std::filesystem::current_path(elsewhere.path());
    auto entries = updateRecentProjects(list, std::nullopt);
    // The working directory is process-wide, so it is restored before the assertions.
    std::filesystem::current_path(started);

    ASSERT_EQ(entries.size(), 1u);
    // The stored path is absolute and canonical, resolved from the folder where the project was
    // opened.
    EXPECT_EQ(entries[0].path, (std::filesystem::canonical(projects.path()) / "Casa.CQVZ").string());
}
