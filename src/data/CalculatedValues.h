#pragma once
// Values shown beside the stored fields of rooms, manifolds and circuits.
// Those that depend only on the record and the catalog are computed here;
// those that show calculation results are added by the calculation from its
// result records (CalculationResults.h) and stay empty without one.

#include "data/ProjectRecords.h"

#include <string>

namespace lumivara {

class CatalogLookups;

struct RoomValues {
    std::string amb_desc;          // "number - description"
    bool V_FX = false;             // a spacing is fixed
    bool V_not_circ_separati = false;
    std::string FXResPassoN;       // labels of the fixed spacings
    std::string FXMarpassoN;
    std::string Sistema;           // description of the room's system
    std::string Rivestimento;      // description of the room's floor covering
    std::string V_tubo;            // descriptions of the loaded pipe and panel
    std::string v_pannello;
};

struct ManifoldValues {
    std::string warner;            // a space, or why the manifold is out of bounds
};

struct CircuitValues {
    bool V_Fissato = false;        // a spacing is fixed
    bool V_FXSUP = false;          // an area is fixed
};

RoomValues roomValues(const Room& room, const CatalogLookups& catalog);
ManifoldValues manifoldValues(const Manifold& manifold);
CircuitValues circuitValues(const Circuit& circuit);

} // namespace lumivara
