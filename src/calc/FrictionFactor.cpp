#include "calc/FrictionFactor.h"

#include <cmath>

namespace lumivara {

double FrictionFactor(double reynolds, double roughness, double innerDiameter) {
    if (reynolds <= 2000)
        return reynolds < 0.1 ? 640 : 64 / reynolds;
    // F(f) = -2 log10(2.51/(Re √f) + ε/(3.7 d)) - 1/√f = 0; 1.09007914957716 is 2.51·2/ln 10.
    double f = 0.0001;
    // Converges in about ten steps; the bound only keeps a wild input from looping.
    for (int iteration = 0; iteration < 1000; ++iteration) {
        double g = std::sqrt(f);
        double h = 2.51 / (reynolds * g) + roughness / (3.7 * innerDiameter);
        double F = -2 * std::log10(h) - 1 / g;
        double step = F / ((1.0900791495771600441 / (reynolds * h) + 0.5) / (f * g));
        if (std::fabs(step) <= 1e-5)
            break;
        f -= step;
    }
    return f;
}

} // namespace lumivara
