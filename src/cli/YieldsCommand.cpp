#include "app/Process.h"
#include "calc/TFMax.h"
#include "calc/TableCache.h"
#include "calc/YieldsTable.h"
#include "cli/Command.h"
#include "data/InMemoryCatalog.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"

#include <iostream>

namespace lumivara::cli {

namespace {

int runYields(const std::vector<std::string>& args) {
    Arguments arguments(args);
    std::string output = arguments.option("--output", "-o");
    auto positional = arguments.positional(1, 1);
    if (!openProject(positional[0]))
        return 1;
    auto general = dataModule().generalData();
    if (!general) {
        std::cerr << "the project has no general data\n";
        return 1;
    }
    // The limits of the firm, with the project's own floor limit in force.
    TFMax& limits = floorLimits();
    limits.LoadLimits(catalog().firm, false);
    limits.ApplyProjectFloorLimit(static_cast<double>(general->Temp_pavimento));
    YieldsRequest request{general->cod_pav, general->Spes_massetto, general->TempAmb,
                          static_cast<double>(general->Temp_pavimento)};
    auto rows = computeYieldsTable(catalog(), limits, tableCache().store(), request);
    if (!rows) {
        std::cerr << "the system '" << general->cod_pav << "', its panel or its pipe is not in the catalog\n";
        return 1;
    }
    if (output.empty())
        output = process().stateFolder + "/" + kYieldsFileName;
    if (!writeYieldsFile(output, *rows)) {
        std::cerr << "cannot write " << output << '\n';
        return 1;
    }
    std::cout << output << '\n';
    return 0;
}

const RegisterCommand registration{{"yields", "PROJECT [-o FILE]",
                                    "writes the yields table of the project's default system (rese_out.txt)",
                                    runYields}};

} // namespace

} // namespace lumivara::cli
