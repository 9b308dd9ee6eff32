#include "app/Help.h"

#include "app/Messages.h"
#include "app/Process.h"
#include "app/UserInterface.h"

#include <array>

namespace lumivara {

std::string helpFolderName(int languageCode) {
    static const std::array<const char*, kLanguageCount> folders{"Helpitalian", "Helpenglish", "Helpspanish",
                                                                 "Helpfrench",  "Helpgerman",  "Helpportuguese"};
    return folders[static_cast<std::size_t>(effectiveLanguage(languageCode))];
}

std::string helpAddress(const std::string& suiteRoot, int languageCode, std::string topic) {
    if (auto amp = topic.find('&'); amp != std::string::npos)
        topic.erase(amp, 1);
    return suiteRoot + "/" + helpFolderName(languageCode) + "/Guida_Lumivara.chm::/" + topic + ".htm";
}

std::string helpFileOfAddress(const std::string& address) {
    const std::string marker = ".chm::/";
    auto pos = address.find(marker);
    if (pos == std::string::npos)
        return address;
    return address.substr(0, pos) + "/" + address.substr(pos + marker.size());
}

void openHelp(const std::string& topic) {
    userInterface().openHelpPage(helpFileOfAddress(helpAddress(process().suiteRoot, process().language, topic)));
}

} // namespace lumivara
