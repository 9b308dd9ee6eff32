#pragma once
// The design situation the project's supply temperature was chosen for,
// kept in the project file. Opening the project starts from it, so that an
// unchanged project keeps the designer's choice and only a project whose
// design changed since is chosen for again. A table of its own: earlier
// builds read the files without knowing it, and files without it open as
// they always did.

#include <cstdint>
#include <optional>

namespace lumivara {

class Database;

// The design room and the values it fixed; kept to detect a change.
struct DesignRecord {
    std::int64_t room = 0;
    double qDes = 0;                 // W/m²
    double RDes = 0;                 // m²K/W
    double supplyTemperature = 0;    // °C
    bool operator==(const DesignRecord&) const = default;
};

struct SupplyChoiceRecord {
    DesignRecord design;              // the design the temperature below was chosen for
    double supplyTemperature = 0;     // the project supply temperature in memory, °C (0: none)
    double rangeLow = 0, rangeHigh = 0; // the solutions' range of the supply-temperature window (0: the firm's)
    bool operator==(const SupplyChoiceRecord&) const = default;
};

// Nothing for a file that holds no record.
std::optional<SupplyChoiceRecord> readSupplyChoice(Database& project);

// Replaces the stored record. A record equal to the stored one, or a file
// opened read-only, is left alone: a pass over an unchanged project costs
// the file nothing.
void storeSupplyChoice(Database& project, const SupplyChoiceRecord& record);

// For a project whose content is replaced: its next opening chooses afresh.
void forgetSupplyChoice(Database& project);

} // namespace lumivara
