#pragma once
// The working arrays of a project calculation: rooms, circuits, supply runs
// and manifolds with their results. Rebuilt at every calculation and kept
// afterwards, so pages, reports and the calculated values read the last
// results from here.

#include "calc/SizingRoom.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace lumivara {

struct WorkRoom {
    SizingRoom sizing;               // input and sizing results
    bool processed = false;
    bool sized = false;              // its length figures come from this calculation
    double fieldLength = 0;          // m, total minus supply length of the sizing
    double firstPassFieldLength = 0; // m, the same before runs crossing it were known
    double ownSupplyLength = 0;      // m, 2·"adduzione"
    double output = 0;               // W, of its zones as sized (demand + balance)
    double sizedArea = 0;            // m², panelled and perimeter area the sizing saw
    double sizedPerimeterArea = 0;
    // Supply runs of other rooms crossing this one.
    double crossingHeat = 0;         // W
    double crossingLength = 0;       // m of pipe (flow and return)
    double crossingArea = 0;         // m² of its panelled area they take
    // Distribution results
    double supplyTemperature = 0;    // of its manifold (°C)
    double secondSupplyTemperature = 0; // when its circuits hang on manifolds of another temperature, else 0
    int code = 0;                    // highest circuit code, −1 when it could not be prepared
    std::string warning;             // at most 45 characters
    double balance = 0;              // W, rounded
    std::string balancePercent;      // "12%", empty when it has no demand
    int circuitsEntered = 0;         // after removals
    double remainingArea = 0;        // working values of the distribution
    double remainingPerimeterArea = 0;
    double remainingDemand = 0;

    int Amb() const { return sizing.input.Amb; }
    bool operator==(const WorkRoom&) const = default;
    const RoomResults& results() const { return sizing.results; }
};

// A circuit as the designer entered it.
struct CircuitInput {
    std::int64_t Amb = 0;
    int sequence = 0;                // 1-based within its room
    std::int64_t id_circuito = 0;
    std::string Codicecollettore;
    int manifoldIndex = -1;          // into the manifolds, −1 when its code names none
    double adduzione = 0;
    std::string cod_modifiche;
    double FXSupRicR = 0, FXSupRicM = 0, FXSupRic = 0;
    int FXRespasso = 0, FXMarpasso = 0;
    // Removed by the pass and left behind its room's other circuits until the
    // pass ends, so that the circuits of later rooms need not move.
    bool dropped = false;
    bool operator==(const CircuitInput&) const = default;
};

// The figures a calculation gives a circuit.
struct CircuitFigures {
    bool processed = false;
    bool lengthComputed = false;     // its length comes from this calculation
    int code = 0;
    int occupiedSpacing = 0;         // mm
    double qOccupied = 0;            // W/m²
    double floorTemperatureOccupied = 0;
    int perimeterSpacing = 0;
    double qPerimeter = 0;
    double floorTemperaturePerimeter = 0;
    double occupiedArea = 0;         // m², rounded to 0.1
    double perimeterArea = 0;
    double area = 0;
    double fieldLength = 0;          // m, whole metres
    double supplyLength = 0;
    double length = 0;
    double sigma = 0;                // K
    double output = 0;               // W
    double flow = 0;                 // kg/s, with downward losses
    double flowWithout = 0;          // kg/s
    double pressureDrop = 0;         // kPa, pipe
    double requiredKv = 0;           // set only when below the smallest setting's kv
    double smallestKv = 0;
    bool operator==(const CircuitFigures&) const = default;
};

// What a calculation gives a circuit: the figures and the texts.
struct CircuitResults : CircuitFigures {
    std::string note;                // at most 50 characters
    std::string occupiedLabel, perimeterLabel;
    std::string valveSetting;        // at most 8 characters
    // Back to nothing. The texts keep their storage: every pass of a
    // recalculation resets thousands of circuits.
    void reset() {
        static_cast<CircuitFigures&>(*this) = CircuitFigures{};
        for (std::string* text : {&note, &occupiedLabel, &perimeterLabel, &valveSetting})
            text->clear();
    }
    bool operator==(const CircuitResults&) const = default;
};

struct WorkCircuit : CircuitInput, CircuitResults {
    // Results back to nothing, keeping the calculated length.
    void clearResults();
    // The circuit as loaded: its input alone, in place.
    void resetToLoaded() { CircuitResults::reset(); }
    bool isModified() const { return cod_modifiche.size() >= 2 && cod_modifiche[1] == '1'; }
    bool operator==(const WorkCircuit&) const = default;
};

