#pragma once
// How deep a JSON text nests, found before any value is built: the parser
// that builds values recurses once per level, so a hostile text of a hundred
// thousand brackets would overflow the stack.

#include <string>

namespace lumivara {

// True when arrays and objects nest more than `deepest` levels.
bool jsonNestedDeeperThan(const std::string& text, int deepest);

} // namespace lumivara
