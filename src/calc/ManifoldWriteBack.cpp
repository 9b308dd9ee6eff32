// Writing the manifold results into the project: supply temperature, index
// drop, flow, circuits, pipe drop of the index circuit and the type.
#include "calc/ManifoldWriteBack.h"

#include "app/Numbers.h"
#include "app/TextOps.h"
#include "data/TDMPannNew.h"

namespace lumivara {

void WriteManifoldResults(TDMPannNew& module, const WorkingArrays& arrays, const std::string& edition) {
    const double extraDrop = edition == "MIRADOR_ESP" ? 5 : 0;
    Database& db = module.connection();
    Transaction transaction(db);
    for (const WorkManifold& m : arrays.manifolds) {
        if (m.code.empty())
            break;
        db.exec("UPDATE TXCollettori SET Th2o = ?, DaPa = ?, Portata = ?, Ncircuiti = ?, Dpcirc = ?, "
                "TipoCollettore = ? WHERE Codice = ?",
                {m.TH2O, (m.indexTotalDrop + extraDrop) * 100, m.flow * 3600, std::int64_t{m.circuits},
                 m.indexPipeDrop * 100, m.TipoCollettore, m.code});
    }
    transaction.commit();
}

} // namespace lumivara
