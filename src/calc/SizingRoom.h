#pragma once
// A room as the sizing reads and writes it. The project calculation fills the
// input part from the project's rooms and reads the results back.

#include <string>

namespace lumivara {

struct RoomInput {
    int Amb = 0;                     // room number
    std::string desc;
    double SupT = 0;                 // room area (m²)
    double suppan = 0;               // panelled area A (m²)
    double Supmarg = 0;              // perimeter area A_m (m²)
    double PTot = 0;                 // heat demand P (W)
    bool wc = false;                 // bathroom
    double rlambda = 0;              // covering resistance (m²K/W)
    double Temper_Ambiente = 0;      // θi (°C)
    double TSot = 0;                 // temperature of the space below θu (°C)
    std::string TipoPav;             // system code
    double spes_massetto = 0;        // screed above the pipe (mm)
    double Ru_sotto = 0;             // resistance under the panel (m²K/W)
    double adduzione = 0;            // own supply run length (m)
    bool cambia_rivestimento = false;// prepared for a change of covering
    int FxResPasso = 0;              // fixed occupied spacing (mm), 0 free
    int FxMarPasso = 0;              // fixed perimeter spacing (mm), 0 free
    double Fxtemp = 0;               // fixed mean water temperature, occupied or mixed circuits
    double Fxtempm = 0;              // fixed mean water temperature, perimeter circuits
    bool circ_separati = false;      // separate perimeter circuits
    bool pavimento_su_terreno = false;
    // Supply runs, as the project calculation spreads them over the room.
    double supplyRunHeat = 0;        // W
    double supplyRunLength = 0;      // m
    bool operator==(const RoomInput&) const = default;
};

struct RoomResults {
    int smallestSpacing = 0;         // mm, the first spacing of the room curve
    int circuits = 0;                // n, perimeter circuits included
    int perimeterCircuits = 0;       // n_p
    int occupiedSpacing = 0;         // mm
    int perimeterSpacing = 0;        // mm, 0 without perimeter zone
    double deltaThetaHOccupied = 0;  // K
    double deltaThetaHPerimeter = 0;
    double sigma = 0;                // temperature drop (K)
    double pressureDrop = 0;         // kPa per circuit
    double floorTemperature = 0;     // °C
    double finalDeltaThetaHOccupied = 0;  // of the last candidate evaluated
    double finalDeltaThetaHPerimeter = 0;
    double meanCircuitLength = 0;    // m
    int resultCode = 0;
    std::string note;                // result texts appended outside the project calculation
    bool operator==(const RoomResults&) const = default;
};

struct SizingRoom {
    RoomInput input;
    RoomResults results;
    std::string errorText;           // "ERROREMAXIM" when its system cannot be found
    int panelIndex = 0;              // 1-based, of the room's table
    int pipeIndex = 0;
    bool operator==(const SizingRoom&) const = default;
};

} // namespace lumivara
