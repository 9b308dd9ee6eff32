#pragma once
// A fresh copy of the suite's demo project for window tests.

#include "TestSupport.h"

#include <filesystem>
#include <string>

namespace lumivara::test {

// Copies the demo into `scratch` (over any earlier copy of that name) and
// returns its path.
inline std::string copyDemo(const ScratchFolder& scratch, const std::string& name = "demo.CQVZ") {
    const std::string path = scratch.file(name);
    std::filesystem::copy_file(suiteDir() + "/projects/demo.CQVZ", path,
                               std::filesystem::copy_options::overwrite_existing);
    return path;
}

} // namespace lumivara::test
