/*
 * Implements "yields": it opens the project without calculating it, reads its general data and
 * computes the yields table of the default system. Without --json it writes the table to a file,
 * at the default path when no -o is given, and prints that path. With --json it prints the rows
 * and writes the file only when -o is also given.
 */
#include "calc/ProjectYields.h"
#include "cli/Command.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace lumivara::cli {

namespace {

int runYields(const std::vector<std::string>& args) {
    Arguments arguments(args);
    const bool json = arguments.flag("--json");
    std::string output = arguments.option("--output", "-o");
    auto positional = arguments.positional(1, 1);
    if (!output.empty())
        checkOutputPath(output);
    // Only opened: the yields come from the general data and the catalog, not from a calculation.
    if (!openProject(positional[0]))
        return 1;
    auto general = dataModule().generalData();
    if (!general) {
        std::cerr << "the project has no general data\n";
        return 1;
    }
    auto rows = computeProjectYields(*general);
    // No rows when the system, its panel or its pipe is missing from the catalog.
    if (!rows) {
        std::cerr << "the system '" << general->cod_pav << "', its panel or its pipe is not in the catalog\n";
        return 1;
    }
    if (json) {
        std::cout << yieldsJson(yieldsRequest(*general), *rows).dump(2) << '\n';
        // JSON alone writes no file.
        if (output.empty())
            return 0;
    }
    if (output.empty())
        output = defaultYieldsFilePath();
    if (!writeYieldsFile(output, *rows)) {
        std::cerr << "cannot write " << output << '\n';
        return 1;
    }
    // The path is printed only in text mode, so JSON output stays a single document.
    if (!json)
        std::cout << output << '\n';
    return 0;
}

const RegisterCommand registration{{"yields", "PROJECT [-o FILE] [--json]",
                                    "writes the yields table of the project's default system (rese_out.txt); "
                                    "--json prints its rows",
                                    runYields}};

} // namespace

} // namespace lumivara::cli
