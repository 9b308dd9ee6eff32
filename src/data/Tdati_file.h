#pragma once
// The current-file descriptor: which project is open, the edition, and the
// working catalog.

#include <string>

namespace lumivara {

struct Tdati_file {
    std::string programFolder;
    std::string editionCode;
    // The working catalog the open project uses (the edition's catalog file
    // in the writable state folder).
    std::string catalogFile;

    void initialise(const std::string& programFolder, const std::string& stateFolder, const std::string& editionCode);
};

Tdati_file& currentFile();

} // namespace lumivara
