#pragma once
// What the project rules ask of the calculation: recalculate, take the
// general settings, reset its state, and the values it holds. The
// calculation implements it; without one (a project edited before any
// calculation is installed) only the recalculation-pending flag records that
// results are due.

#include "data/CalculationResults.h"

#include <cstdint>

namespace lumivara {

// The four on/off options of a recalculation pass, in their usual order.
struct RecalculationOptions {
    bool chooseSupplyTemperature = false;
    bool writeManifoldResults = false;
    bool allowTreeRebuild = false;
    bool rebuildTreeOnDeletion = false;
    bool operator==(const RecalculationOptions&) const = default;
};

// The general data as the calculation reads them.
struct CalculationSettings {
    std::int64_t Rlambda_preventivo = 0;
    double Temp_progetto = 0;
    double IncrIntermittenza = 0;
    std::int64_t usc_colle = 0;
    double MaxPa = 0;
    double Maxlung = 0;
    std::int64_t Temp_pavimento = 0;
    bool coveringMayChange = true;
};

class CalculationLink {
public:
    virtual ~CalculationLink() = default;
    virtual void recalculate(const RecalculationOptions& options) { (void)options; }
    virtual void takeSettings(const CalculationSettings& settings) { (void)settings; }
    // Frees and re-creates the working memory of the calculation.
    virtual void resetState() {}
    // The supply temperature chosen by the last calculation; 0 when none.
    virtual double currentSupplyTemperature() const { return 0; }
    // The limits' default occupied-zone floor temperature, rounded; 0 leaves
    // the calculation's own default in force.
    virtual std::int64_t defaultFloorTemperature() const { return 0; }
    virtual const CalculationResults& results() const;
};

} // namespace lumivara
