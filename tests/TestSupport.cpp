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

std::string suiteDir() { return LUMIVARA_SUITE_DIR; }
std::string sourceDir() { return LUMIVARA_SOURCE_DIR; }

void installReadOnly(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (name == "ultimi.txt" || name == "drive1.int" || name == "lists" || name.ends_with(".lock"))
            continue; // left by runs of the build tree
        fs::copy(entry.path(), to / name, fs::copy_options::recursive);
    }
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
    // The files the program writes (its working catalog, the designer's
    // lists) go into a folder of the test's own: a test never writes into
    // the build's suite tree, and what a run of the program left there never
    // reaches a test.
    static const ScratchFolder state;
    startUp(suiteDir() + "/lumivara", state.path().string());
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
