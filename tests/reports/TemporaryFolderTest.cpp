// Print folders left by runs that were killed are removed by the next run;
// those of live processes, and anything not named like a print folder, stay.
#include "TestSupport.h"

#include "reports/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

using namespace lumivara;
using namespace lumivara::test;
namespace fs = std::filesystem;

TEST(TemporaryFolder, FoldersOfEndedRunsAreRemovedOthersStay) {
    ScratchFolder temporary;
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string self = std::to_string(::getpid());
    const fs::path dead = temporary.path() / ("lumivara-print-" + std::to_string(ended) + "-a1b2c3");
    const std::vector<fs::path> kept{temporary.path() / ("lumivara-print-" + self + "-d4e5f6"),
                                     temporary.path() / "lumivara-print-1-g7h8i9", // init never ends
                                     temporary.path() / "lumivara-print-x1y2z3",   // no owner in its name
                                     temporary.path() / "someone-else"};
    fs::create_directories(dead / "nested");
    for (const fs::path& folder : kept)
        fs::create_directories(folder);

    removeStalePrintFolders(temporary.path().string());

    EXPECT_FALSE(fs::exists(dead));
    for (const fs::path& folder : kept)
        EXPECT_TRUE(fs::exists(folder)) << folder;
}
