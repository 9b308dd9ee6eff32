// Writing the manifold results into the project: supply temperature, index
// drop, flow, circuits, pipe drop of the index circuit and the type.
#include "calc/ManifoldWriteBack.h"

#include "app/Numbers.h"
#include "calc/ProjectCalculation.h"
#include "app/TextOps.h"
#include "data/TDMPannNew.h"

#include <cmath>
#include <vector>

namespace lumivara {

namespace {

// Exact comparison of the six written fields; any difference at all marks the row for writing.
bool sameResults(const Manifold& stored, const Manifold& result) {
    return stored.Th2o == result.Th2o && stored.DaPa == result.DaPa && stored.Portata == result.Portata &&
           stored.Ncircuiti == result.Ncircuiti && stored.Dpcirc == result.Dpcirc &&
           stored.TipoCollettore == result.TipoCollettore;
}

} // namespace

double manifoldDropMargin(const std::string& edition) { return edition == "MIRADOR_ESP" ? 5 : 0; }

// Rows whose results did not change are left alone, so that a pass over an
// unchanged project costs the file nothing.
void WriteManifoldResults(TDMPannNew& module, const WorkingArrays& arrays, const std::string& edition) {
    const double extraDrop = manifoldDropMargin(edition);
    std::vector<Manifold> changed;
    // Each stored row is taken by value, so result starts from the old values for the comparison.
    // Manifolds without a working entry or code are never written.
    for (Manifold stored : module.manifolds()) {
        const WorkManifold* m = arrays.manifold(stored.Codice);
        if (!m || m->code.empty())
            continue;
        Manifold result = stored;
        result.Th2o = m->TH2O;
        // Drops go from kPa to daPa with the margin added first, so 2.3 kPa with margin 5 stores
        // 730. Flow goes from kg/s to kg/h.
        result.DaPa = (m->indexTotalDrop + extraDrop) * 100;
        result.Portata = m->flow * 3600;
        result.Ncircuiti = m->circuits;
        result.Dpcirc = m->indexPipeDrop * 100;
        result.TipoCollettore = m->TipoCollettore;
        if (!sameResults(stored, result))
            changed.push_back(result);
    }
    if (changed.empty())
        return;
    Database& db = module.connection();
    // All changed rows go through one transaction, committed after the last update. No transaction
    // is opened when nothing changed.
    Transaction transaction(db);
    for (const Manifold& m : changed)
        db.exec("UPDATE TXCollettori SET Th2o = ?, DaPa = ?, Portata = ?, Ncircuiti = ?, Dpcirc = ?, "
                "TipoCollettore = ? WHERE rowid = ?",
                {m.Th2o, m.DaPa, m.Portata, m.Ncircuiti, m.Dpcirc, m.TipoCollettore, m.rowid});
    transaction.commit();
}

bool storeSupplyChange(TDMPannNew& module, const ProjectCalculation& calc) {
    // Values closer than 1e-9 count as equal, so rounding noise does not mark the project as
    // changed.
    auto differs = [](double a, double b) { return std::abs(a - b) > 1e-9; };
    bool changed = false;
    // Unlike WriteManifoldResults, each manifold whose temperature differs is written on its own
    // through the module, and only Th2o changes.
    for (Manifold& manifold : module.manifolds())
        if (const WorkManifold* work = calc.arrays.manifold(manifold.Codice); work && differs(manifold.Th2o, work->TH2O)) {
            manifold.Th2o = work->TH2O;
            module.writeManifold(manifold);
            changed = true;
        }
    // The design temperature is posted only when it differs from the calculation's.
    if (auto general = module.generalData(); general && differs(general->Temp_progetto, calc.general().Temp_progetto)) {
        general->Temp_progetto = calc.general().Temp_progetto;
        module.postGeneralData(*general);
        changed = true;
    }
    return changed;
}

} // namespace lumivara
