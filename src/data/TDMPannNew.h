#pragma once
// The main data module: the open project's connection, typed access to
// every project table, and the rules that run when records are created,
// posted and deleted (defaults, room validation, general-data propagation,
// delete cascades), the recalculation-pending flag, and rule suspension.
//
// post… operations run the rules; write… operations store a record as it
// is, for the calculation's write-back and bulk work.

#include "data/CalculationLink.h"
#include "data/CatalogLookups.h"
#include "data/Database.h"
#include "data/ProjectHooks.h"
#include "data/ProjectRecords.h"
#include "data/SupplyChoiceRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumivara {

// Where "set slab resistance" stores its value.
enum class SlabResistanceTarget { CurrentRoom = 1, GeneralData = 6 };

// Where the chosen supply temperature goes.
struct SupplyTemperatureChoice {
    enum class Scope { GeneralDataOnly, OneManifold, AllManifolds } scope = Scope::GeneralDataOnly;
    std::string manifold;             // "Codice", for one manifold
    double temperature = 0;           // °C, stored to a tenth
    std::int64_t category = 0;        // theoretical covering category ("Rlambda_preventivo")
    std::optional<SupplyChoiceRecord> record; // the design it was chosen for, stored with it
};

class TDMPannNew {
public:
    TDMPannNew();

    // ---- connection (the project file is "main"; catalog and data attach to it)
    // A read-only project is opened so that SQLite refuses every write to it
    // (the attached catalog and data stay writable).
    void connect(const std::string& projectPath, bool readOnly = false);
    void disconnect();
    bool isConnected() const { return connection_.isOpen(); }
    // Counts the connections made, so state kept between passes can tell a
    // newly opened project from the one it last saw.
    std::uint64_t connectionCount() const { return connections_; }
    Database& connection() { return connection_; }
    CatalogLookups catalog() { return CatalogLookups(connection_); }

    // Parts that implement the calculation and the heat-loss data; nullptr
    // restores the defaults that do nothing.
    void setCalculation(CalculationLink* calculation);
    void setHeatLoss(HeatLossLink* heatLoss);
    CalculationLink& calculation() { return *calculation_; }

    // ---- recalculation-pending flag
    bool recalculationPending() const { return recalculationPending_; }
    void setRecalculationPending() { recalculationPending_ = true; }
    void clearRecalculationPending() { recalculationPending_ = false; }

    // ---- rule suspension: while a suspension lives, post… stores records
    // without their rules.
    class RuleSuspension {
    public:
        explicit RuleSuspension(TDMPannNew& module) : module_(module) { ++module_.suspensions_; }
        ~RuleSuspension() { --module_.suspensions_; }
        RuleSuspension(const RuleSuspension&) = delete;
        RuleSuspension& operator=(const RuleSuspension&) = delete;

    private:
        TDMPannNew& module_;
    };
    bool rulesSuspended() const { return suspensions_ > 0; }

    // ---- project header
    std::optional<ProjectHeader> header();
    // Stores the header; while the project is being opened its post rule
    // fills the general data from the building type.
    void postHeader(ProjectHeader& header);
    void setHeaderPostRule(bool attached) { headerPostRuleAttached_ = attached; }

    // ---- general data
    std::optional<GeneralData> generalData();
    // A new project's general data: firm's building type and its defaults.
    GeneralData newGeneralData();
    void applyBuildingTypeDefaults(GeneralData& data);
    // A field was changed: a new building type reloads the defaults.
    void generalDataChanged(GeneralData& data, std::string_view column);
    // Stores the general data, reads them into the settings and recalculates
    // when rooms have results; false (its message shown, nothing stored) when
    // the outlets per manifold are set above the firm's maximum.
    bool postGeneralData(GeneralData& data);
    // Reads the general data into the calculation settings; a change of the
    // maximum pressure drop is carried to every manifold.
    void loadSettings(const GeneralData& data);
    const CalculationSettings& settings() const { return settings_; }
    // Upper bound of "usc_colle" (the firm's maximum).
    std::int64_t maxOutletsPerManifold() const { return maxOutletsPerManifold_; }
    void setMaxOutletsPerManifold(std::int64_t value) { maxOutletsPerManifold_ = value; }

    // ---- rooms
    std::vector<Room> rooms();
    std::optional<Room> room(std::int64_t Amb);
    Room newRoom();
    void roomChanged(Room& room, std::string_view column);
    // Validates, completes and stores the room; false when a check failed
    // (its message shown, nothing stored). The focused tree node's image
    // decides whether the project is recalculated at once (none: yes).
    bool postRoom(Room& room, std::optional<int> focusedNodeImage = std::nullopt);
    // The room checks and derived values without storing: the message of the
    // first failure, or nothing.
    std::optional<std::string> prepareRoom(Room& room);
    void writeRoom(Room& room);
    void deleteRoom(std::int64_t Amb);

