#pragma once
// Duplicating a room copies its heat-loss rows too: the project's rows and
// the element file change in one commit (ElementFileCommit.h).

#include <cstdint>
#include <optional>

namespace lumivara {

class TDMPannNew;
class HeatLossTable;

// The copy's number; nothing when there is no such room or the element file
// could not be written (then nothing changed).
std::optional<std::int64_t> duplicateRoomWithHeatLoss(TDMPannNew& module, HeatLossTable& table, std::int64_t Amb);

} // namespace lumivara
