#include "app/FileNameLimits.h"

#include "app/Messages.h"

#include <climits>
#include <filesystem>

#include <unistd.h>

namespace fs = std::filesystem;

namespace lumivara {

namespace {

// The longest name the folder takes; the usual 255 where it cannot be asked
// (a folder that does not exist yet fails later with its own message).
std::size_t longestNameIn(const fs::path& folder) {
    const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

} // namespace

std::optional<std::string> nameLengthProblem(const std::string& path, std::size_t reserve, std::size_t maxPath) {
    const fs::path file(path);
    const std::size_t longest = longestNameIn(file.parent_path());
    const std::size_t allowed = longest > reserve ? longest - reserve : 0;
    if (file.filename().string().size() > allowed)
        return msg(99105_msg) + " " + std::to_string(allowed) + ": " + path;
    std::error_code ec;
    const std::string absolute = fs::absolute(file, ec).string();
    if (!ec && absolute.size() > maxPath)
        return msg(99108_msg) + " " + std::to_string(maxPath) + ": " + path;
    return std::nullopt;
}

} // namespace lumivara
