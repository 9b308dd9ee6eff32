/*
 * Reads a JSON file, parses it as project text, then opens the target project for change and
 * replaces its content. The file is read and parsed before the project is opened, so an unreadable
 * or malformed file leaves the project untouched.
 */
#include "app/FileOps.h"
#include "cli/Command.h"
#include "cli/ProjectChange.h"
#include "data/ProjectJsonReading.h"
#include "data/TDMPannNew.h"

#include <iostream>

namespace lumivara::cli {

namespace {

int runImport(const std::vector<std::string>& args) {
    auto positional = Arguments(args).positional(2, 2);
    std::string text;
    if (!readFile(positional[0], text)) {
        std::cerr << "cannot read " << positional[0] << '\n';
        return 1;
    }
    nlohmann::ordered_json project;
    try {
        project = parseProjectText(text);
    } catch (const ProjectImportError& error) {
        // The parse error message is prefixed with the input file's name.
        std::cerr << positional[0] << ": " << error.what() << '\n';
        return 1;
    }
    if (!openProjectForChange(positional[1]))
        return 1;
    importProject(dataModule(), project);
    return 0;
}

const RegisterCommand registration{{"import", "JSON PROJECT",
                                    "replaces the project's content with the JSON's (see docs/cli.md); a room that "
                                    "fails its checks refuses the import and nothing is written",
                                    runImport}};

} // namespace

} // namespace lumivara::cli
