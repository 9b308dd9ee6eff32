/*
 * Works out a room's supply temperature by applying its sources in a fixed order, each later one
 * replacing the earlier, and copies the general-data limits into the design parameters, with the
 * pressure drop divided by 100.
 */
#include "calc/DesignParameters.h"

#include <algorithm>

namespace lumivara {

namespace {
constexpr double kLowestDesignTemperature = 32;
constexpr double kDefaultDesignTemperature = 42;
} // namespace

double roomSupplyTemperature(const GeneralDesignData& general, const SupplyTemperatureSources& sources) {
    // With Temp_progetto 30, roomManifold 45, no forced supply and first-circuit manifolds {40,
    // 38}, the result goes 42, then 45, then 38.
    double temperature =
        general.Temp_progetto < kLowestDesignTemperature ? kDefaultDesignTemperature : general.Temp_progetto;
    if (sources.roomManifold > 20)
        temperature = sources.roomManifold;
    if (sources.projectSupply > 0) {
        temperature = sources.projectSupply;
    } else if (!sources.firstCircuitManifolds.empty()) {
        // Only the lowest manifold is checked: if it is 0 or less, the earlier value stays even
        // when other manifolds are positive.
        double lowest = *std::min_element(sources.firstCircuitManifolds.begin(), sources.firstCircuitManifolds.end());
        if (lowest > 0)
            temperature = lowest;
    }
    return temperature;
}

DesignParameters designParameters(const GeneralDesignData& general, double supplyTemperature) {
    DesignParameters design;
    design.supplyTemperature = supplyTemperature;
    design.maxCircuitLength = general.Maxlung;
    // MaxPa is stored divided by 100; the other limits are copied unchanged.
    design.maxPressureDrop = general.MaxPa / 100;
    design.sigmaMinDesign = general.Mindtls;
    design.sigmaMaxDesign = general.Maxdtls;
    design.sigmaMin = general.Mindtal;
    design.sigmaMax = general.Maxdtal;
    return design;
}

} // namespace lumivara
