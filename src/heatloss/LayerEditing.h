#pragma once
// Editing the layers of one structure, wherever they are kept (the archive
// of the heat-loss table, the floor and ceiling library of the data
// database): where a new layer goes, renumbering when the gaps are used up,
// and the transmittance that follows. Every edit is one change: all of it
// is kept or none.

#include "heatloss/HeatLossCalculation.h"
#include "heatloss/HeatLossRecords.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace lumivara {

struct Material;

// The layers of one structure and its transmittance.
class LayerStore {
public:
    virtual ~LayerStore() = default;
    // In `posiz` order.
    virtual std::vector<Layer> layers() = 0;
    virtual void add(const Layer& layer) = 0;
    // Overwrites the layer at `layer.posiz`.
    virtual void replace(const Layer& layer) = 0;
    virtual void remove(std::int64_t posiz) = 0;
    // Computes the transmittance from the layers (or the surface
    // coefficients) and stores it with the layers' `r`, `rv` and `ds`.
    virtual Transmittance recompute() = 0;
    // Runs `change` so that it is kept whole or not at all.
    virtual void atomically(const std::function<void()>& change) = 0;
};

enum class LayerPlacement {
    Before, // before the current layer
    AtEnd,  // after the last one
};

// A new layer of `material`; before the layer at `current` or at the end
// (also when there is no current layer). Returns its position.
std::int64_t placeMaterialLayer(LayerStore& store, const Material& material, LayerPlacement where,
                                std::optional<std::int64_t> current);

// A layer typed in at the end of the list goes right after the layer the
// cursor last left (at the end when there is none). Returns its position.
std::int64_t placeTypedLayer(LayerStore& store, const Material& material, std::optional<std::int64_t> lastLeft);

// The layer at `posiz` becomes of another material, keeping its place.
void changeLayerMaterial(LayerStore& store, std::int64_t posiz, const Material& material);

void setLayerThickness(LayerStore& store, std::int64_t posiz, double S);

void deleteLayer(LayerStore& store, std::int64_t posiz);

// Lays the layers out again one gap apart, keeping their order; returns
// the new position of the layer that was at `posiz` (if it is there).
std::optional<std::int64_t> renumberLayers(LayerStore& store, std::optional<std::int64_t> posiz);

} // namespace lumivara
