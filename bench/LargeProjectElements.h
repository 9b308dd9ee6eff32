#pragma once
// Heat-loss elements for every room of the open project: a south wall with a
// window and a floor on the ground.

#include "data/TDMPannNew.h"
#include "heatloss/HeatLossRecords.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumivara::bench {

// Codes of the shipped archive: exposures 1 "Esterna Sud" and 11 "Terreno",
// structures 1 outer wall, 6 window, 3 floor on the ground.
inline std::vector<ElementRow> elementsOfEveryRoom() {
    std::vector<ElementRow> rows;
    std::int64_t ID = 0;
    const auto add = [&](std::int64_t Amb, std::int64_t parent, std::int64_t exposure, std::int64_t structure,
                         std::int64_t type, double height, double width, double k) {
        ElementRow row;
        row.ID = ++ID, row.Ambiente = Amb, row.idFiglio = parent, row.CodiceEsp = exposure;
        row.CodiceStr = structure, row.idTipo = type, row.Altezza = height, row.Larghezza = width, row.k = k;
        rows.push_back(row);
        return row.ID;
    };
    for (const Room& room : dataModule().rooms()) {
        const std::int64_t Amb = *room.Amb;
        const std::int64_t wall = add(Amb, add(Amb, kTopLevel, 1, 0, 0, 0, 0, 0), 1, 1, 0, 2.7, 4, 0.28);
        add(Amb, wall, 1, 6, 7, 1.5, 1.2, 1.3);
        const double side = std::sqrt(std::max(room.SupT, 1.0));
        add(Amb, add(Amb, kTopLevel, 11, 0, 0, 0, 0, 0), 11, 3, 0, side, side, 0.3);
    }
    return rows;
}

} // namespace lumivara::bench
