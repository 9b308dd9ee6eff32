/*
 * Supplies the twelve covering categories from a table of message ids and resistances, named in
 * table order for display and looked up from 1 by category number. It also resets and reads the
 * design covering resistance held in the calculation sheet's environment.
 */
#include "calc/CoveringPresets.h"

#include "app/Messages.h"
#include "calc/CalculationSheet.h"

#include <array>

namespace lumivara {

namespace {

struct PresetEntry {
    MessageId text;
    double resistance;
};

// From no covering through tiles, vinyl and parquet to thick carpet.
constexpr std::array<PresetEntry, 12> kPresets{{
    {3790_msg, 0},
    {3877_msg, 0.01},
    {3791_msg, 0.02},
    {3792_msg, 0.03},
    {3878_msg, 0.04},
    {3879_msg, 0.06},
    {3794_msg, 0.06},
    {3880_msg, 0.08},
    {3795_msg, 0.1},
    {3796_msg, 0.13},
    {3797_msg, 0.15},
    {3798_msg, 0},
}};

} // namespace

std::vector<CoveringPreset> coveringPresets() {
    std::vector<CoveringPreset> presets;
    for (const auto& entry : kPresets)
        presets.push_back({" - " + msg(entry.text), entry.resistance});
    return presets;
}

std::optional<double> coveringPresetResistance(std::int64_t category) {
    // Category 1 maps to the first entry; 0, negatives and anything over 12 give nothing.
    if (category < 1 || category > static_cast<std::int64_t>(kPresets.size()))
        return std::nullopt;
    return kPresets[static_cast<std::size_t>(category - 1)].resistance;
}

// Writes the shared calculation sheet, so every later read of designCoveringResistance sees 0.1.
void resetDesignCoveringResistance() { calculationSheet().environment.designCoveringResistance = 0.1; }

double designCoveringResistance() { return calculationSheet().environment.designCoveringResistance; }

} // namespace lumivara
