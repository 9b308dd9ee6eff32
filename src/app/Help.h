#pragma once
// Help pages: one HTML page per topic in a folder per language.

#include <string>

namespace lumivara {

// The language's help folder name ("Helpenglish" for English and any code
// outside 0–5).
std::string helpFolderName(int languageCode);
// The address of a topic: suite root + "/" + help folder +
// "/Guida_Lumivara.chm::/" + topic + ".htm"; the first "&" of the topic
// (menu accelerators) is dropped.
std::string helpAddress(const std::string& suiteRoot, int languageCode, std::string topic);
// The HTML file that an address names: "<folder>/Guida_Lumivara.chm::/<page>"
// is "<folder>/Guida_Lumivara/<page>".
std::string helpFileOfAddress(const std::string& address);
// Opens the topic's page in the current language through the user interface.
void openHelp(const std::string& topic);

} // namespace lumivara
