#pragma once
// The alternatives of the bill: the rule groups offered to the designer and
// the choice of one of a group's alternatives.

#include "data/Database.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lumivara::quantities {

struct AlternativeGroup {
    std::string OGGETTO1, COD_CALCOLO;
    std::string ALT1;               // heading of the group
    std::int64_t ALTERN = 0;        // chosen alternative, from 1
    std::string ALT2;               // its description
    std::vector<std::string> choices; // "DESC_ALTERN" of the group's alternatives in "ALTERN" order
    // The same in the current language, as pages and documents show them.
    std::string shownHeading, shownChoice;
    std::vector<std::string> shownChoices;
};

// The groups that offer alternatives and have a rule line with a quantity.
std::vector<AlternativeGroup> alternativeGroups(Database& project);

// Chooses the alternative at `index` (from 0) of the group's list; false
// when the group has no such alternative. The choice takes effect at the
// next recomputation.
bool chooseAlternative(Database& project, const AlternativeGroup& group, std::size_t index);

} // namespace lumivara::quantities
