#pragma once
// The spacings a designer may fix in a room of a system: "0" (chosen by the
// program) and the nominal label of every rule of the system's firm whose
// spacing is a multiple of the panel's pitch and that lets the user fix it
// in the zone, by spacing.

#include <string>
#include <vector>

namespace lumivara {

struct InMemoryCatalog;

struct SpacingChoice {
    std::string label;   // "Pasnom", "0" for the program's choice
    int spacing = 0;     // mm
};

std::vector<SpacingChoice> fixableSpacings(const InMemoryCatalog& catalog, const std::string& systemCode,
                                           bool perimeter);

// Pra/Teo of the last rule with this spacing, whatever its firm; 1 without one.
double spacingLengthFactor(const InMemoryCatalog& catalog, int spacing);

// A label back to millimetres: the rule with that "Pasnom", else the number it reads as.
int spacingOfLabel(const InMemoryCatalog& catalog, const std::string& label);

} // namespace lumivara
