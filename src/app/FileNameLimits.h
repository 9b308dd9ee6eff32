#pragma once
// The lengths a file system takes for names and paths. A name too long is
// refused up front with a message naming the limit, rather than failing
// half-way with the system's own words (or a file the program derives from
// it, such as a journal, failing later).

#include <cstddef>
#include <optional>
#include <string>

namespace lumivara {

// The message naming the limit when the last component of `path`, with the
// `reserve` characters appended to it for files derived from it, is longer
// than its folder takes, or when the absolute path is longer than
// `maxPath`; nothing when both fit. Lengths are in bytes, as file systems
// count them.
std::optional<std::string> nameLengthProblem(const std::string& path, std::size_t reserve, std::size_t maxPath);

} // namespace lumivara
