// Temperature drop σ and mean water-to-room temperature difference Δθ_H of a
// circuit (EN 1264-3), for the sheet's supply-to-room difference Δθ_V.
#include "calc/CalculationSheet.h"

#include <cmath>

namespace lumivara {

// Uses the arithmetic mean while σ/Δθ_H is at most 0.5, else a closed form. Example: supply 10 and
// σ 5 give 7.5 and a ratio of 0.67, so D = 6900, x ≈ 1.231 and Δθ_H ≈ 7.21.
double meanTemperatureDifference(double supply, double sigma) {
    if (sigma > supply)
        sigma = supply * (std::sqrt(191.99) - 12) / 2;
    double deltaThetaH = supply - sigma / 2;
    if (sigma / deltaThetaH > 0.5) {
        double D = 12 * (12 * supply * supply - 12 * supply * sigma - sigma * sigma);
        double r = D > 0 ? std::sqrt(D) : 0;
        double x = (12 * supply - r) / (6 * sigma);
        deltaThetaH = 4 * supply / (3 * x * x + 1);
    }
    return deltaThetaH;
}

// Δθ_H is held at 2 or more. Supply 10 with Δθ_H 9 gives σ = 2 and a ratio of 0.22, so σ is kept
// as is.
double temperatureDrop(double supply, double deltaThetaH) {
    if (deltaThetaH < 2)
        deltaThetaH = 2;
    double sigma = 2 * (supply - deltaThetaH);
    if (sigma / deltaThetaH > 0.5)
        sigma = 3 * deltaThetaH * (std::sqrt(1 + 4 * (supply - deltaThetaH) / (3 * deltaThetaH)) - 1);
    return sigma;
}

double OBJrette::DeltaThetaH(double sigma) const { return meanTemperatureDifference(candidate.supplyToRoom, sigma); }

double OBJrette::Sigma(double deltaThetaH) const { return temperatureDrop(candidate.supplyToRoom, deltaThetaH); }

} // namespace lumivara
