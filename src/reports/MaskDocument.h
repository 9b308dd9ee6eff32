#pragma once
// The mask document "LEGGE10.Rtf" holds the RTF masks of the printout's
// blocks, each introduced by a directive of its kind:
//   <MSK(name)>        mask up to the first ">" (of its <FINEMASK>)
//   <TAB(name)>        mask up to the first "$"
//   <TABMSK(name)>, <MSKTABMSK(name)>, <MSKMSK(name)>   up to the first "&"
//   <SPECIAL(name)>    up to the first "&"; inside, each <MSK(sub)> is a
//                      sub-mask up to its <FINEMASK>, other tags dropped
// Each mask is written to a file of its own, read back while rendering.

#include <string>
#include <string_view>

namespace lumivara {

inline constexpr const char* kMaskDocumentName = "LEGGE10.Rtf";

// Masks are named by the first 8 characters of their name.
std::string maskFileName(std::string_view name);
// Sub-masks of a SPECIAL block keep their whole name.
std::string subMaskFileName(std::string_view name);

// Writes the mask files of the document into `folder`. Names that differ
// only in letter case name the same file; names with a path separator are
// no file names and are skipped.
void writeMaskFiles(std::string_view document, const std::string& folder);

} // namespace lumivara
