#include "heatloss/LayerEditing.h"

#include "heatloss/MaterialArchive.h"
#include "heatloss/StructureRules.h"

#include <algorithm>

namespace lumivara {

namespace {

std::optional<std::size_t> indexOf(const std::vector<Layer>& layers, std::int64_t posiz) {
    const auto found = std::ranges::find(layers, posiz, &Layer::posiz);
    if (found == layers.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - layers.begin());
}

// The transmittance follows the layers whenever they give one; a structure
// whose k was typed in keeps it until its layers say otherwise (or the user
// asks for the recomputation).
void followLayers(LayerStore& store) {
    std::vector<Layer> layers = store.layers();
    if (StructureTransmittance(layers, 0, 0).fromLayers)
        store.recompute();
}

std::int64_t addLayer(LayerStore& store, const Material& material, std::int64_t posiz) {
    Layer layer;
    layer.posiz = posiz;
    copyMaterial(layer, material);
    store.add(layer);
    followLayers(store);
    return posiz;
}

std::optional<std::int64_t> positionBefore(const std::vector<Layer>& layers, std::size_t index) {
    return insertedLayerPosition(index > 0 ? std::optional(layers[index - 1].posiz) : std::nullopt,
                                 layers[index].posiz);
}

// Right after the layer at `index`: one more than its position, when that
// is still below the next layer's.
std::optional<std::int64_t> positionAfter(const std::vector<Layer>& layers, std::size_t index) {
    const std::int64_t position = layers[index].posiz + 1;
    if (index + 1 < layers.size() && position >= layers[index + 1].posiz)
        return std::nullopt;
    return position;
}

// The position `find` gives among the layers, renumbering them first when
// it gives none; `anchor` is the layer it is found next to.
template <class Find>
std::int64_t positionNear(LayerStore& store, std::int64_t anchor, Find find) {
    std::vector<Layer> layers = store.layers();
    if (auto position = find(layers, *indexOf(layers, anchor)))
        return *position;
    const std::int64_t renumbered = *renumberLayers(store, anchor);
    layers = store.layers();
    return *find(layers, *indexOf(layers, renumbered));
}

std::int64_t endPosition(LayerStore& store) {
    const std::vector<Layer> layers = store.layers();
    return layers.empty() ? renumberedLayerPosition(0) : appendedLayerPosition(layers.back().posiz);
}

} // namespace

std::optional<std::int64_t> renumberLayers(LayerStore& store, std::optional<std::int64_t> posiz) {
    const std::vector<Layer> layers = store.layers();
    std::optional<std::int64_t> moved;
    for (const Layer& layer : layers)
        store.remove(layer.posiz);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        Layer layer = layers[i];
        layer.posiz = renumberedLayerPosition(i);
        if (posiz && layers[i].posiz == *posiz)
            moved = layer.posiz;
        store.add(layer);
    }
    return moved;
}

std::int64_t placeMaterialLayer(LayerStore& store, const Material& material, LayerPlacement where,
                                std::optional<std::int64_t> current) {
    std::int64_t placed = 0;
    store.atomically([&] {
        const std::vector<Layer> layers = store.layers();
        const bool before = where == LayerPlacement::Before && current && indexOf(layers, *current);
        placed = addLayer(store, material, before ? positionNear(store, *current, positionBefore) : endPosition(store));
    });
    return placed;
}

std::int64_t placeTypedLayer(LayerStore& store, const Material& material, std::optional<std::int64_t> lastLeft) {
    std::int64_t placed = 0;
    store.atomically([&] {
        const std::vector<Layer> layers = store.layers();
        const bool after = lastLeft && indexOf(layers, *lastLeft);
        placed = addLayer(store, material, after ? positionNear(store, *lastLeft, positionAfter) : endPosition(store));
    });
    return placed;
}

void changeLayerMaterial(LayerStore& store, std::int64_t posiz, const Material& material) {
    store.atomically([&] {
        std::vector<Layer> layers = store.layers();
        const auto index = indexOf(layers, posiz);
        if (!index)
            return;
        copyMaterial(layers[*index], material);
        store.replace(layers[*index]);
        followLayers(store);
    });
}

void setLayerThickness(LayerStore& store, std::int64_t posiz, double S) {
    store.atomically([&] {
        std::vector<Layer> layers = store.layers();
        const auto index = indexOf(layers, posiz);
        if (!index)
            return;
        layers[*index].S = S;
        store.replace(layers[*index]);
        followLayers(store);
    });
}

void deleteLayer(LayerStore& store, std::int64_t posiz) {
    store.atomically([&] {
        store.remove(posiz);
        followLayers(store);
    });
}

} // namespace lumivara
