#pragma once
// The checks every file the user names for output goes through before
// anything is computed or written: not a folder, not one of the program's
// own files, a name its folder takes.

#include <optional>
#include <string>

namespace lumivara {

// The message naming the path when the program must not write there;
// nothing when it may.
std::optional<std::string> outputPathProblem(const std::string& path);

} // namespace lumivara
