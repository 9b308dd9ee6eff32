#pragma once
// Values set once at start-up and read by every part of the program.

#include <string>

namespace lumivara {

struct ProcessState {
    std::string programFolder;          // folder of the executable, no trailing separator
    std::string programFolderWithSep;   // programFolder + "/"
    std::string suiteRoot;              // where program data, help and templates lie
    std::string stateFolder;            // where the program writes its own files
    std::string editionCode = "CQVZ";
    int language = 1;                   // 0 it, 1 en, 2 es, 3 fr, 4 de, 5 pt; others read as English
    bool firstLoad = true;              // until the first project open has loaded the catalog
};

ProcessState& process();

} // namespace lumivara
