#pragma once
// The calculation sheet: the working values of the room being sized, its
// output curve and the operations of the sizing. One sheet serves the whole
// calculation, room after room:
//   floorLimits().SetRoomLimits(…); tableCache().FindOrBuildTable(room, …);
//   sheet.LoadRoomIntoSheet(room); sheet.BuildRoomCurve(room, entry, store, true);
//   sheet.SizeRoom(isDesignRoom, existingCircuits); sheet.StoreRoomResults(room);

#include "calc/SizingRoom.h"

#include <string>
#include <vector>

namespace lumivara {

struct InMemoryCatalog;
struct Panel;
struct Pipe;
struct tabTabxC;
struct TabTeoPra;
class TFMax;
struct SystemRowStore;
struct Tabindice;

// Design values of the room, refreshed by the project calculation.
struct DesignParameters {
    double supplyTemperature = 0;    // θ_V (°C)
    double maxCircuitLength = 0;     // L_max (m), "Maxlung"
    double maxPressureDrop = 0;      // Δp_max (kPa), "MaxPa" / 100
    double sigmaMinDesign = 0;       // "Mindtls"
    double sigmaMaxDesign = 0;       // "Maxdtls"
    double sigmaMin = 0;             // "Mindtal"
    double sigmaMax = 0;             // "Maxdtal"
};

// What the sizing reads beyond the room: catalog, limits, edition and the
// choices of the supply-temperature selection.
struct SizingEnvironment {
    const InMemoryCatalog* catalog = nullptr;
    const TFMax* limits = nullptr;
    std::string edition;
    DesignParameters design;
    bool projectCalculation = true;
    double designCoveringResistance = 0.1;  // largest "rlambda" of the project, at least 0.1
    double categoryResistance = 0;          // chosen theoretical category, 0 when none
    int designOccupiedSpacing = 0;          // spacings chosen for the design room, 0 when none
    int designPerimeterSpacing = 0;
};

struct RoomCurveRow {
    double kH = 0;
    int spacing = 0;                 // mm
    double qGOccupied = 0;
    double deltaThetaGOccupied = 0;
    double qGPerimeter = 0;
    double deltaThetaGPerimeter = 0;
    bool allowedOccupied = false;
    bool allowedPerimeter = false;
};

// The pair of curve rows under evaluation.
struct Candidate {
    int occupiedRow = 0;             // 1-based rows of the curve
    int perimeterRow = 0;
    double balance = 0;              // W, output minus demand
    double deltaThetaHOccupied = 0;
    double deltaThetaHPerimeter = 0;
    double lengthFactorOccupied = 1;
    double lengthFactorPerimeter = 1;
    double supplyToRoom = 0;         // Δθ_V = θ_V - θi
};

// What a pair of rows comes to once its circuits are counted; the best of
// them becomes the room's result.
struct PairResult {
    int code = 1000;                 // no pair evaluated yet
    int circuits = 1000;
    int perimeterCircuits = 0;
    double totalLength = 1000;       // m
    double supplyLength = 0;         // m
    double sigma = 0;                // K
    double pressureDrop = 0;         // kPa
    double floorTemperature = 0;     // °C
    Candidate pair;
};

enum class GroupMode { Occupied, Perimeter, Mixed }; // "S", "M", "X"

class TFoglio {
public:
    // Room identity
    int roomNumber = 0;
    std::string description;
    std::string systemCode;
    // Room data
    double spaceBelowTemperature = 0;   // θu
    double roomArea = 0;
    double panelledArea = 0;            // A
    double perimeterArea = 0;           // A_m
    double demand = 0;                  // P
    double negatedDemand = 0;
    double coveringResistance = 0;      // R_λ used for sizing
    double roomTemperature = 0;         // θi
    double screedThickness = 0;         // s_u (mm)
    double resistanceBelow = 0;         // "Ru_sotto"
    bool separateCircuits = false;
    bool floorOnGround = false;
    double ownSupplyLength = 0;         // "adduzione"
    int fixedOccupiedSpacing = 0;
    int fixedPerimeterSpacing = 0;
    double fixedMeanTemperature = 0;    // "Fxtemp"
    // Zone values
    int occupiedSpacing = 0;
    double qOccupied = 0;
    int perimeterSpacing = 0;
    double qPerimeter = 0;
    // Circuit group values
    double groupOccupiedArea = 0;       // A_o
    double groupPerimeterArea = 0;      // A_p
    double totalLength = 0;             // L
    double fieldLength = 0;             // L_f
    double supplyLength = 0;            // L_s
    double sigmaOccupied = 0;
    double sigmaPerimeter = 0;
    double pressureDrop = 0;            // kPa per circuit
    double flowWithLosses = 0;          // kg/s per circuit
    double flowWithout = 0;
    double supplyHeat = 0;              // Q_s (W) of the group
    double groupOutput = 0;             // Q (W)
    double groupSigma = 0;              // σ the group's flow is computed with
    // Supply runs crossing the room and its own, in total
    double supplyRunHeat = 0;           // W
    double supplyRunLength = 0;         // m
    int existingCircuits = 0;
    // Results
    RoomResults results;
};

class OBJrette : public TFoglio {
public:
    SizingEnvironment environment;
    // The room output curve: row r (1-based) is curve[r - 1].
    std::vector<RoomCurveRow> curve;
    double curveCoveringResistance = 0;
    int panelPitch = 0;
    Candidate candidate;
    // The room's system, panel and pipe (set with the curve).
    const tabTabxC* system = nullptr;
    const Panel* panel = nullptr;
    const Pipe* pipe = nullptr;

    int rowCount() const { return static_cast<int>(curve.size()); }
    const RoomCurveRow& row(int r) const { return curve[static_cast<std::size_t>(r - 1)]; }

    void LoadRoomIntoSheet(const SizingRoom& room);
    // Builds the curve of `room` from the rows of its cache entry.
    void BuildRoomCurve(const SizingRoom& room, const Tabindice& entry, const SystemRowStore& store,
                        bool roomSizing);
    double DeltaThetaH(double sigma) const;
    double Sigma(double deltaThetaH) const;
    void EvaluatePair(int occupiedRow, int perimeterRow, double deltaThetaMax, double deltaThetaMin,
                      double designFlux);
    void ComputeGroup(GroupMode mode, int circuits);
    double FloorTemperature(double qG, double cap, double q) const;
    void SizeRoom(bool isDesignRoom, int existingCircuitCount);
    void StoreRoomResults(SizingRoom& room) const;

    // Flow and pressure drop of the sheet's group split over n circuits.
    void computeGroupFlow(int circuits);
    // Pra/Teo of the last spacing rule with this spacing, whatever its firm; 1 without one.
    double lengthFactor(int spacing) const;
    const TFMax& limits() const { return *environment.limits; }

private:
    PairResult countCircuits();
    // ComputeGroup in two steps: lengths and output, then flow and pressure
    // drop of n circuits (not needed while the length alone is over its limit).
    void computeGroupLengths(GroupMode mode);
    bool circuitTooLong(int circuits) const;
    bool roomForMoreCircuits(int circuits) const;
    int countGroup(GroupMode mode, double lengthShare, double heatShare);
};

// Δθ_H of a circuit whose water enters `supply` K above the room and drops
// by sigma; and the drop that gives a Δθ_H (EN 1264-3).
double meanTemperatureDifference(double supply, double sigma);
double temperatureDrop(double supply, double deltaThetaH);

// The program's one sheet.
OBJrette& calculationSheet();

} // namespace lumivara
