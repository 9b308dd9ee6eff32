#pragma once
// A list of circuits: the optimizer's input (all circuits) and each roll
// being filled (its type and the circuits put on it, in the order added).

#include <cstdint>
#include <vector>

namespace lumivara::rolls {

// Roll lengths in whole metres; a roll's type is its index here.
using RollLengths = std::vector<std::int32_t>;

struct CircuitRecord {
    std::int32_t length = 0; // whole metres
    bool assigned = false;
    std::int64_t id = 0; // carried along, never computed with
};

class ListaCirc {
public:
    std::vector<CircuitRecord> circuits;
    int type = -1;               // index into the roll lengths; -1 before one is chosen
    std::int64_t total = 0;      // length of the circuits held
    std::int64_t freeLength = 0; // roll length of the type minus the total, as of the last addition

    int count() const { return static_cast<int>(circuits.size()); }
    // Appends the circuit and refreshes the total and the free length for the
    // current type; changing the type alone leaves the free length as it was.
    void add(const CircuitRecord& circuit, const RollLengths& rollLengths);
    void clear();
};

} // namespace lumivara::rolls
