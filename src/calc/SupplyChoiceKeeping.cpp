// Keeping the supply-temperature choice: what the project file records of
// it, taken back at the first pass over the project, and the designer's
// choice from the supply-temperature window, which is accepted together
// with the design it was made for.
#include "calc/ProjectCalculation.h"

#include "data/TDMPannNew.h"

#include <cmath>

namespace lumivara {

void ProjectCalculation::RestoreSupplyChoice(const std::optional<SupplyChoiceRecord>& stored) {
    const SupplyChoiceRecord record = stored.value_or(SupplyChoiceRecord{});
    design = previousDesign = record.design;
    projectSupplyTemperature = record.supplyTemperature;
    supplyRangeLow = record.rangeLow;
    supplyRangeHigh = record.rangeHigh;
    choiceRestored_ = stored.has_value();
}

SupplyChoiceRecord ProjectCalculation::supplyChoice() const {
    return {previousDesign, projectSupplyTemperature, supplyRangeLow, supplyRangeHigh};
}

void ProjectCalculation::ApplySupplyTemperatureChoice(TDMPannNew& module, SupplyTemperatureChoice choice,
                                                      double rangeLow, double rangeHigh) {
    const double temperature = std::round(choice.temperature * 10) / 10;
    // The design for the category and range stored with the choice (the
    // window may show them without having updated its solutions).
    general_.Rlambda_preventivo = choice.category;
    supplyRangeLow = rangeLow;
    supplyRangeHigh = rangeHigh;
    DesignSolutions();
    choice.record = SupplyChoiceRecord{design, temperature, rangeLow, rangeHigh};
    module.storeSupplyTemperature(choice);
    previousDesign = design;
    projectSupplyTemperature = temperature;
    if (choice.scope == SupplyTemperatureChoice::Scope::GeneralDataOnly)
        arrays.highestManifoldTemperature = temperature;
}

} // namespace lumivara
