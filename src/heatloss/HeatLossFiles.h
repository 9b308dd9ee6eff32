#pragma once
// The heat-loss files: the shared archive "archivio.dat" (three blocks:
// exposures, structures, layers) and a project's element file (one block:
// the element table). A block is an 8-byte little-endian length followed by
// that many bytes of JSON: the dataset's field names and its rows. Each file
// is written whole through a temporary file and a rename, so a failed save
// never leaves half a file.

#include "heatloss/HeatLossRecords.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace lumivara {

// A file that exists but is refused (not a regular file, bad framing, bad
// JSON, cut short, a column missing, a value out of its range, an element
// tree that is no tree); what() is the message that names it and says it was
// left as it is.
class HeatLossFileError : public std::runtime_error {
public:
    HeatLossFileError(const std::string& path, const std::string& reason);
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string path_, reason_;
};

// Missing files read as empty tables. An element file must list every
// stored field that is not computed, and pass the element checks.
std::vector<ElementRow> readElementFile(const std::string& path);
HeatLossArchive readArchiveFile(const std::string& path);

// The bytes of an element file holding `rows`.
std::string elementFileBytes(const std::vector<ElementRow>& rows);

// False when the file could not be written (the old one is then intact).
bool writeElementFile(const std::string& path, const std::vector<ElementRow>& rows);
bool writeArchiveFile(const std::string& path, const HeatLossArchive& archive);

// One block: the payload's length as 8 bytes, little-endian, then the payload.
std::string frameBlock(const std::string& payload);

// Moves an unreadable file aside as path + ".bak" (replacing an older copy),
// so that nothing is written over it; returns the new name, empty when it
// could not be moved.
std::string keepAside(const std::string& path);

} // namespace lumivara
