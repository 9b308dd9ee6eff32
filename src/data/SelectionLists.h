#pragma once
// The choices of the general-data and room pickers, read from the catalog
// attached to the open project: building types, systems, floor coverings
// and the design spacings a system allows. Texts in the user's language,
// values as the data stores them.

#include <cstdint>
#include <string>
#include <vector>

namespace lumivara {

class Database;

struct SelectionEntry {
    std::string text;
    std::string value;
    std::string picture; // base name of the picture file; "" for none
};

struct SpacingChoices {
    std::vector<SelectionEntry> occupied;  // "PassoProgettoRes"
    std::vector<SelectionEntry> perimeter; // "PassoProgettoMar"
};

// Building types by ID, without the withdrawn ones.
std::vector<SelectionEntry> buildingTypeChoices(Database& db);
// Systems by ID, without the withdrawn ones; only the building type's firm's
// systems when a building type is given.
std::vector<SelectionEntry> systemChoices(Database& db, const std::string& buildingType = {});
// Floor coverings of the data database, value = covering code.
std::vector<SelectionEntry> coveringChoices(Database& db);
// The spacings of the system's firm that are multiples of its panel's step,
// each list headed by "none" (value 0) with the given text.
SpacingChoices spacingChoices(Database& db, const std::string& CodPav, const std::string& noneText);

} // namespace lumivara
