/*
 * Writes an opened project as indented JSON to stdout, or atomically to a named file whose path is
 * checked before the project is opened, so a bad output name fails before any work is done.
 */
#include "app/FileOps.h"
#include "app/JsonText.h"
#include "cli/Command.h"
#include "data/ProjectJson.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"

#include <iostream>

namespace lumivara::cli {

namespace {

int runExport(const std::vector<std::string>& args) {
    auto positional = Arguments(args).positional(1, 2);
    if (positional.size() == 2)
        checkOutputPath(positional[1]);
    if (!openProject(positional[0]))
        return 1;
    const std::string text = jsonText(exportProject(dataModule()), 2) + "\n";
    if (positional.size() == 1) {
        std::cout << text;
        return 0;
    }
    if (!writeFileAtomically(positional[1], text)) {
        std::cerr << "cannot write " << positional[1] << '\n';
        return 1;
    }
    return 0;
}

const RegisterCommand registration{
    {"export", "PROJECT [JSON]", "writes the project as JSON (to stdout without JSON; see docs/cli.md)", runExport}};

} // namespace

} // namespace lumivara::cli
