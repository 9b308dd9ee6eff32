#include "app/Process.h"
#include "cli/CalculatedProject.h"
#include "cli/Command.h"
#include "reports/TechnicalReportCommand.h"

namespace lumivara::cli {

namespace {

int runReport(const std::vector<std::string>& args) {
    Arguments arguments(args);
    const std::string output = arguments.option("--output", "-o");
    const std::string language = arguments.option("--lang");
    const auto positional = arguments.positional(1, 1);
    if (!language.empty())
        process().language = parseLanguageCode(language);
    if (!openAndCalculate(positional[0]))
        return 1;
    return runTechnicalReportCommand(output) ? 0 : 1;
}

const RegisterCommand registration{
    {"report", "PROJECT [-o FILE.rtf] [--lang CODE]",
     "writes the technical report of the project as RTF (beside the project without -o)", runReport}};

} // namespace

} // namespace lumivara::cli
