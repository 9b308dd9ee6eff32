#include "app/FirmDetails.h"

#include "app/ConfigFile.h"
#include "app/LanguageSetting.h"

#include <array>
#include <utility>

namespace lumivara {

namespace {

using Field = std::string FirmDetails::*;

const std::array<std::pair<const char*, Field>, 7> kKeys{{{"FirmName", &FirmDetails::name},
                                                         {"FirmAddress", &FirmDetails::address},
                                                         {"FirmPhone", &FirmDetails::phone},
                                                         {"FirmEmail", &FirmDetails::email},
                                                         {"FirmVatNumber", &FirmDetails::vatNumber},
                                                         {"FirmLogo", &FirmDetails::logo},
                                                         {"FirmCurrency", &FirmDetails::currency}}};

// One line a value: line breaks as "\n", backslashes doubled.
std::string escaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i] == '\\' ? "\\\\" : text[i] == '\n' || text[i] == '\r' ? "\\n" : std::string(1, text[i]);
    }
    return out;
}

std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            out += text[i + 1] == 'n' ? '\n' : text[i + 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

FirmDetails readFirmDetails() { return readFirmDetails(languageConfigPath()); }

FirmDetails readFirmDetails(const std::string& configPath) {
    FirmDetails details;
    for (const auto& [key, field] : kKeys)
        if (const auto value = readConfigValue(configPath, key))
            details.*field = unescaped(*value);
    return details;
}

bool writeFirmDetails(const FirmDetails& details) { return writeFirmDetails(languageConfigPath(), details); }

bool writeFirmDetails(const std::string& configPath, const FirmDetails& details) {
    bool written = true;
    for (const auto& [key, field] : kKeys)
        written = writeConfigValue(configPath, key, escaped(details.*field)) && written;
    return written;
}

} // namespace lumivara
