#include "app/LanguageSetting.h"

#include "app/ConfigFile.h"
#include "app/FileOps.h"
#include "app/TextOps.h"

#include <charconv>
#include <cstdlib>

namespace lumivara {

namespace {
const char* const kKey = "Language";

std::string homeSubfolder(const char* xdgVariable, const char* fallback) {
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg)
        return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/" + fallback;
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
    const std::optional<std::string> value = readConfigValue(configPath, kKey);
    int parsed = 0;
    if (!value)
        return std::nullopt;
    auto result = std::from_chars(value->data(), value->data() + value->size(), parsed);
    if (result.ec != std::errc() || result.ptr != value->data() + value->size())
        return std::nullopt;
    return parsed;
}

bool writeStoredLanguage(const std::string& configPath, int code) {
    return writeConfigValue(configPath, kKey, std::to_string(code));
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
