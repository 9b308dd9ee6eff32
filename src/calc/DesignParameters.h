#pragma once
// The design values of a room from the project's general data and the supply
// temperature that reaches it.

#include "calc/CalculationSheet.h"

#include <vector>

namespace lumivara {

// General-data values the sizing reads.
struct GeneralDesignData {
    double Temp_progetto = 0;   // design supply temperature (°C)
    double Maxlung = 0;         // longest circuit (m)
    double MaxPa = 0;           // largest pressure drop per circuit (daPa)
    double Mindtls = 0, Maxdtls = 0; // drop range of the design room (K)
    double Mindtal = 0, Maxdtal = 0; // drop range of the other rooms (K)
};

// Where a room's supply temperature may come from; 0 where there is none.
struct SupplyTemperatureSources {
    double roomManifold = 0;                   // assigned to the room by the project calculation
    double projectSupply = 0;                  // forced by the supply-temperature selection
    std::vector<double> firstCircuitManifolds; // "TH2O" of the manifolds with the code of the room's first circuit
};

// θ_V: the design temperature (42 °C below 32), replaced by the room's
// manifold temperature when above 20, then by the forced project temperature
// when above 0, otherwise by the lowest manifold of the room's first circuit
// when above 0.
double roomSupplyTemperature(const GeneralDesignData& general, const SupplyTemperatureSources& sources);

DesignParameters designParameters(const GeneralDesignData& general, double supplyTemperature);

} // namespace lumivara
