#pragma once
// The user's language: a per-user configuration file holding "Language=<n>",
// or, without one, the language of the user's locale.

#include <optional>
#include <string>

namespace lumivara {

// $XDG_CONFIG_HOME (default ~/.config) + "/qvz software/Tepidora.conf".
std::string languageConfigPath();
// Code of the locale's language from LC_ALL, LC_MESSAGES or LANG (the first
// set): it 0, en 1, es 2, fr 3, de 4, pt 5; anything else 1.
int languageFromLocale();
int languageFromLocaleName(const std::string& localeName);

// The stored code, when the file exists and holds a valid "Language" value.
std::optional<int> readStoredLanguage(const std::string& configPath);
// Writes "Language" into the file, creating file and folder; keeps other lines.
bool writeStoredLanguage(const std::string& configPath, int code);

// At start-up: a stored code is used as it is (even outside 0–5); a file
// without one gets the locale's code written into it; no file, nothing written.
int resolveLanguage(const std::string& configPath, int localeCode);

} // namespace lumivara
