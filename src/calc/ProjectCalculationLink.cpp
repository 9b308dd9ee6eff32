// The project calculation as the data module and the open procedure reach it.
#include "calc/CalculationResultsView.h"
#include "calc/ProjectCalculation.h"
#include "calc/RecalculationPass.h"

#include "app/UserInterface.h"
#include "calc/TFMax.h"
#include "data/InMemoryCatalog.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"

namespace lumivara {

void ProjectCalculationLink::recalculate(const RecalculationOptions& options) {
    // Runs one pass over the data module and keeps its result; a pass that did not run stops here.
    last_ = RunRecalculationPass(dataModule(), options);
    if (!last_.ran)
        return;
    // An installed handler takes the result in place of the message about a changed supply
    // temperature.
    if (handler_) {
        handler_(last_);
        return;
    }
    if (last_.changedSupplyTemperature)
        userInterface().showMessageText(supplyTemperatureChangeText(*last_.changedSupplyTemperature));
}

void ProjectCalculationLink::takeSettings(const CalculationSettings& settings) {
    // Applies the project floor limit to the shared limits object.
    floorLimits().ApplyProjectFloorLimit(static_cast<double>(settings.Temp_pavimento));
}

void ProjectCalculationLink::resetState() {
    // Clears the working arrays of the process-wide calculation state and forgets the last pass.
    projectCalculationState().arrays.clear();
    last_ = {};
}

double ProjectCalculationLink::currentSupplyTemperature() const {
    return projectCalculationState().projectSupplyTemperature;
}

// The firm's own floor limit of the mode in use, as a new project gets it.
std::int64_t ProjectCalculationLink::defaultFloorTemperature() const {
    // A local limits object is loaded from the firm, so the shared limits keep any project limit
    // applied to them.
    TFMax limits;
    limits.LoadLimits(catalog().firm, false);
    return static_cast<std::int64_t>(limits.projectFloorLimit());
}

const CalculationResults& ProjectCalculationLink::results() const { return calculationResultsView(); }

ProjectCalculationLink& projectCalculation() {
    // One link per process, built on the first call.
    static ProjectCalculationLink link;
    return link;
}

void installProjectCalculation() {
    // The open procedure's hooks and the data module both point at this same link.
    projectOpenHooks().calculation = &projectCalculation();
    dataModule().setCalculation(&projectCalculation());
}

} // namespace lumivara
