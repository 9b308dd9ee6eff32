#include "app/OutputPaths.h"

#include "app/FileNameLimits.h"
#include "app/Messages.h"
#include "app/ProgramFiles.h"

#include <climits>
#include <filesystem>

namespace lumivara {

std::optional<std::string> outputPathProblem(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return msg(99101_msg) + " " + path;
    if (isProgramFile(path))
        return msg(99106_msg) + " " + path;
    // Temporary files beside the output have short names of their own.
    return nameLengthProblem(path, 0, PATH_MAX - 1);
}

} // namespace lumivara
