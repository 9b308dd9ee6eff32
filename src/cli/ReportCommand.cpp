/*
 * Implements "report": it checks the options, opens and calculates the project and writes the
 * technical report as RTF. For a PDF output it first writes the RTF beside it and then converts
 * that RTF. The status is 0 only when every step succeeds.
 */
#include "app/Process.h"
#include "cli/CalculatedProject.h"
#include "cli/Command.h"
#include "reports/PdfCopy.h"
#include "reports/TechnicalReportCommand.h"

namespace lumivara::cli {

namespace {

// A PDF output is a copy of the RTF document, which is written beside it
// under its name.
int runReport(const std::vector<std::string>& args) {
    Arguments arguments(args);
    const std::string output = arguments.option("--output", "-o");
    const std::string language = arguments.option("--lang");
    const auto positional = arguments.positional(1, 1);
    // Set before the report is written, so the report uses the chosen language.
    if (!language.empty())
        process().language = parseLanguageCode(language);
    // Checked before the project is opened, so a bad output path fails early.
    if (!output.empty())
        checkOutputPath(output);
    if (!openAndCalculate(positional[0]))
        return 1;
    const bool pdf = isPdfPath(output);
    const std::string rtf = pdf ? rtfBesidePdf(output) : output;
    if (!runTechnicalReportCommand(rtf))
        return 1;
    // An RTF output succeeds once written; a PDF output also needs the copy.
    return !pdf || writePdfCopy(rtf, output) ? 0 : 1;
}

const RegisterCommand registration{
    {"report", "PROJECT [-o FILE.rtf|FILE.pdf] [--lang CODE]",
     "writes the technical report of the project as RTF (beside the project without -o); a PDF output is converted "
     "by LibreOffice from the RTF written beside it under its name",
     runReport}};

} // namespace

} // namespace lumivara::cli
