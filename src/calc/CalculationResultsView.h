#pragma once
// The calculated values of the data module, read from the working arrays of
// the last calculation.

#include "data/CalculationResults.h"

namespace lumivara {

struct WorkingArrays;

// The values of one room, circuit and manifold in the units the pages show.
RoomResult roomResult(const WorkingArrays& arrays, std::int64_t Amb);
CircuitResult circuitResult(const WorkingArrays& arrays, std::int64_t id_circuito);
ManifoldResult manifoldResult(const WorkingArrays& arrays, const std::string& Codice);

// The results of the process's project calculation, refreshed after every pass.
const CalculationResults& calculationResultsView();

} // namespace lumivara
