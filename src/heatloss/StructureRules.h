#pragma once
// Rules of the structure archive: the surface coefficients a structure type
// takes at a wind speed, and where a new layer goes among the others.

#include <cstdint>
#include <optional>

namespace lumivara {

struct SurfaceCoefficients {
    double alfa = 0; // inside, W/(m² K)
    double beta = 0; // outside, W/(m² K)
};

// What a structure of type `TipoStr` gets when added or retyped; nothing for
// windows (7), thermal bridges (12) and unknown types, which keep theirs.
std::optional<SurfaceCoefficients> surfaceCoefficientsOf(std::int64_t TipoStr, double VelVento);

// Layers are ordered by `posiz`, one million apart when laid out, so that
// about twenty insertions fit at one place before renumbering.
inline constexpr std::int64_t kLayerGap = 1000000;

std::int64_t appendedLayerPosition(std::int64_t lastPosition);

// Before the layer at `current`: the rounded mean with the previous layer,
// or half of `current` before the first. Nothing when no whole number is
// left between them (or above 0): the layers must be renumbered first.
std::optional<std::int64_t> insertedLayerPosition(std::optional<std::int64_t> previous, std::int64_t current);

// The position of the layer at `index` (from 0) after renumbering.
constexpr std::int64_t renumberedLayerPosition(std::size_t index) {
    return static_cast<std::int64_t>(index + 1) * kLayerGap;
}

} // namespace lumivara
