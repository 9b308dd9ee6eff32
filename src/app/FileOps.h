#pragma once
// File operations shared across the program.

#include <string>

namespace lumivara {

// Copies byte for byte in 2048-byte blocks, replacing the target. A missing
// source shows message 1506 and returns false; an input/output error returns
// false and leaves any existing target as it was.
bool copyFile(const std::string& source, const std::string& target);
bool fileExists(const std::string& path);
// Creates the file, closes and deletes it; false for an empty path or when
// creation fails. An existing file is never touched.
bool fileCanBeCreated(const std::string& path);
// True when the two paths name the same existing file (links and case of a
// case-insensitive file system included).
bool sameFile(const std::string& a, const std::string& b);
// True when files can be created in the folder.
bool folderIsWritable(const std::string& folder);
// Creates a new, empty file beside the target (same folder, so a rename
// onto the target stays on one file system) and returns its path; "" when
// none can be made. Its name is short and does not grow with the target's,
// so any name the folder takes can be written through it.
std::string createTemporaryBeside(const std::string& target);
// Writes a whole file through a temporary beside it, flushed to the disk
// before it is renamed over the target (and the folder flushed after), so
// that a failure or a crash leaves the old file or the new, never half of one.
bool writeFileAtomically(const std::string& path, const std::string& content);
// Reads a whole file; false when it cannot be read.
bool readFile(const std::string& path, std::string& content);
// The path of the file `name` in `folder`, matching the name without regard
// to letter case as the report files of an edition expect (an exact match
// first); folder + "/" + name when no file matches.
std::string pathIgnoringCase(const std::string& folder, const std::string& name);

} // namespace lumivara
