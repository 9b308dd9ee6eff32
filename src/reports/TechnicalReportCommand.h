#pragma once
// The technical-report command: recalculates the open project, assigns its
// circuits to rolls, prints the report and converts it into the RTF document
// beside the project (folder + name + "_RT.rtf").

#include <string>

namespace lumivara {

// The report of the open project in the current language; an empty
// `outputFile` is the document beside the project. True when it was written.
bool runTechnicalReportCommand(const std::string& outputFile = "");

// The project's report document: its folder, its name and "_RT.rtf".
std::string technicalReportPath();

} // namespace lumivara
