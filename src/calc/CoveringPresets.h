#pragma once
// The theoretical covering categories a designer can size for before the
// final floor covering is known (1–12, general data "Rlambda_preventivo").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivara {

struct CoveringPreset {
    std::string name;  // " - " + the category's text in the current language
    double resistance; // m² K/W
};

// The twelve categories in their order, named in the current language.
std::vector<CoveringPreset> coveringPresets();
// The resistance of a category 1–12; nothing for any other value (no category).
std::optional<double> coveringPresetResistance(std::int64_t category);
// Back to the covering resistance EN 1264 sizes for when nothing larger is
// known (0.1 m² K/W), as choosing another language leaves it.
void resetDesignCoveringResistance();
double designCoveringResistance();

} // namespace lumivara
