#pragma once
// Copies of a room and of a circuit, each in one transaction.

#include "data/ProjectRecords.h"

#include <cstdint>
#include <optional>

namespace lumivara {

class TDMPannNew;

// A copy of the room under the next number, named "<name> (2)" (or the
// first free "(n)"), with its circuits, their runs and its default runs; the
// new number, or nothing when there is no such room.
std::optional<std::int64_t> duplicateRoom(TDMPannNew& module, std::int64_t Amb);
// A copy of the circuit and its runs, the next circuit of its room; the new id.
std::optional<Id> duplicateCircuit(TDMPannNew& module, Id id_circuito);

} // namespace lumivara
