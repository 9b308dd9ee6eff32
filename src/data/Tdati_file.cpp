#include "data/Tdati_file.h"

namespace lumivara {

void Tdati_file::initialise(const std::string& folder, const std::string& stateFolder, const std::string& edition) {
    programFolder = folder;
    editionCode = edition;
    catalogFile = stateFolder + "/" + edition + ".db";
}

Tdati_file& currentFile() {
    static Tdati_file descriptor;
    return descriptor;
}

} // namespace lumivara
