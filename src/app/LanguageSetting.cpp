#include "app/LanguageSetting.h"

#include "app/FileOps.h"
#include "app/TextOps.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace lumivara {

namespace {
const char* const kKey = "Language";

std::string homeSubfolder(const char* xdgVariable, const char* fallback) {
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg)
        return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/" + fallback;
}

// Whether a line sets "Language"; `code` gets its value when that is a whole number.
bool isLanguageLine(const std::string& line, std::optional<int>& code) {
    auto eq = line.find('=');
    if (eq == std::string::npos || trimSpaces(line.substr(0, eq)) != kKey)
        return false;
    std::string value = trimSpaces(line.substr(eq + 1));
    int parsed = 0;
    auto result = std::from_chars(value.data(), value.data() + value.size(), parsed);
    code.reset();
    if (result.ec == std::errc() && result.ptr == value.data() + value.size())
        code = parsed;
    return true;
}
} // namespace

std::string languageConfigPath() {
    return homeSubfolder("XDG_CONFIG_HOME", ".config") + "/qvz software/Tepidora.conf";
}

int languageFromLocaleName(const std::string& localeName) {
    std::string language = lowerAscii(localeName.substr(0, localeName.find_first_of("_.@")));
    if (language == "it")
        return 0;
    if (language == "es")
        return 2;
    if (language == "fr")
        return 3;
    if (language == "de")
        return 4;
    if (language == "pt")
        return 5;
    return 1;
}

int languageFromLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return languageFromLocaleName(value);
    return 1;
}

std::optional<int> readStoredLanguage(const std::string& configPath) {
    std::string content;
    if (!readFile(configPath, content))
        return std::nullopt;
    std::istringstream lines(content);
    std::string line;
    std::optional<int> code;
    while (std::getline(lines, line))
        if (isLanguageLine(line, code))
            return code;
    return std::nullopt;
}

bool writeStoredLanguage(const std::string& configPath, int code) {
    std::string content;
    readFile(configPath, content);
    std::istringstream lines(content);
    std::string line, kept;
    std::optional<int> ignored;
    while (std::getline(lines, line))
        if (!isLanguageLine(line, ignored))
            kept += line + "\n";
    kept += std::string(kKey) + "=" + std::to_string(code) + "\n";
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(configPath).parent_path(), ec);
    return writeFileAtomically(configPath, kept);
}

int resolveLanguage(const std::string& configPath, int localeCode) {
    if (!fileExists(configPath))
        return localeCode;
    if (auto stored = readStoredLanguage(configPath))
        return *stored;
    writeStoredLanguage(configPath, localeCode);
    return localeCode;
}

} // namespace lumivara
