#pragma once
// The technical-report command: recalculates the open project, assigns its
// circuits to rolls, prints the report and converts it into the RTF document
// beside the project (folder + name + "_RT.rtf").

#include "reports/ConvertPrintout.h"

#include <functional>
#include <string>

namespace lumivara {

// Turns the printout list of a work folder into the output document with the
// masks of a template folder: ConvertPrintout, or the desktop's conversion
// window around it.
using PrintoutConverter =
    std::function<bool(const std::string& templateFolder, const std::string& workFolder, const std::string& output)>;

// The report of the open project in the current language; an empty
// `outputFile` is the document beside the project. True when it was written.
bool runTechnicalReportCommand(const std::string& outputFile = "", const PrintoutConverter& convert = ConvertPrintout);

// The template folder of the edition and the print language of the user's
// language, as every printout starts.
void startPrintSettings();
// Copies into a run's folder the mask document and `cover` (a file of the
// template folder) as the opening document "INTL10.RTF".
void prepareConversionFolder(const std::string& runFolder, const std::string& cover);

// The project's report document: its folder, its name and "_RT.rtf".
std::string technicalReportPath();

} // namespace lumivara
