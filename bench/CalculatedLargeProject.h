#pragma once
// A started-up process with the generated large project (500 rooms, 1000
// circuits, 100 manifolds) created in a private folder and calculated once,
// as opening it would (removals, first supply-temperature choice).

#include "SilentInterface.h"
#include "app/Startup.h"
#include "calc/ProjectFiles.h"
#include "data/Tdati_file.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace lumivara::bench {

// The private folder; nothing when the project could not be created.
inline std::optional<std::filesystem::path> openCalculatedLargeProject(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("lumivara-bench-" + name + "-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    startUp(std::string(LUMIVARA_SUITE_DIR) + "/lumivara");
    setUserInterface(std::make_unique<SilentInterface>());
    currentFile().stateFolder = folder.string();
    installProjectCalculation();
    if (!newProject((folder / "large.CQVZ").string()))
        return std::nullopt;
    test::writeLargeProject(dataModule(), 42);
    RunRecalculationPass(dataModule(), {true, true, true, false});
    return folder;
}

} // namespace lumivara::bench
