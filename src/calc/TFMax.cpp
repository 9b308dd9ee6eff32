/*
 * Keeps floor-temperature limits in two layers: values configured from the firm's settings by
 * LoadLimits, and the current limits of one room set by SetRoomLimits. SetRoomLimits reads the
 * configured modes, threshold and temperatures, so LoadLimits must run first. Mode 1 adds the
 * configured rises to the room temperature and uses the relative heat caps. Mode 2 takes absolute
 * floor temperatures, derives the rises from them and uses the larger caps. floorLimits hands out
 * one shared static instance.
 */
#include "calc/TFMax.h"

#include "app/DecimalRules.h"
#include "app/Numbers.h"
#include "data/InMemoryCatalog.h"

namespace lumivara {

namespace {
constexpr double kRelativeCapOccupied = 100;
constexpr double kRelativeCapPerimeter = 175;
constexpr double kAbsoluteCapOccupied = 175;
constexpr double kAbsoluteCapPerimeter = 250;
} // namespace

TFMax& floorLimits() {
    static TFMax limits;
    return limits;
}

// Only the two non-bathroom modes decide this; a bathroom set to mode 2 does not.
bool TFMax::absoluteModeInUse() const {
    return configured_.modeAtOrBelowThreshold == 2 || configured_.modeAboveThreshold == 2;
}

void TFMax::LoadLimits(const FirmSettings& firm, bool keepProjectValue) {
    configured_.deltaTOccupied = firm.Max_deltaK_in_res;
    configured_.deltaTOccupiedSaved = firm.Max_deltaK_in_res;
    configured_.deltaTPerimeter = firm.Max_deltaK_in_marg;
    configured_.floorOccupied = firm.Max_tempav_in_res;
    configured_.floorOccupiedSaved = firm.Max_tempav_in_res;
    configured_.floorPerimeter = firm.Max_tempav_in_marg;
    configured_.floorBathroom = firm.Max_tempav_in_wc;
    configured_.threshold = firm.temp_soglia_per_il_calcolo;
    configured_.thresholdBathroom = firm.temp_soglia_per_il_calcolo_wc;
    configured_.modeAtOrBelowThreshold = static_cast<std::int16_t>(firm.temp_se_minoresoglia);
    configured_.modeAboveThreshold = static_cast<std::int16_t>(firm.temp_se_maggioresoglia);
    configured_.modeBathroom = static_cast<std::int16_t>(firm.temp_se_wc);

    current_.floorOccupied = configured_.floorOccupied;
    current_.floorPerimeter = configured_.floorPerimeter;
    current_.deltaTOccupied = truncToTenths(configured_.deltaTOccupied);
    current_.deltaTPerimeter = configured_.deltaTPerimeter;
    current_.mode = 1;
    current_.qCapOccupied = kRelativeCapOccupied;
    current_.qCapPerimeter = kRelativeCapPerimeter;
    // Half-to-even rounding: a saved limit of 28.5 gives 28, and 29.5 gives 30.
    if (!keepProjectValue)
        projectFloorLimit_ = roundHalfToEven(absoluteModeInUse() ? configured_.floorOccupiedSaved
                                                               : configured_.deltaTOccupiedSaved);
}

void TFMax::ApplyProjectFloorLimit(double temperature) {
    // Values below 1, such as 0, fall back to the rounded saved absolute floor in either mode.
    if (temperature < 1)
        temperature = roundHalfToEven(configured_.floorOccupiedSaved);
    projectFloorLimit_ = temperature;
    // Only the configured occupied value changes; the saved copies stay, and rooms see the new
    // value at their next SetRoomLimits.
    if (absoluteModeInUse())
        configured_.floorOccupied = temperature;
    else
        configured_.deltaTOccupied = temperature;
}

void TFMax::SetRoomLimits(double roomTemperature, bool bathroom) {
    // A bathroom always takes modeBathroom. Otherwise, with a threshold of 20, a room at 20 takes
    // the at-or-below mode and a room at 24 takes the above mode.
    int mode = bathroom ? configured_.modeBathroom
               : configured_.threshold >= roomTemperature ? configured_.modeAtOrBelowThreshold
                                                          : configured_.modeAboveThreshold;
    // Example: room 20 with rises 9 and 15 gives floor limits 29 and 35. A mode other than 1 or 2
    // leaves the previous room's limits in place.
    if (mode == 1) {
        current_.mode = 1;
        current_.floorOccupied = roomTemperature + configured_.deltaTOccupied;
        current_.floorPerimeter = roomTemperature + configured_.deltaTPerimeter;
        current_.deltaTOccupied = truncToTenths(configured_.deltaTOccupied);
        current_.deltaTPerimeter = configured_.deltaTPerimeter;
        current_.qCapOccupied = kRelativeCapOccupied;
        current_.qCapPerimeter = kRelativeCapPerimeter;
        current_.referenceFloor = roomTemperature + configured_.deltaTOccupied;
    } else if (mode == 2) {
        current_.mode = 2;
        if (bathroom) {
            setAbsolute(configured_.floorBathroom, configured_.floorBathroom, roomTemperature);
            current_.referenceFloor = configured_.floorBathroom;
        } else {
            setAbsolute(configured_.floorOccupied, configured_.floorPerimeter, roomTemperature);
            // The report reference uses the saved occupied floor, not one a project value
            // replaced.
            current_.referenceFloor = configured_.floorOccupiedSaved;
        }
    }
}

void TFMax::SetAbsoluteLimits(double roomTemperature) {
    setAbsolute(configured_.floorOccupied, configured_.floorPerimeter, roomTemperature);
}

void TFMax::setAbsolute(double floorOccupied, double floorPerimeter, double roomTemperature) {
    current_.floorOccupied = floorOccupied;
    current_.floorPerimeter = floorPerimeter;
    current_.deltaTOccupied = truncToTenths(floorOccupied - roomTemperature);
    current_.deltaTPerimeter = floorPerimeter - roomTemperature;
    current_.qCapOccupied = kAbsoluteCapOccupied;
    current_.qCapPerimeter = kAbsoluteCapPerimeter;
}

} // namespace lumivara
