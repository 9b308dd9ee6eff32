#pragma once
// What the supply-temperature window shows of every room before a
// temperature is applied: each room keeps the spacings and the circuit count
// of its last sizing and is worked out as one mixed group at the chosen
// supply temperature, with its own or the theoretical covering resistance.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivara {

// One room as one mixed group.
struct QuickRoomInput {
    double supplyToRoom = 0;          // θ_V − θ_i (K)
    double roomTemperature = 0;       // θ_i (°C)
    double area = 0;                  // A, panelled (m²)
    double perimeterArea = 0;         // A_m (m²)
    double demand = 0;                // P (W)
    double kOccupied = 0;             // K_H of the occupied spacing (W/m²K)
    double kPerimeter = 0;            // K_H of the perimeter spacing
    double qGOccupied = 0;            // limit fluxes (W/m²)
    double qGPerimeter = 0;
    double sigmaMin = 0, sigmaMax = 0;// allowed temperature drops (K)
};

struct QuickRoomFigures {
    double deltaThetaH = 0;           // K, of the group
    double sigma = 0;                 // K
    double qOccupied = 0, qPerimeter = 0;          // W/m²
    double floorOccupied = 0, floorPerimeter = 0;  // °C, 0 for an empty zone
    double output = 0;                // W
};

// The demand's Δθ_H held within what the drops allow at this supply
// temperature, each zone's flux capped at its limit.
QuickRoomFigures quickRoomFigures(const QuickRoomInput& in);

// A row of the window's room grid.
struct RoomPreview {
    std::int64_t Amb = 0;
    std::string description;
    bool hasCircuits = false;         // without, only the balance is shown
    std::string occupiedLabel, perimeterLabel;
    QuickRoomFigures figures;
    double demand = 0;                // W, after the heat of runs crossing it
    double residual = 0;              // W the room still lacks, 0 when covered
    std::string balancePercent;       // "12%", empty without demand
    bool coveringChange = false;      // prepared for a change of covering
};

// What "Aggiorna" is asked to do.
struct SupplyPreviewRequest {
    double temperature = 0;           // °C; 0 does nothing unless the first solution is taken
    std::int64_t category = 0;        // theoretical covering category, 0 none
    double rangeLow = 0, rangeHigh = 0;
    bool takeFirstSolution = false;
    bool theoreticalResistance = false;
};

struct SupplyPreview {
    double temperature = 0;           // as applied, within the firm's range
    double rangeLow = 0, rangeHigh = 0;
    std::vector<RoomPreview> rooms;
};

// "12%": output over demand minus 100, rounded; empty without demand.
std::string balancePercentText(double demand, double balance);

} // namespace lumivara
