// The recalculation pass: the calculation loop over the open project with
// the data module's rules suspended, repeated while circuits too short are
// removed, then the manifold results written back when asked.
#include "calc/RecalculationPass.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/Process.h"
#include "app/UserInterface.h"
#include "calc/ManifoldWriteBack.h"
#include "calc/ProjectCalculation.h"
#include "calc/TFMax.h"
#include "calc/TableCache.h"
#include "data/InMemoryCatalog.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace lumivara {

namespace {

void recordDeletion(std::vector<DeletedCircuitsRow>& rows, const RemovedCircuit& removed) {
    for (DeletedCircuitsRow& row : rows)
        if (row.Amb == removed.Amb) {
            ++row.count;
            return;
        }
    rows.push_back({removed.Amb, removed.description, 1});
}

// The supply temperature chosen automatically goes into the project: the
// manifolds' temperatures and the design temperature of the general data.
// True when a stored value changed (opening a project chooses again what it
// had already chosen).
bool storeSupplyChange(TDMPannNew& module, const ProjectCalculation& calc) {
    auto differs = [](double a, double b) { return std::abs(a - b) > 1e-9; };
    bool changed = false;
    for (Manifold& manifold : module.manifolds())
        if (const WorkManifold* work = calc.arrays.manifold(manifold.Codice); work && differs(manifold.Th2o, work->TH2O)) {
            manifold.Th2o = work->TH2O;
            module.writeManifold(manifold);
            changed = true;
        }
    if (auto general = module.generalData(); general && differs(general->Temp_progetto, calc.general().Temp_progetto)) {
        general->Temp_progetto = calc.general().Temp_progetto;
        module.postGeneralData(*general);
        changed = true;
    }
    return changed;
}

// The calculation loop, repeated while it removes circuits too short.
void RunProjectCalculation(TDMPannNew& module, ProjectCalculation& calc, bool autoSupplyTemperature,
                           RecalculationOutcome& outcome) {
    TFMax& limits = floorLimits();
    calc.setEnvironment({&catalog(), &limits, &tableCache(), process().editionCode});
    std::set<std::int64_t> removedIds;
    auto readProject = [&] {
        ProjectData read = ProjectData::read(module);
        // A stored limit below 1 stands for the firm's own, as the settings read it.
        if (read.general.Temp_pavimento < 1)
            read.general.Temp_pavimento = module.settings().Temp_pavimento;
        return read;
    };
    // Read once; a removal changes only the circuit and its passages, which
    // the next pass drops from what it read instead of reading it all again.
    ProjectData data = readProject();
    for (;;) {
        limits.LoadLimits(catalog().firm, false);
        limits.ApplyProjectFloorLimit(static_cast<double>(data.general.Temp_pavimento));
        if (auto newLimit = calc.Load(data)) {
            data.general.Temp_pavimento = *newLimit;
            module.postGeneralData(data.general);
            calc.setGeneral(data.general);
            limits.ApplyProjectFloorLimit(static_cast<double>(*newLimit));
        }
        if (autoSupplyTemperature) {
            if (auto changed = calc.AutoChangeSupplyTemperature()) {
                if (storeSupplyChange(module, calc))
                    outcome.changedSupplyTemperature = *changed;
                data = readProject();
            }
            outcome.showSupplyTemperatureWindow = outcome.showSupplyTemperatureWindow || calc.supplyWindowWanted;
        }
        calc.SizeAllRooms();
        calc.DistributeAllRooms();
        calc.ComputeValveSettings();
        auto removed = calc.FindShortCircuit();
        // A circuit that could not be deleted is not a reason to calculate again.
        if (!removed || !removedIds.insert(removed->id_circuito).second)
            return;
        module.deleteCircuit(removed->id_circuito);
        data.removeCircuit(removed->id_circuito);
        recordDeletion(outcome.deletedCircuits, *removed);
    }
}

} // namespace

RecalculationOutcome RunRecalculationPass(TDMPannNew& module, const RecalculationOptions& options) {
    RecalculationOutcome outcome;
    if (!module.recalculationPending() || !module.isConnected())
        return outcome;
    module.clearRecalculationPending();
    outcome.ran = true;
    TDMPannNew::RuleSuspension suspension(module);
    ProjectCalculation& calc = projectCalculationState();
    // Everything the pass writes (a new floor limit, the supply temperature,
    // circuits removed, the manifold results) lands together or not at all:
    // a pass cut short leaves the project as it was, and still due.
    try {
        Transaction change(module.connection());
        RunProjectCalculation(module, calc, options.chooseSupplyTemperature, outcome);
        if (options.writeManifoldResults || options.allowTreeRebuild)
            WriteManifoldResults(module, calc.arrays, process().editionCode);
        change.commit();
    } catch (...) {
        module.setRecalculationPending();
        throw;
    }
    outcome.rebuildTree = options.allowTreeRebuild && options.rebuildTreeOnDeletion && !outcome.deletedCircuits.empty();
    // Deleting circuits flagged the project again; this pass has seen the deletions.
    module.clearRecalculationPending();
    return outcome;
}

std::string supplyTemperatureChangeText(double temperature) {
    return msg(3994_msg) + " " + formatFixed(temperature, 1) + " [°C]";
}

const WorkingArrays& workingArrays() { return projectCalculationState().arrays; }

ProjectCalculation& projectCalculationState() {
    static ProjectCalculation state;
    return state;
}

} // namespace lumivara
