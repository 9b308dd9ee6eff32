/*
 * Builds a system's output table. It steps the spacing through whole multiples of the panel pitch
 * and computes one row for each table covering resistance at every spacing. Both builders take the
 * next number from the store's tableCounter, so a detailed build uses up a table number even
 * though its rows never enter the store.
 */
#include "calc/SystemTable.h"

#include "calc/OutputTables.h"

#include <cmath>

namespace lumivara {

namespace {

constexpr int kSmallestSpacing = 30;  // mm
constexpr int kLargestSpacing = 500;  // mm

void scale(SystemRow& row, double factor) {
    row.kH *= factor;
    row.qGOccupied *= factor;
    row.deltaThetaGOccupied *= factor;
    row.qGPerimeter *= factor;
    row.deltaThetaGPerimeter *= factor;
}

// Calls `add` with every detailed row of the table, in spacing then
// covering-resistance order.
template <typename Add>
void forEachRow(const SystemInputs& raw, const TFMax& limits, int tableNumber, Add add) {
    // With a pitch of zero or less the spacing never passes the upper bound, so the loop would
    // never end; such a system gets no rows.
    if (raw.panelPitch <= 0)
        return;
    SystemInputs inputs = raw;
    inputs.screedConductivity = effectiveScreedConductivity(raw);
    const double largestTableSpacingMm = kLargestTableSpacing * 1000;
    for (int k = 1;; ++k) {
        double spacingMm = static_cast<double>(k) * raw.panelPitch;
        if (spacingMm > kLargestSpacing)
            break;
        if (spacingMm < kSmallestSpacing)
            continue;
        // kLargestTableSpacing is in metres, hence the ×1000. With 375 mm, a 450 mm row is
        // computed at 0.375 m and then scaled by 375/450 ≈ 0.83.
        bool beyondTable = spacingMm > largestTableSpacingMm;
        double spacing = beyondTable ? kLargestTableSpacing : spacingMm / 1000;
        for (double coveringResistance : kTableCoveringResistances) {
            DetailedRow detail = ComputeRow(inputs, spacing, coveringResistance, limits);
            detail.row.tableNumber = tableNumber;
            detail.row.spacing = static_cast<int>(std::lround(spacingMm));
            if (beyondTable)
                scale(detail.row, largestTableSpacingMm / spacingMm);
            add(detail);
        }
    }
}

} // namespace

void BuildSystemTable(const SystemInputs& inputs, const TFMax& limits, SystemRowStore& store) {
    int tableNumber = ++store.tableCounter;
    forEachRow(inputs, limits, tableNumber, [&](const DetailedRow& detail) { store.rows.push_back(detail.row); });
}

std::vector<DetailedRow> BuildDetailedSystemTable(const SystemInputs& inputs, const TFMax& limits,
                                                  SystemRowStore& store) {
    int tableNumber = ++store.tableCounter;
    std::vector<DetailedRow> rows;
    forEachRow(inputs, limits, tableNumber, [&](const DetailedRow& detail) { rows.push_back(detail); });
    return rows;
}

} // namespace lumivara
