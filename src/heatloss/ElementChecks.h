#pragma once
// The checks an element table passes before it is computed or stored: every
// field within its physical range, the openings of a wall within the wall,
// IDs unique, and parent links a tree of exposure, structure and opening
// inside one room. An element file may come from anywhere; these keep absurd
// values out of the rooms' requirements and keep the walks over the tree
// linear (repeated IDs would multiply every level below them).

#include "heatloss/HeatLossRecords.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivara {

// The values a stored field of an element row may hold.
struct ElementFieldRange {
    const char* field;
    double lowest, highest;
};
// The range of one field of `ElementRow::fields()`; nullptr for text fields.
const ElementFieldRange* elementFieldRange(std::string_view field);

// "Room 3, element 17 (Finestra), field Altezza" in the user's language.
std::string elementLocation(const std::string& room, const std::string& ID, const std::string& description,
                            const std::string& field);

// The first fault of the table, as text naming room, element and field;
// nothing when the table may be used and stored.
std::optional<std::string> elementTableProblem(const std::vector<ElementRow>& rows);

} // namespace lumivara