struct SupplyRun {
    std::string manifold;            // code, "X" for a default run
    std::int64_t crossedRoom = 0;    // "da1"
    std::int64_t servedRoom = 0;     // "a1"
    double L = 0;                    // m, one way
    std::int64_t id_circuito = 0;    // 0 for a default run
    bool Dis = false;                // a circuit's own run (false: a default run)
    // Set after the served room is sized
    double heatPerMetre = 0;         // W/m
    int meanSpacing = 0;             // mm
    double occupiedPipeLength = 0;   // m
    double perimeterPipeLength = 0;  // m
    double effectiveLength = 0;      // m, L times the circuits for default runs

    // The run as loaded, before any room is sized.
    SupplyRun asLoaded() const {
        SupplyRun run{manifold, crossedRoom, servedRoom, L, id_circuito, Dis};
        run.effectiveLength = Dis ? L : 0;
        return run;
    }
    bool operator==(const SupplyRun&) const = default;
};

struct WorkManifold {
    std::string code;                // "CODICE"
    double TH2O = 0;                 // °C
    double MaxPa = 0;                // daPa
    std::string TipoCollettore;
    std::int64_t NattacchiDoppi = 0;             // double outlets the designer asks for
    std::int64_t NattacchiBassaTemperatura = 0;  // low-temperature outlets
    int typeIndex = 0;               // 1..20, 0 when none
    double largestPipeDiameter = 0;  // mm
    int circuits = 0;
    double flow = 0;                 // kg/s, with downward losses
    double flowWithout = 0;
    double flowDifference = 0;
    double heatDrawn = 0;            // W
    double netOutput = 0;
    double losses = 0;
    double bodyPressureDrop = 0;     // kPa, largest
    double indexTotalDrop = 0;       // kPa, pipe + lockshield + open valve of the index circuit
    double indexPipeDrop = 0;
    double indexLockshieldDrop = 0;
    double indexValveDrop = 0;
    std::string indexCircuit;        // "room description(sequence)", at most 30
    bool operator==(const WorkManifold&) const = default;
};

struct WorkingArrays {
    std::vector<WorkRoom> rooms;
    std::vector<WorkCircuit> circuits;
    std::vector<SupplyRun> supplyRuns;
    std::vector<WorkManifold> manifolds;
    double highestManifoldTemperature = 0;
    // A circuit's own runs (its passages), a room's default runs and the
    // runs of other rooms crossing a room, as indexes into supplyRuns in
    // their order: a circuit or room looks up its runs without a walk over
    // every run of the project.
    std::unordered_map<std::int64_t, std::vector<std::size_t>> runsOfCircuit, defaultRunsOfRoom, runsCrossingRoom;

    WorkRoom* room(std::int64_t Amb);
    const WorkRoom* room(std::int64_t Amb) const;
    int roomIndex(std::int64_t Amb) const;   // −1 when missing
    WorkManifold* manifold(const std::string& code);
    const WorkManifold* manifold(const std::string& code) const;
    const WorkCircuit* circuit(std::int64_t id_circuito) const;
    // Takes the circuit out of its room: the room's later circuits close up
    // behind it and it stays, dropped, at the end of the room's block.
    void dropCircuit(std::int64_t id_circuito);
    // Erases the dropped circuits.
    void eraseDroppedCircuits();
    // A room's circuits, and the runs that serve it: circuits are kept
    // sorted by room (a room's dropped circuits behind the others), runs by
    // the room they serve.
    std::span<WorkCircuit> circuitsOfRoom(std::int64_t Amb);
    std::span<const WorkCircuit> circuitsOfRoom(std::int64_t Amb) const;
    std::span<SupplyRun> runsServingRoom(std::int64_t Amb);
    // Indexes the runs (after they are sorted by the room they serve).
    void indexSupplyRuns();
    // Drops the runs the test picks, keeping the indexes.
    void eraseSupplyRuns(const std::function<bool(const SupplyRun&)>& drop);
    WorkManifold* manifoldOf(const WorkCircuit& circuit);
    const WorkManifold* manifoldOf(const WorkCircuit& circuit) const;
    void clear() { *this = WorkingArrays{}; }
    // The runs that feed the circuit, in the order of supplyRuns.
    template <class Visit>
    void forEachOwnRun(const WorkCircuit& circuit, Visit visit) const {
        // Sorted by served room, a room's passages come before its default runs.
        forEachListedRun(runsOfCircuit, circuit.id_circuito, visit);
        forEachListedRun(defaultRunsOfRoom, circuit.Amb, visit);
    }
    // The runs of other rooms crossing the room, in the order of supplyRuns.
    template <class Visit>
    void forEachCrossingRun(std::int64_t Amb, Visit visit) const {
        forEachListedRun(runsCrossingRoom, Amb, visit);
    }

private:
    template <class Visit>
    void forEachListedRun(const std::unordered_map<std::int64_t, std::vector<std::size_t>>& index, std::int64_t key,
                          Visit& visit) const {
        if (auto found = index.find(key); found != index.end())
            for (std::size_t i : found->second)
                visit(supplyRuns[i]);
    }
};

} // namespace lumivara
