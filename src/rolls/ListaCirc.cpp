#include "rolls/ListaCirc.h"

namespace lumivara::rolls {

void ListaCirc::add(const CircuitRecord& circuit, const RollLengths& rollLengths) {
    circuits.push_back(circuit);
    total += circuit.length;
    freeLength = rollLengths[static_cast<std::size_t>(type)] - total;
}

void ListaCirc::clear() {
    circuits.clear();
    type = -1;
    total = 0;
    freeLength = 0;
}

} // namespace lumivara::rolls
