/*
 * Opens a project for change, runs its opening recalculation pass and reports to stderr what the
 * main window would show: the automatic supply temperature and each circuit row deleted as too
 * short.
 */
#include "cli/CalculatedProject.h"

#include "app/Messages.h"
#include "data/TDMPannNew.h"

#include <iostream>

namespace lumivara::cli {

std::optional<RecalculationOutcome> openAndCalculate(const std::string& path, WrittenFiles written) {
    installProjectCalculation();
    if (!openProjectForChange(path, written))
        return std::nullopt;
    TDMPannNew& module = dataModule();
    module.setRecalculationPending();
    // The flags are positional; the fit command runs the same pass with the first one false, and
    // there the supply temperature stays as it is.
    RecalculationOutcome outcome = RunRecalculationPass(module, {true, true, true, false});
    if (outcome.changedSupplyTemperature)
        std::cerr << supplyTemperatureChangeText(*outcome.changedSupplyTemperature) << '\n';
    if (!outcome.deletedCircuits.empty()) {
        std::cerr << msg(3424_msg) << '\n';
        for (const DeletedCircuitsRow& row : outcome.deletedCircuits)
            std::cerr << "  " << row.Amb << ' ' << row.description << ": " << row.count << '\n';
    }
    return outcome;
}

} // namespace lumivara::cli
