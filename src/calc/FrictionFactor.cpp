#include "calc/FrictionFactor.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace lumivara {

namespace {

double colebrook(double reynolds, double roughness, double innerDiameter) {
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

// A recalculation sizes the same rooms and circuits again at every pass, so
// the same pipe at the same flow comes back over and over: the last factor
// of each slot is kept, per thread.
struct SolvedPipe {
    double reynolds = 0, roughness = 0, innerDiameter = 0, friction = 0;
};
constexpr std::size_t kSolvedPipes = 1024;
thread_local std::array<SolvedPipe, kSolvedPipes> solvedPipes;

std::size_t slotOf(double reynolds, double roughness, double innerDiameter) {
    std::uint64_t h = std::bit_cast<std::uint64_t>(reynolds);
    h = (h ^ std::bit_cast<std::uint64_t>(roughness)) * 0x9E3779B97F4A7C15ull;
    h = (h ^ std::bit_cast<std::uint64_t>(innerDiameter)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 54) % kSolvedPipes;
}

} // namespace

double FrictionFactor(double reynolds, double roughness, double innerDiameter) {
    if (reynolds <= 2000)
        return reynolds < 0.1 ? 640 : 64 / reynolds;
    // Only slots a turbulent flow filled can match (a Reynolds number above 2000).
    SolvedPipe& slot = solvedPipes[slotOf(reynolds, roughness, innerDiameter)];
    if (slot.reynolds == reynolds && slot.roughness == roughness && slot.innerDiameter == innerDiameter)
        return slot.friction;
    slot = {reynolds, roughness, innerDiameter, colebrook(reynolds, roughness, innerDiameter)};
    return slot.friction;
}

} // namespace lumivara
