#pragma once
// The recalculation pass of the open project: when results are due, the
// whole calculation (load, supply temperature, sizing, distribution, valves,
// removal of circuits too short) runs with the data module's rules
// suspended, the manifold results are written back when asked, and the
// caller learns what it must show.

#include "calc/WorkingArrays.h"
#include "data/CalculationLink.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumivara {

class TDMPannNew;

// A row of the window of circuits deleted as too short.
struct DeletedCircuitsRow {
    std::int64_t Amb = 0;
    std::string description;
    int count = 0;
};

struct RecalculationOutcome {
    bool ran = false;                          // false: nothing was pending
    std::vector<DeletedCircuitsRow> deletedCircuits;
    bool rebuildTree = false;                  // tree rebuild allowed and circuits deleted
    bool showSupplyTemperatureWindow = false;  // the design changed and the edition shows the window
    // The supply temperature set on the manifolds by the automatic choice:
    // message 3994 is shown with it (supplyTemperatureChangeText).
    std::optional<double> changedSupplyTemperature;
};

// Runs the pass on the data module's open project.
RecalculationOutcome RunRecalculationPass(TDMPannNew& module, const RecalculationOptions& options);

// Message 3994 with the value, as shown after an automatic change.
std::string supplyTemperatureChangeText(double temperature);

// The results of the last calculation.
const WorkingArrays& workingArrays();

// The calculation as the data module and the project open procedure see it.
// Passes started through it (the data module's rules, opening a project)
// hand their outcome to the handler; without one the messages are shown
// through the user interface.
class ProjectCalculationLink : public CalculationLink {
public:
    void recalculate(const RecalculationOptions& options) override;
    void takeSettings(const CalculationSettings& settings) override;
    void resetState() override;
    double currentSupplyTemperature() const override;
    std::int64_t defaultFloorTemperature() const override;
    const CalculationResults& results() const override;

    void setOutcomeHandler(std::function<void(const RecalculationOutcome&)> handler) {
        handler_ = std::move(handler);
    }
    const RecalculationOutcome& lastOutcome() const { return last_; }

private:
    std::function<void(const RecalculationOutcome&)> handler_;
    RecalculationOutcome last_;
};

ProjectCalculationLink& projectCalculation();
// Makes the project calculation the one every project open uses.
void installProjectCalculation();

} // namespace lumivara
