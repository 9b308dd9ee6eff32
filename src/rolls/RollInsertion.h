#pragma once
// How the optimizer chooses a roll type for a circuit: when a roll is started
// with it, and when it is added to a growing roll by best fit or by the
// annealing choice. Each returns whether the circuit was put on the roll.

#include "rolls/ListaCirc.h"
#include "rolls/RandomGenerator.h"
#include "rolls/SimAnneal.h"

#include <cstdint>
#include <vector>

namespace lumivara::rolls {

// The roll type with the smallest offcut up to 32000 (the later type on ties).
bool startRoll(ListaCirc& roll, const CircuitRecord& circuit, const RollLengths& lengths);

// The roll type with the smallest offcut once the circuit is added (the later
// type on ties); the roll may change type, also to a shorter one.
bool insertBestFit(ListaCirc& roll, const CircuitRecord& circuit, const RollLengths& lengths);

// Keeps the type when the circuit still fits; otherwise walks the roll types
// and takes each one that wastes no more than the roll's stored free length,
// or that the annealing test accepts. The stored free length is the one of
// the last addition, while the type compared with is the one chosen so far.
bool insertAnnealing(ListaCirc& roll, const CircuitRecord& circuit, const RollLengths& lengths,
                     const SimAnneal& anneal, RandomGenerator& random);

} // namespace lumivara::rolls
