#pragma once
// The check of the edition's master catalog before it is copied anywhere: a
// damaged master (no database, damaged pages, a table the program reads or
// a stored query missing or broken) copied over the working catalog would
// make every later command fail.

#include <optional>
#include <string>

namespace lumivara {

// What is wrong with the master; nothing when it may be copied.
std::optional<std::string> masterCatalogProblem(const std::string& masterPath);

} // namespace lumivara
