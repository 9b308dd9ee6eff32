#pragma once
// The calculation of a whole project over its working arrays: loaders,
// supply-temperature choice, sizing of every room, distribution over the
// designer's circuits, manifolds and valves, and the removal of circuits too
// short. One object lives as long as the process: the design record and the
// solution list are kept between calculations.

#include "calc/DesignParameters.h"
#include "calc/SupplyTemperaturePreview.h"
#include "calc/WorkingArrays.h"
#include "data/ProjectRecords.h"
#include "data/SupplyChoiceRecord.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace lumivara {

struct InMemoryCatalog;
class TDMPannNew;
class TFMax;
struct SupplyTemperatureChoice;
class TableCache;

// A row of the solution list of the design room.
struct SupplySolution {
    int occupiedSpacing = 0;         // mm
    int perimeterSpacing = 0;
    std::string occupiedLabel, perimeterLabel;
    double supplyTemperature = 0;    // °C, rounded to 0.1
    std::string balancePercent;
};

// Everything a calculation reads besides the project's tables.
struct CalculationEnvironment {
    const InMemoryCatalog* catalog = nullptr;
    TFMax* limits = nullptr;
    TableCache* cache = nullptr;
    std::string edition;
};

// What the project's tables give the calculation.
struct ProjectData {
    GeneralData general;
    std::vector<Room> rooms;
    std::vector<Manifold> manifolds;
    std::vector<Circuit> circuits;
    std::vector<Passage> passages;
    std::vector<DefaultPassage> defaultPassages;
    // Circuits deleted since the read. Their rows (and their passages) stay
    // until a load of every circuit needs them gone: dropping each at once
    // would go over every circuit at every deletion.
    std::unordered_set<std::int64_t> removedCircuits;
    static ProjectData read(TDMPannNew& module);
    // What deleting the circuit does to the tables: it goes with its passages.
    void removeCircuit(std::int64_t id_circuito) { removedCircuits.insert(id_circuito); }
    void dropRemovedCircuits();
};

// What a circuit is to be given: its spacings, surfaces and supply.
struct CircuitShape {
    enum Group { Modified, Perimeter, Mixed } group = Mixed;
    int occupiedSpacing = 0, perimeterSpacing = 0;   // mm
    double occupiedArea = 0, perimeterArea = 0;      // m²
    double supplyLength = 0;                         // m
    double supplyHeat = 0;                           // W
};

struct RemovedCircuit {
    std::int64_t id_circuito = 0;
    std::int64_t Amb = 0;
    std::string description;
};

class ProjectCalculation {
public:
    WorkingArrays arrays;
    DesignRecord design, previousDesign;
    std::vector<SupplySolution> solutions;
    double projectSupplyTemperature = 0;   // forced value in memory, 0 when none
    double supplyRangeLow = 0, supplyRangeHigh = 0; // the window's range; 0: the firm's
    unsigned generation = 0;               // counts the loads, so readers know results changed
    bool supplyWindowWanted = false;       // the design changed and the edition shows the window
    std::uint64_t projectConnection = 0;   // the data module's connection the state was last loaded from

    // ---- loaders
    void LoadManifolds(const std::vector<Manifold>& manifolds);
    // Fills the rooms; returns the new project floor limit when the warmest
    // room asks for one.
    std::optional<std::int64_t> LoadRooms(const std::vector<Room>& rooms, double floorLimit);
    void LoadCircuits(const std::vector<Circuit>& circuits);
    void AssignRoomSupplyTemperatures();
    void LoadSupplyRuns(const std::vector<Passage>& passages, const std::vector<Circuit>& circuits,
                        const std::vector<DefaultPassage>& defaults);
    // All four, from the data of the project.
    std::optional<std::int64_t> Load(const ProjectData& data);
    // The same working arrays as Load(data), where data is what the last
    // load read less the circuit the last distribution stopped at
    // (DistributeUntilShortCircuit): the circuits and runs are kept and set
    // back to what was loaded, the circuit dropped (erased by
    // WorkingArrays::eraseDroppedCircuits), rooms and manifolds loaded again.
    // Anything else loads it all.
    std::optional<std::int64_t> LoadWithoutCircuit(const ProjectData& data, std::int64_t id_circuito);

