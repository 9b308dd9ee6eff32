#include "calc/WorkingArrays.h"

#include "app/TextOps.h"

#include <algorithm>

namespace lumivara {

namespace {
bool sameManifold(const std::string& a, const std::string& b) {
    return upperAscii(trimSpaces(a)) == upperAscii(trimSpaces(b));
}
} // namespace

int WorkingArrays::roomIndex(std::int64_t Amb) const {
    for (std::size_t i = 0; i < rooms.size(); ++i)
        if (rooms[i].Amb() == Amb)
            return static_cast<int>(i);
    return -1;
}

WorkRoom* WorkingArrays::room(std::int64_t Amb) {
    int i = roomIndex(Amb);
    return i < 0 ? nullptr : &rooms[static_cast<std::size_t>(i)];
}

const WorkRoom* WorkingArrays::room(std::int64_t Amb) const {
    int i = roomIndex(Amb);
    return i < 0 ? nullptr : &rooms[static_cast<std::size_t>(i)];
}

WorkManifold* WorkingArrays::manifold(const std::string& code) {
    auto it = std::find_if(manifolds.begin(), manifolds.end(),
                           [&](const WorkManifold& m) { return sameManifold(m.code, code); });
    return it == manifolds.end() ? nullptr : &*it;
}

const WorkManifold* WorkingArrays::manifold(const std::string& code) const {
    return const_cast<WorkingArrays*>(this)->manifold(code);
}

WorkManifold* WorkingArrays::manifoldOf(const WorkCircuit& circuit) {
    if (circuit.manifoldIndex < 0 || circuit.manifoldIndex >= static_cast<int>(manifolds.size()))
        return nullptr;
    return &manifolds[static_cast<std::size_t>(circuit.manifoldIndex)];
}

const WorkManifold* WorkingArrays::manifoldOf(const WorkCircuit& circuit) const {
    return const_cast<WorkingArrays*>(this)->manifoldOf(circuit);
}

void WorkCircuit::clearResults() {
    WorkCircuit blank;
    blank.Amb = Amb;
    blank.sequence = sequence;
    blank.id_circuito = id_circuito;
    blank.Codicecollettore = Codicecollettore;
    blank.manifoldIndex = manifoldIndex;
    blank.adduzione = adduzione;
    blank.cod_modifiche = cod_modifiche;
    blank.FXSupRicR = FXSupRicR;
    blank.FXSupRicM = FXSupRicM;
    blank.FXSupRic = FXSupRic;
    blank.FXRespasso = FXRespasso;
    blank.FXMarpasso = FXMarpasso;
    blank.processed = processed;
    blank.lengthComputed = lengthComputed;
    blank.length = length;
    *this = std::move(blank);
}

const WorkCircuit* WorkingArrays::circuit(std::int64_t id_circuito) const {
    auto it = std::find_if(circuits.begin(), circuits.end(),
                           [&](const WorkCircuit& c) { return c.id_circuito == id_circuito; });
    return it == circuits.end() ? nullptr : &*it;
}

} // namespace lumivara
