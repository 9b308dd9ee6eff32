#include "heatloss/StructureRules.h"

#include "app/Numbers.h"

#include <cmath>

namespace lumivara {

namespace {

// Coefficients are tabulated in kcal/(h m² K); 0.86 turns them into W/(m² K).
constexpr double kKcalPerWatt = 0.86;

// Outside air: forced convection above 4 m/s, a fixed 20 below.
double outsideAir(double VelVento) { return VelVento > 4 ? 9 * std::sqrt(VelVento) + 2 : 20; }

} // namespace

std::optional<SurfaceCoefficients> surfaceCoefficientsOf(std::int64_t TipoStr, double VelVento) {
    const auto kcal = [](double alfa, double beta) {
        return SurfaceCoefficients{alfa / kKcalPerWatt, beta / kKcalPerWatt};
    };
    // Types: 1 inner wall, 8 inner door, 10 inner secondary wall; 2 inner
    // floor; 3 inner ceiling; 4 outer wall, 6 outer ceiling, 9 outer door,
    // 11 outer secondary wall; 5 outer floor.
    switch (TipoStr) {
    case 1:
    case 8:
    case 10: return kcal(7, 7);
    case 2: return kcal(5, 5);
    case 3: return kcal(8, 8);
    case 4:
    case 6:
    case 9:
    case 11: return kcal(7, outsideAir(VelVento));
    case 5: return kcal(5, VelVento > 4 ? 0.7 * outsideAir(VelVento) : 14);
    default: return std::nullopt;
    }
}

std::int64_t appendedLayerPosition(std::int64_t lastPosition) { return lastPosition + kLayerGap; }

std::optional<std::int64_t> insertedLayerPosition(std::optional<std::int64_t> previous, std::int64_t current) {
    const std::int64_t position =
        previous ? static_cast<std::int64_t>(roundHalfToEven((static_cast<double>(*previous) + current) / 2))
                 : current / 2;
    const std::int64_t floor = previous ? *previous : 0;
    if (position <= floor || position >= current)
        return std::nullopt;
    return position;
}

} // namespace lumivara
