#include "heatloss/RoomDuplicate.h"

#include "data/DuplicateCommands.h"
#include "data/TDMPannNew.h"
#include "heatloss/HeatLossLifecycle.h"
#include "heatloss/HeatLossTable.h"

#include <algorithm>
#include <map>

namespace lumivara {

namespace {

// The room's rows again under another room, with ids of their own; a row's
// parent is its parent's copy.
void copyRoomRows(HeatLossTable& table, std::int64_t fromAmbiente, std::int64_t toAmbiente) {
    std::int64_t next = 1;
    for (const ElementRow& row : table.elements)
        next = std::max(next, row.ID + 1);
    std::map<std::int64_t, std::int64_t> newIds;
    std::vector<ElementRow> copies;
    for (const ElementRow& row : table.elements)
        if (row.Ambiente == fromAmbiente) {
            copies.push_back(row);
            copies.back().ID = newIds[row.ID] = next++;
            copies.back().Ambiente = toAmbiente;
        }
    for (ElementRow& copy : copies)
        if (!copy.isExposure())
            if (const auto parent = newIds.find(copy.idFiglio); parent != newIds.end())
                copy.idFiglio = parent->second;
    table.elements.insert(table.elements.end(), copies.begin(), copies.end());
}

} // namespace

std::optional<std::int64_t> duplicateRoomWithHeatLoss(TDMPannNew& module, HeatLossTable& table, std::int64_t Amb) {
    Transaction transaction(module.connection(), {"main"});
    const std::optional<std::int64_t> copy = duplicateRoom(module, Amb);
    if (!copy)
        return std::nullopt;
    copyRoomRows(table, Amb, *copy);
    try {
        if (!prepareHeatLossElements()) {
            table.removeRoom(*copy);
            return std::nullopt;
        }
        transaction.commit();
    } catch (...) {
        table.removeRoom(*copy); // the project keeps no copy either
        throw;
    }
    publishHeatLossElements();
    return copy;
}

} // namespace lumivara
