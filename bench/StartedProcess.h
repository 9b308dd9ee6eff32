#pragma once
// A benchmark process started up as the program starts, in a private folder
// of its own (configuration, state) with a silent front end and the project
// calculation installed.

#include "SilentInterface.h"
#include "app/Startup.h"
#include "calc/RecalculationPass.h"
#include "data/Tdati_file.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace lumivara::bench {

// The folder made for `name`; the caller removes it.
inline std::filesystem::path startUpInPrivateFolder(const std::string& name) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("lumivara-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    ::setenv("XDG_CONFIG_HOME", path.c_str(), 1);
    startUp(std::string(LUMIVARA_SUITE_DIR) + "/lumivara");
    setUserInterface(std::make_unique<SilentInterface>());
    currentFile().stateFolder = path.string();
    installProjectCalculation();
    return path;
}

} // namespace lumivara::bench
