#pragma once
// "Key=value" lines of the per-user configuration file (the one that holds
// the language). Other lines are kept as they are.

#include <optional>
#include <string>

namespace lumivara {

// The value of the first line setting `key` (blanks around key and value
// ignored); nothing when the file or the key is missing.
std::optional<std::string> readConfigValue(const std::string& configPath, const std::string& key);
// Replaces every line setting `key` by one at the end, creating file and folder.
bool writeConfigValue(const std::string& configPath, const std::string& key, const std::string& value);

} // namespace lumivara
