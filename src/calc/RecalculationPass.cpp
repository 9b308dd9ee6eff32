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

// The calculation loop, repeated while it removes circuits too short.
void RunProjectCalculation(TDMPannNew& module, ProjectCalculation& calc, bool autoSupplyTemperature,
                           RecalculationOutcome& outcome) {
    TFMax& limits = floorLimits();
    calc.setEnvironment({&catalog(), &limits, &tableCache(), process().editionCode});
    std::set<std::int64_t> removedIds;
    // Circuits removed from the calculation and not yet from the file: they
    // go together, before the file is read again and at the end.
    std::vector<std::int64_t> unsaved;
    auto saveRemovals = [&] {
        module.deleteCircuits(unsaved);
        unsaved.clear();
    };
    auto readProject = [&] {
        saveRemovals();
        ProjectData read = ProjectData::read(module);
        // A stored limit below 1 stands for the firm's own, as the settings read it.
        if (read.general.Temp_pavimento < 1)
            read.general.Temp_pavimento = module.settings().Temp_pavimento;
        return read;
    };
    // Read once; a removal changes only the circuit and its passages, which
    // the next pass drops from what it read and from what it loaded.
    ProjectData data = readProject();
    std::optional<std::int64_t> removedSinceRead;
    for (;;) {
        limits.LoadLimits(catalog().firm, false);
        limits.ApplyProjectFloorLimit(static_cast<double>(data.general.Temp_pavimento));
        auto newLimit = removedSinceRead ? calc.LoadWithoutCircuit(data, *removedSinceRead) : calc.Load(data);
        removedSinceRead.reset();
        bool readAgain = false;
        if (newLimit) {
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
                readAgain = true;
            }
            outcome.showSupplyTemperatureWindow = outcome.showSupplyTemperatureWindow || calc.supplyWindowWanted;
        }
        calc.SizeAllRooms();
        // The distribution stops at the circuit to remove: the next pass
        // calculates again, so nothing after it (valves included) matters.
        // A circuit that could not be deleted is not a reason to calculate again.
        auto removed = calc.DistributeUntilShortCircuit(
            [&](const RemovedCircuit& found) { return !removedIds.contains(found.id_circuito); });
        if (!removed) {
            saveRemovals();
            calc.arrays.eraseDroppedCircuits();
            calc.ComputeValveSettings();
            return;
        }
        removedIds.insert(removed->id_circuito);
        unsaved.push_back(removed->id_circuito);
        data.removeCircuit(removed->id_circuito);
        recordDeletion(outcome.deletedCircuits, *removed);
        // What was read again is loaded again.
        if (!readAgain)
            removedSinceRead = removed->id_circuito;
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
    // Another project: its first pass starts from the choice its file
    // records, whatever the previous project left behind; a file without one
    // has the supply temperature chosen afresh.
    if (calc.projectConnection != module.connectionCount()) {
        calc.RestoreSupplyChoice(readSupplyChoice(module.connection()));
        calc.projectConnection = module.connectionCount();
    }
    // Everything the pass writes (a new floor limit, the supply temperature,
    // circuits removed, the manifold results) lands together or not at all:
    // a pass cut short leaves the project as it was, and still due.
    try {
        Transaction change(module.connection());
        RunProjectCalculation(module, calc, options.chooseSupplyTemperature, outcome);
        if (options.writeManifoldResults || options.allowTreeRebuild)
            WriteManifoldResults(module, calc.arrays, process().editionCode);
        storeSupplyChoice(module.connection(), calc.supplyChoice());
        change.commit();
    } catch (...) {
        calc.arrays.eraseDroppedCircuits();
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
