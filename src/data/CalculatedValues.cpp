/*
 * Computes the values shown beside room, manifold and circuit records from the record alone and
 * catalog lookups. roomValues reads both the CatalogLookups it is given and the global in-memory
 * catalog(). Each lookup that finds nothing leaves its field empty.
 */
#include "data/CalculatedValues.h"

#include "app/Messages.h"
#include "app/TextOps.h"
#include "data/CatalogLookups.h"
#include "data/CatalogTexts.h"
#include "data/InMemoryCatalog.h"

namespace lumivara {

RoomValues roomValues(const Room& room, const CatalogLookups& catalog) {
    RoomValues values;
    // Room 12 "Kitchen" gives "12 - Kitchen"; a room without a number gives " - Kitchen".
    values.amb_desc = trimSpaces(room.Amb ? std::to_string(*room.Amb) : std::string()) + " - " + room.Desc;
    // A spacing counts as fixed only when it is above 0.
    values.V_FX = room.FXResPasso > 0 || room.FxMarPasso > 0;
    values.V_not_circ_separati = !room.circ_separati;
    values.FXResPassoN = catalog.spacingLabel(room.FXResPasso);
    values.FXMarpassoN = catalog.spacingLabel(room.FxMarPasso);
    if (auto system = catalog.system(room.tipoPav))
        values.Sistema = shownSystemName(system->CodPav, system->Descr);
    if (auto covering = catalog.covering(room.Codriv))
        values.Rivestimento = shownCovering(covering->Descrizione);
    if (const Pipe* pipe = lumivara::catalog().findPipe(room.Codtubo))
        values.V_tubo = pipe->desc;
    if (const Panel* panel = lumivara::catalog().findPanel(room.CODPANN))
        values.v_pannello = panel->desc;
    return values;
}

ManifoldValues manifoldValues(const Manifold& manifold) {
    ManifoldValues values;
    // Equal to MaxPa passes; only a larger Dpcirc shows the message, otherwise a single space.
    values.warner = manifold.Dpcirc > manifold.MaxPa ? msg(3723_msg) : std::string(" ");
    return values;
}

CircuitValues circuitValues(const Circuit& circuit) {
    CircuitValues values;
    // The same rule as for rooms: a value above 0 means fixed.
    values.V_Fissato = circuit.FXResPasso > 0 || circuit.FXMarPasso > 0;
    values.V_FXSUP = circuit.FXSupRicR > 0 || circuit.FXSupRicM > 0;
    return values;
}

} // namespace lumivara
