#include "TestSupport.h"

#include "app/Startup.h"
#include "calc/RecalculationPass.h"
#include "heatloss/HeatLossLifecycle.h"
#include "data/Tdati_file.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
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
