#include "TestSupport.h"

#include "app/Startup.h"
#include "app/SuiteFolders.h"
#include "calc/RecalculationPass.h"
#include "heatloss/HeatLossLifecycle.h"
#include "data/Tdati_file.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumivara::test {

ScratchFolder::ScratchFolder() {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() /
            ("lumivara-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

RecordedInterface::RecordedInterface() {
    auto ui = std::make_unique<RecordingUserInterface>();
    ui_ = ui.get();
    previous_ = setUserInterface(std::move(ui));
}

RecordedInterface::~RecordedInterface() { setUserInterface(std::move(previous_)); }

namespace {

// Files a run of the program leaves in a suite tree: never part of a copy.
bool leftByARun(const std::string& name) {
    return name == "ultimi.txt" || name == "drive1.int" || name == "lists" || name.ends_with(".lock") ||
           name.find(".making-") != std::string::npos;
}

// Copies the suite tree for a test process. A program finds its folder by
// its own path, so the programs are hard links (copies where the file system
// takes none); everything else is copied, so what a test writes stays here.
void copySuiteTree(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        if (leftByARun(entry.path().filename().string()))
            continue;
        if (entry.is_directory()) {
            copySuiteTree(entry.path(), target);
            continue;
        }
        std::error_code linked;
        if ((entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none)
            fs::create_hard_link(entry.path(), target, linked);
        else
            linked = std::make_error_code(std::errc::not_supported);
        if (linked)
            fs::copy_file(entry.path(), target);
    }
}

} // namespace

// The build's suite tree is what a developer runs by hand: tests work on a
// copy of their own, so they never write into it and nothing a run of the
// program left there reaches them.
std::string suiteDir() {
    static const ScratchFolder copy;
    static const std::string path = [] {
        const fs::path suite = copy.path() / "suite";
        copySuiteTree(LUMIVARA_SUITE_DIR, suite);
        return suite.string();
    }();
    return path;
}
std::string sourceDir() { return LUMIVARA_SOURCE_DIR; }

void installReadOnly(const fs::path& from, const fs::path& to) {
    copySuiteTree(from, to);
    std::ofstream(to / kInstalledSuiteMarker) << "\n";
    for (const auto& entry : fs::recursive_directory_iterator(to))
        fs::permissions(entry.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    fs::permissions(to, fs::perms::owner_write, fs::perm_options::remove);
}

std::string runCli(const std::string& arguments, int& status) {
    const std::string command = suiteDir() + "/lumivara-cli " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    status = WEXITSTATUS(::pclose(pipe));
    return output;
}

void startUpOnSuite() {
    static const std::string config = (fs::temp_directory_path() / ("lumivara-config-" + std::to_string(::getpid()))).string();
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    startUp(suiteDir() + "/lumivara");
}

std::unique_ptr<ScratchFolder> startUpForWindows() {
    startUpOnSuite();
    auto scratch = std::make_unique<ScratchFolder>();
    currentFile().stateFolder = scratch->path().string();
    installProjectCalculation();
    installHeatLoss();
    return scratch;
}

} // namespace lumivara::test
