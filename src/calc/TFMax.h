#pragma once
// Floor-temperature limits: the limits configured for the edition and the
// limits of the room being sized. Mode 1 limits the rise of the floor over the
// room temperature, mode 2 the absolute floor temperature.

#include <cstdint>

namespace lumivara {

struct FirmSettings;

class TFMax {
public:
    struct Configured {
        double deltaTOccupied = 0;          // "Max_deltaK_in_res"
        double deltaTOccupiedSaved = 0;
        double deltaTPerimeter = 0;         // "Max_deltaK_in_marg"
        double floorOccupied = 0;           // "Max_tempav_in_res"
        double floorOccupiedSaved = 0;
        double floorPerimeter = 0;          // "Max_tempav_in_marg"
        double floorBathroom = 0;           // "Max_tempav_in_wc"
        int threshold = 0;                  // room temperature that selects the mode
        int thresholdBathroom = 0;          // loaded, not used by the calculation
        std::int16_t modeAtOrBelowThreshold = 0;
        std::int16_t modeAboveThreshold = 0;
        std::int16_t modeBathroom = 0;
    };
    struct Current {
        double floorOccupied = 0;
        double floorPerimeter = 0;
        double deltaTOccupied = 0;          // truncated to 0.1 K
        double deltaTPerimeter = 0;
        double qCapOccupied = 0;            // W/m²
        double qCapPerimeter = 0;
        std::int32_t mode = 0;
        double referenceFloor = 0;          // occupied-zone maximum shown in reports
    };

    // Reads the configured limits from the firm's settings. Unless
    // `keepProjectValue`, the project floor limit becomes the rounded saved
    // occupied limit of the mode in use.
    void LoadLimits(const FirmSettings& firm, bool keepProjectValue);
    // Limits of one room before it is sized.
    void SetRoomLimits(double roomTemperature, bool bathroom);
    // Absolute (mode 2) limits for a room temperature, keeping the current mode.
    void SetAbsoluteLimits(double roomTemperature);
    // The project's "Temp_pavimento" replaces the occupied limit of the mode in
    // use; a value below 1 stands for the rounded saved absolute limit.
    void ApplyProjectFloorLimit(double temperature);

    bool absoluteModeInUse() const;
    double projectFloorLimit() const { return projectFloorLimit_; }
    const Configured& configured() const { return configured_; }
    const Current& current() const { return current_; }
    // For callers that set limits directly (yields table, tests).
    Configured& configured() { return configured_; }
    Current& current() { return current_; }

private:
    void setAbsolute(double floorOccupied, double floorPerimeter, double roomTemperature);

    Configured configured_;
    Current current_;
    double projectFloorLimit_ = 0;   // the in-memory "Temp_pavimento"
};

// The program's one limits object.
TFMax& floorLimits();

} // namespace lumivara
