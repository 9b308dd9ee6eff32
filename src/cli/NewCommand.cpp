#include "app/Messages.h"
#include "calc/RecalculationPass.h"
#include "cli/Command.h"
#include "data/ProjectOpen.h"
#include <stdexcept>

namespace lumivara::cli {

namespace {

// A new project replaces the file and its heat-loss companion: only when
// asked to, so that a mistyped name never empties a designer's project.
void refuseExistingFiles(const std::string& path) {
    const auto existing = filesReplacedBy(path);
    if (!existing.empty())
        throw std::runtime_error(msg(99100_msg) + " " + existing.front());
}

int runNew(const std::vector<std::string>& args) {
    Arguments arguments(args);
    const bool overwrite = arguments.flag("--overwrite");
    auto positional = arguments.positional(1, 1);
    if (!overwrite)
        refuseExistingFiles(positional[0]);
    // The new general data take the firm's floor limit from the calculation, as in the window.
    installProjectCalculation();
    return newProject(positional[0]) ? 0 : 1;
}

const RegisterCommand registration{
    {"new", "PROJECT [--overwrite]",
     "creates a project file from the template and opens it once (schema, defaults); an existing project or "
     "heat-loss file (.dat) of that name is replaced only with --overwrite",
     runNew}};

} // namespace

} // namespace lumivara::cli
