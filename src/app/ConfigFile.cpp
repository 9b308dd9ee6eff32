/*
 * Treats a text file as key=value lines. Reading returns the trimmed value of the first line whose
 * trimmed key matches. Writing drops every line for the key, keeps the others in order and appends
 * one new line, then replaces the whole file atomically.
 */
#include "app/ConfigFile.h"

#include "app/FileOps.h"
#include "app/TextOps.h"

#include <filesystem>
#include <sstream>

namespace lumivara {

namespace {

// The value when the line sets `key`.
std::optional<std::string> valueOf(const std::string& line, const std::string& key) {
    // Splits at the first '=', so "a = b=c" sets key "a" to "b=c". A line with no '=' never
    // matches.
    auto eq = line.find('=');
    if (eq == std::string::npos || trimSpaces(line.substr(0, eq)) != key)
        return std::nullopt;
    return trimSpaces(line.substr(eq + 1));
}

} // namespace

std::optional<std::string> readConfigValue(const std::string& configPath, const std::string& key) {
    std::string content;
    if (!readFile(configPath, content))
        return std::nullopt;
    std::istringstream lines(content);
    std::string line;
    while (std::getline(lines, line))
        if (auto value = valueOf(line, key))
            return value;
    return std::nullopt;
}

bool writeConfigValue(const std::string& configPath, const std::string& key, const std::string& value) {
    std::string content;
    // A failed read leaves content empty, so a missing file becomes one holding just the new line.
    readFile(configPath, content);
    std::istringstream lines(content);
    std::string line, kept;
    while (std::getline(lines, line))
        if (!valueOf(line, key))
            kept += line + "\n";
    kept += key + "=" + value + "\n";
    std::error_code ec;
    // Folder creation errors are ignored here; a failure shows up in the write's result.
    std::filesystem::create_directories(std::filesystem::path(configPath).parent_path(), ec);
    return writeFileAtomically(configPath, kept);
}

} // namespace lumivara
