#include "calc/RecalculationPass.h"
#include "cli/Command.h"
#include "data/ProjectOpen.h"

namespace lumivara::cli {

namespace {

int runNew(const std::vector<std::string>& args) {
    auto positional = Arguments(args).positional(1, 1);
    // The new general data take the firm's floor limit from the calculation, as in the window.
    installProjectCalculation();
    return newProject(positional[0]) ? 0 : 1;
}

const RegisterCommand registration{
    {"new", "PROJECT", "creates a project file from the template and opens it once (schema, defaults)", runNew}};

} // namespace

} // namespace lumivara::cli
