#pragma once
// Rendering the blocks of a page entry with their masks. In a mask, "|n|"
// stands for the block's n-th value (trimmed), tags "<...>" are not written,
// and in a table part "!" captures the row prefix (from the nearest "{" in
// the 14 characters before it) and "$" stands for the rows.

#include "reports/PrintoutList.h"

#include <string>

namespace lumivara {

// Appends the RTF of the entry's blocks to `out`, reading the mask files
// from `maskFolder`. An entry whose mask file is missing renders nothing.
void renderEntry(const PageEntry& entry, const std::string& maskFolder, std::string& out);

} // namespace lumivara
