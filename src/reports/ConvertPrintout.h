#pragma once
// Converts the printout list "stampe.lst" into an RTF document: the opening
// document "intl10.rtf", then every page entry rendered with its mask from
// the mask document "LEGGE10.Rtf", then the closing " " and "}}" lines.
// Progress, messages, the question before opening the result and the opening
// itself go through userInterface().

#include <string>

namespace lumivara {

inline constexpr const char* kOpeningDocumentName = "intl10.rtf";

// `templateFolder` holds the mask and opening documents, `workFolder` the
// printout list; an empty `outputFile` is "stampe.rtf" in the work folder.
// True when the document was written. Nothing is written when the output
// cannot be created (message 3650) or an input file is missing (message 1506
// with its path).
bool ConvertPrintout(const std::string& templateFolder, const std::string& workFolder, std::string outputFile);

// Asks whether to open a finished document (message 199 with its path) and
// opens it on yes; nothing for a missing file.
void offerToOpenDocument(const std::string& path);

} // namespace lumivara
