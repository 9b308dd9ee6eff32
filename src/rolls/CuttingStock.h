#pragma once
// The cutting-stock model of the least-offcut optimizer over the COIN-OR
// solvers: CLP for the linear relaxation grown by column generation, CBC for
// whole rolls over the generated columns.

#include "rolls/PatternPricing.h"

#include <cstdint>
#include <vector>

namespace lumivara::rolls {

struct CuttingStockProblem {
    std::vector<std::int32_t> lengths;     // distinct circuit lengths, all positive
    std::vector<std::int32_t> demands;     // circuits of each length
    std::vector<std::int32_t> rollLengths; // distinct, positive
};

struct CuttingStockSolution {
    std::vector<RollPattern> rolls; // one per roll; may cut more circuits of a length than asked
    double relaxationBound = 0.0;   // no packing uses less roll length
};

// `start` is a packing that cuts every circuit (one pattern per roll): its
// patterns start the columns, so the answer is never worse than it. Every
// total of roll lengths is a multiple of `step`: the search ends once a
// packing reaches the bound rounded up to it, or can gain less than one step.
CuttingStockSolution solveCuttingStock(const CuttingStockProblem& problem, const std::vector<RollPattern>& start,
                                       std::int64_t step);

} // namespace lumivara::rolls