    // ---- supply temperature
    std::int64_t FindDesignRoom();
    void DesignSolutions();
    // Returns the temperature set on the manifolds when the design changed
    // and the edition changes it by itself.
    std::optional<double> AutoChangeSupplyTemperature();
    // The design room's spacings: the solution nearest the supply temperature in use.
    void TakeDesignRoomSpacings();
    // At the first pass over a project: the choice its file records (the
    // design, the supply temperature in memory, the window's range), or a
    // fresh start for a file without one.
    void RestoreSupplyChoice(const std::optional<SupplyChoiceRecord>& stored);
    // What the file is to record: the design last accepted and the choice in memory.
    SupplyChoiceRecord supplyChoice() const;
    // The designer's temperature from the supply-temperature window with the
    // category and range it shows: the design for those inputs becomes the
    // accepted one and the choice is stored with it, so that neither the next
    // pass nor the next opening chooses again.
    void ApplySupplyTemperatureChoice(TDMPannNew& module, SupplyTemperatureChoice choice, double rangeLow,
                                      double rangeHigh);
    // The supply-temperature window's "Aggiorna": the design step with the
    // designer's category and range, all rooms sized at the chosen
    // temperature, then every room as one mixed group. Nothing for a
    // temperature of 0 (unless the first solution is to be taken).
    std::optional<SupplyPreview> PreviewSupplyTemperature(const SupplyPreviewRequest& request);
    std::vector<RoomPreview> QuickRecompute(bool theoreticalResistance);

    // ---- sizing and distribution
    void SizeAllRooms();
    void DistributeAllRooms();
    // The distribution up to the circuit too short that FindShortCircuit
    // would find after the whole distribution, which it returns when it is
    // removable; the circuits after it are left as they are. Without one, or
    // when it is not removable, every room is distributed.
    std::optional<RemovedCircuit> DistributeUntilShortCircuit(
        const std::function<bool(const RemovedCircuit&)>& removable);
    void DistributeRoom(WorkRoom& room);
    void ComputeCircuit(WorkRoom& room, WorkCircuit& circuit, const CircuitShape& shape);

    // ---- manifolds
    void ChooseManifoldTypes();
    void AddCircuitToManifold(const WorkRoom& room, const WorkCircuit& circuit);
    void ComputeValveSettings();

    // The nominal label of the spacing's rule; the number itself without one.
    std::string spacingLabel(int spacing) const;

    // ---- circuits too short: the first one found (calculated by this pass)
    std::optional<RemovedCircuit> FindShortCircuit() const;

    void setEnvironment(const CalculationEnvironment& environment) { env_ = environment; }
    void setGeneral(const GeneralData& general) { general_ = general; }
    const GeneralData& general() const { return general_; }
    const CalculationEnvironment& environment() const { return env_; }

private:
    bool prepareRoom(WorkRoom& room, bool roomSizing);
    std::optional<std::int64_t> loadRoomsAndManifolds(const ProjectData& data);
    void numberCircuits();
    void countRoomCircuits();
    void startDistribution();
    void distributeRoomAt(WorkRoom& room);
    bool stopsAt(const WorkCircuit& computed);
    std::optional<RemovedCircuit> firstShortCircuit(std::span<const WorkCircuit> circuits) const;
    void sizeRoom(WorkRoom& room);
    void applyCrossingRuns(WorkRoom& room);
    void countDefaultRuns(const WorkRoom& room);
    void computeSupplyRunValues(const WorkRoom& room);
    void distributeGroup(WorkRoom& room, CircuitShape::Group group, int count);
    void storeEmptyCircuits(const WorkRoom& room, double sigma);
    // The circuit's own supply length and heat, from its runs; 0 without any.
    std::pair<double, double> circuitSupply(const WorkCircuit& circuit) const;
    double roomSupply(const WorkRoom& room) const;
    GeneralDesignData generalDesign() const;

    CalculationEnvironment env_;
    bool choiceRestored_ = false;    // the supply temperature in memory came from the file, no design step since
    GeneralData general_;
    std::size_t nextRoomToDistribute_ = 0;
    std::optional<std::int64_t> stoppedAtCircuit_;   // the distribution stopped at it, nothing else ran since
    // While the distribution is to stop at the first circuit too short:
    // whether the room being distributed may stop at it, which circuits may
    // go, and the circuit it stopped at.
    bool stopInsideRoom_ = false;
    const std::function<bool(const RemovedCircuit&)>* removable_ = nullptr;
    std::optional<RemovedCircuit> firstShortCircuit_;
};

ProjectCalculation& projectCalculationState();

// Δθ as the design step's bisection uses it: rounded up to a tenth, down
// only when it lies within 0.02 above a tenth (8.43 → 8.5, 8.41 → 8.4).
double tenthsForBisection(double deltaTheta);

// A room the sizing takes on: a number, a demand and an area.
bool qualifiesForSizing(const RoomInput& in);

} // namespace lumivara