    // ---- room commands of the tree (RoomCommands.cpp)
    // 1 + the highest room number (1 for a project without rooms).
    std::int64_t nextRoomNumber();
    // Another room (letter case ignored) already has this description.
    bool roomDescriptionUsed(const std::string& Desc);
    // Renames the one room; false when the name is empty, unchanged or used.
    bool renameRoom(std::int64_t Amb, const std::string& Desc);
    // Gives the room a new number; its circuits, passages, default passages
    // and heat-loss rows follow. False when the number is not a whole number
    // above 0, unchanged or used.
    bool renumberRoom(std::int64_t oldAmb, const std::string& newNumberText);
    enum class RoomReload { System, Covering, Screed, Spacings };
    // Writes one field group of the general data into every room, then runs
    // the room after-post rule once; false (nothing changed) when the general
    // data's system or covering is not in the catalog.
    bool reloadRooms(RoomReload what);
    // The room's system chosen on the room or circuits page: its fixed
    // spacings no longer apply.
    void setRoomSystem(std::int64_t Amb, const std::string& CodPav);
    // The general data's design spacings back to "none" after a change of
    // system or building type.
    void resetDesignSpacings();

    // ---- manifolds
    std::vector<Manifold> manifolds();
    Manifold newManifold();
    void postManifold(Manifold& manifold);
    void writeManifold(Manifold& manifold);
    void deleteManifold(const std::string& Codice);

    // ---- manifold and circuit commands of the tree (ManifoldCommands.cpp).
    // Manifold codes are compared trimmed and without regard to letter case,
    // as the calculation pairs circuits with their manifold.
    std::optional<Manifold> manifold(const std::string& Codice);
    enum class NewManifold { EmptyName, NameUsed, Added };
    // A manifold named by the designer (trimmed, at most 40 characters) with
    // its type when one was chosen; `added` receives the stored record.
    NewManifold addManifold(const std::string& name, const std::string& TipoCollettore, Manifold* added = nullptr);
    // Gives the manifold a new code that its circuits follow; false when the
    // name is empty, unchanged or already the code of another manifold or of
    // any circuit.
    bool renameManifold(const std::string& oldCodice, const std::string& newName);
    // A row of the circuit insertion: `count` new circuits for the room,
    // numbered after the `laid` ones it has.
    struct CircuitRequest {
        std::int64_t Amb = 0;
        std::int64_t laid = 0;
        std::int64_t count = 0;
    };
    // Inserts the circuits on the manifold, each with the room's default runs
    // copied once, in one transaction; rows of unknown rooms are skipped.
    // Returns the new circuits' ids.
    std::vector<Id> insertCircuits(const std::string& Codice, const std::vector<CircuitRequest>& requests);
    // Deletes the circuits with their runs in one transaction; how many there were.
    std::size_t deleteCircuits(const std::vector<Id>& ids);

    // ---- circuits
    std::vector<Circuit> circuits();
    std::vector<Circuit> circuitsOfRoom(std::int64_t Amb);
    void postCircuit(Circuit& circuit);
    void writeCircuit(Circuit& circuit);
    void deleteCircuit(Id id_circuito);

    // ---- passages of circuits through other rooms
    std::vector<Passage> passages();
    std::vector<Passage> passagesOfCircuit(Id id_circuito);
    Passage newPassage(const Circuit& currentCircuit);
    void passageChanged(std::string_view column);
    void postPassage(Passage& passage);
    void writePassage(Passage& passage);
    void deletePassage(const Passage& passage);

    // ---- default passages of a room
    std::vector<DefaultPassage> defaultPassages();
    std::vector<DefaultPassage> defaultPassagesOfRoom(std::int64_t Amb);
    void postDefaultPassage(DefaultPassage& passage);
    void deleteDefaultPassage(const DefaultPassage& passage);

    // ---- rolls and added quantities
    std::vector<Roll> rolls();
    void postRoll(Roll& roll);
    void deleteRoll(const Roll& roll);
    std::vector<AddedQuantity> addedQuantities();
    void postAddedQuantity(AddedQuantity& quantity);

    // ---- operations
    // The supply temperature chosen by the designer, stored in one
    // transaction: on one manifold, on all, or on none (general data only).
    void storeSupplyTemperature(const SupplyTemperatureChoice& choice);
    // The values the designer fixed for a circuit (zeros and "00000" give it back to the program).
    void storeCircuitOverride(Id id_circuito, double FXSupRicR, double FXSupRicM, double FXResPasso,
                              double FXMarPasso, const std::string& cod_modifiche);
    // Marks a room as prepared for a change of floor covering, or not.
    void setCoveringChange(std::int64_t Amb, bool prepared);
    void updateSpacing(std::int64_t Amb, std::int64_t occupied, std::int64_t perimeter);
    // Parses the text (NumberFormatError when it is no number) and posts it as
    // the room's or the general data's slab resistance.
    void setSlabResistance(const std::string& text, SlabResistanceTarget target, Room* currentRoom);

private:
    void recalculate(bool chooseSupplyTemperature, bool writeManifolds, bool allowTreeRebuild, bool rebuildOnDeletion);
    void completeRoom(Room& room);
    bool outletsAboveTheFirmsMaximum(const GeneralData& data);

    Database connection_;
    CalculationLink* calculation_;
    HeatLossLink* heatLoss_;
    bool recalculationPending_ = false;
    int suspensions_ = 0;
    std::uint64_t connections_ = 0;
    bool headerPostRuleAttached_ = false;
    CalculationSettings settings_;
    bool settingsLoaded_ = false;
    std::int64_t maxOutletsPerManifold_ = 0;
};

// The process's data module.
TDMPannNew& dataModule();

} // namespace lumivara
