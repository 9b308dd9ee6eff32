#pragma once
// A system's output table: for every spacing k·Pas from 30 to 500 mm, one row
// per table covering resistance. Spacings above 375 mm are computed at 375 mm
// and scaled by 375/spacing.

#include "calc/HeatOutputRow.h"

#include <vector>

namespace lumivara {

// The rows of every table built since the catalog was loaded.
struct SystemRowStore {
    std::vector<SystemRow> rows;   // row r (1-based) is rows[r - 1]
    int tableCounter = 0;

    int rowCount() const { return static_cast<int>(rows.size()); }
    void clear() {
        rows.clear();
        tableCounter = 0;
    }
};

// Appends the system's rows to the store under the next table number.
void BuildSystemTable(const SystemInputs& inputs, const TFMax& limits, SystemRowStore& store);
// The same rows with the factors behind them, for the yields table.
std::vector<DetailedRow> BuildDetailedSystemTable(const SystemInputs& inputs, const TFMax& limits,
                                                  SystemRowStore& store);

} // namespace lumivara
