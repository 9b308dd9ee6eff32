#include "rolls/RollInsertion.h"

namespace lumivara::rolls {

namespace {

// Largest offcut accepted when a roll is started.
constexpr std::int64_t largestStartingOffcut = 32000;
// Stands for "no roll type fits yet" in the best-fit choice.
constexpr std::int64_t noFitMarker = 1000000;

std::int64_t lengthOf(const RollLengths& lengths, int type) { return lengths[static_cast<std::size_t>(type)]; }

int typeCount(const RollLengths& lengths) { return static_cast<int>(lengths.size()); }

// The roll type that leaves the smallest offcut for `needed` metres, the
// later type on ties; offcuts above `bound` do not count, except for type 0
// when `typeZeroUnbounded`. -1 when no type fits.
int tightestType(const RollLengths& lengths, std::int64_t needed, std::int64_t bound, bool typeZeroUnbounded) {
    int chosen = -1;
    std::int64_t bestOffcut = bound;
    for (int i = 0; i < typeCount(lengths); ++i) {
        std::int64_t offcut = lengthOf(lengths, i) - needed;
        if (offcut >= 0 && ((i == 0 && typeZeroUnbounded) || offcut <= bestOffcut)) {
            chosen = i;
            bestOffcut = offcut;
        }
    }
    return chosen;
}

bool putOnRollOfType(ListaCirc& roll, int type, const CircuitRecord& circuit, const RollLengths& lengths) {
    if (type < 0)
        return false;
    roll.type = type;
    roll.add(circuit, lengths);
    return true;
}

} // namespace

bool startRoll(ListaCirc& roll, const CircuitRecord& circuit, const RollLengths& lengths) {
    return putOnRollOfType(roll, tightestType(lengths, circuit.length, largestStartingOffcut, false), circuit, lengths);
}

bool insertBestFit(ListaCirc& roll, const CircuitRecord& circuit, const RollLengths& lengths) {
    const std::int64_t t = roll.total + circuit.length;
    return putOnRollOfType(roll, tightestType(lengths, t, noFitMarker, true), circuit, lengths);
}

bool insertAnnealing(ListaCirc& roll, const CircuitRecord& circuit, const RollLengths& lengths,
                     const SimAnneal& anneal, RandomGenerator& random) {
    const std::int64_t t = roll.total + circuit.length;
    if (lengthOf(lengths, roll.type) >= t) {
        roll.add(circuit, lengths);
        return true;
    }
    bool chosen = false;
    for (int i = 0; i < typeCount(lengths); ++i) {
        std::int64_t d = lengthOf(lengths, i) - t;
        if (d < 0)
            continue;
        if (d <= roll.freeLength) {
            roll.type = i;
            chosen = true;
            continue;
        }
        double worsening = (static_cast<double>(d) / static_cast<double>(lengthOf(lengths, i)) -
                            static_cast<double>(roll.freeLength) / static_cast<double>(lengthOf(lengths, roll.type))) *
                           100.0;
        if (anneal.accepts(worsening, random)) {
            roll.type = i;
            chosen = true;
        }
    }
    if (chosen)
        roll.add(circuit, lengths);
    return chosen;
}

} // namespace lumivara::rolls
