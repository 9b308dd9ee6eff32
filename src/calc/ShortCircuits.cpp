// Circuits the calculation found too short to lay.
#include "calc/ProjectCalculation.h"
#include "data/InMemoryCatalog.h"

namespace lumivara {

// Only a length this calculation computed counts: a room that could not be
// prepared or sized keeps its circuits, whatever their stored results.
std::optional<RemovedCircuit> ProjectCalculation::FindShortCircuit() const {
    return firstShortCircuit(arrays.circuits);
}

std::optional<RemovedCircuit> ProjectCalculation::firstShortCircuit(std::span<const WorkCircuit> circuits) const {
    const double shortest = env_.catalog->firm.min_lung_circuito_cancella;
    for (const WorkCircuit& c : circuits) {
        if (c.id_circuito <= 0 || !c.lengthComputed || c.length > shortest)
            continue;
        const WorkRoom* room = arrays.room(c.Amb);
        if (!room || room->code < 0)
            continue;
        return RemovedCircuit{c.id_circuito, c.Amb, room->sizing.input.desc};
    }
    return std::nullopt;
}

} // namespace lumivara
