/*
 * Implements the data module: the project connection, typed reads and stores through selectRecords
 * and storeRecord, and the rules that follow posts and deletes. The calculation and heat-loss
 * links always point at an object, falling back to static do-nothing instances. Each post… stores
 * first and then, unless a RuleSuspension is alive, runs its rule: recalculating, marking a
 * recalculation pending, or propagating general data into settings and manifolds. write… methods
 * only store.
 */
#include "data/TDMPannNew.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/UserInterface.h"
#include "data/ChangeHistory.h"
#include "data/ProjectTables.h"

#include <cmath>

namespace lumivara {

namespace {

// A single static instance serves as the fallback, and setCalculation(nullptr) points back to it.
// Calls through calculation_ therefore never need a null check.
CalculationLink& noCalculation() {
    static CalculationLink none;
    return none;
}

HeatLossLink& noHeatLoss() {
    static HeatLossLink none;
    return none;
}

// Returns the earliest row by rowid, or nothing for an empty table. The header and the general
// data are read this way as one-record tables.
template <class Record>
std::optional<Record> firstRecord(Database& db) {
    auto records = selectRecords<Record>(db, "ORDER BY rowid LIMIT 1");
    if (records.empty())
        return std::nullopt;
    return records.front();
}

} // namespace

TDMPannNew::TDMPannNew() : calculation_(&noCalculation()), heatLoss_(&noHeatLoss()) {}

void TDMPannNew::connect(const std::string& projectPath, bool readOnly) {
    changeHistory().stop();
    // Assigning a new Database replaces any previous connection. The read-only mode applies to the
    // project file.
    connection_ = Database(projectPath, readOnly ? Database::OpenMode::ReadOnlyFile : Database::OpenMode::ReadWrite);
    // Incremented on every connect, even for the same path, so a reopen counts as a new project.
    ++connections_;
}

void TDMPannNew::disconnect() {
    changeHistory().stop();
    connection_.close();
}

void TDMPannNew::setCalculation(CalculationLink* calculation) {
    calculation_ = calculation ? calculation : &noCalculation();
}

void TDMPannNew::setHeatLoss(HeatLossLink* heatLoss) { heatLoss_ = heatLoss ? heatLoss : &noHeatLoss(); }

void TDMPannNew::recalculate(bool chooseSupplyTemperature, bool writeManifolds, bool allowTreeRebuild,
                             bool rebuildOnDeletion) {
    // The flag is set before the calculation is asked to run.
    setRecalculationPending();
    calculation_->recalculate({chooseSupplyTemperature, writeManifolds, allowTreeRebuild, rebuildOnDeletion});
}

// ------------------------------------------------------------------ header

std::optional<ProjectHeader> TDMPannNew::header() { return firstRecord<ProjectHeader>(connection_); }

// The header is always stored. The rule then reapplies building-type defaults to existing general
// data, or builds new data that already has them, and posts it through postGeneralData, which may
// refuse.
void TDMPannNew::postHeader(ProjectHeader& header) {
    storeRecord(connection_, header);
    if (!headerPostRuleAttached_ || rulesSuspended())
        return;
    auto existing = generalData();
    GeneralData data = existing ? *existing : newGeneralData();
    if (existing)
        applyBuildingTypeDefaults(data);
    postGeneralData(data);
}

// ------------------------------------------------------------ general data

std::optional<GeneralData> TDMPannNew::generalData() { return firstRecord<GeneralData>(connection_); }

// impianto must be set before applyBuildingTypeDefaults so the building type is found. The
// intermittence floor of 1 and the outside temperature of -5 are applied after the defaults.
GeneralData TDMPannNew::newGeneralData() {
    GeneralData data;
    data.impianto = catalog().firm().impianto;
    data.Temp_pavimento = calculation_->defaultFloorTemperature();
    applyBuildingTypeDefaults(data);
    if (data.IncrIntermittenza < 1)
        data.IncrIntermittenza = 1;
    data.Temp_esterna = -5;
    return data;
}

// An impianto not found in the catalog leaves every field unchanged, including usc_colle.
void TDMPannNew::applyBuildingTypeDefaults(GeneralData& data) {
    auto type = catalog().buildingType(data.impianto);
    if (!type)
        return;
    data.TempAmb = type->defa_tempamb;
    data.Codriv = type->defa_codriv;
    data.Tsot = type->defa_temp_sotto;
    data.Spes_massetto = type->defa_spess_massetto;
    data.Ru_sotto = type->defa_ru_sotto;
    data.MaxPa = type->defa_maxpa;
    data.Maxlung = type->defa_maxlung;
    data.Mindtls = type->defa_mindtls;
    data.Maxdtls = type->defa_maxdtls;
    data.Mindtal = type->defa_mindt;
    data.Maxdtal = type->defa_maxdt;
    data.cod_pav = type->defa_cod_pav;
    data.Predisponi_cambia_rivestimento = true;
    // The outlet count comes from the firm, not from the building type.
    data.usc_colle = catalog().firm().Defa_uscite_colle;
}

void TDMPannNew::generalDataChanged(GeneralData& data, std::string_view column) {
    if (column == "impianto" && !rulesSuspended())
        applyBuildingTypeDefaults(data);
}

// The outlet check is skipped while rules are suspended. A refusal stores nothing.
bool TDMPannNew::postGeneralData(GeneralData& data) {
    if (!rulesSuspended() && outletsAboveTheFirmsMaximum(data)) {
        userInterface().showMessageText(msg(81000_msg) + " " + std::to_string(maxOutletsPerManifold_));
        return false;
    }
    storeRecord(connection_, data);
    if (rulesSuspended())
        return true;
    // Settings are reloaded on every active post. A recalculation runs only when some room already
    // has results.
    loadSettings(data);
    if (calculation_->results().anyRoomResult())
        recalculate(true, true, true, false);
    return true;
}

// A file may already hold more outlets than the firm allows (it still opens
// and saves); only a change to such a value is refused.
bool TDMPannNew::outletsAboveTheFirmsMaximum(const GeneralData& data) {
    // A maximum of 0 or below means no limit. For example, with a maximum of 12, an edit to 14 is
    // refused if the stored value is 12 but accepted if 14 is already stored. With no stored
    // general data, any value above the maximum is refused.
    if (maxOutletsPerManifold_ <= 0 || data.usc_colle <= maxOutletsPerManifold_)
        return false;
    const auto stored = generalData();
    return !stored || stored->usc_colle != data.usc_colle;
}

void TDMPannNew::loadSettings(const GeneralData& data) {
    // The old maximum is captured before settings_ is overwritten, so the change test below can
    // compare against it.
    const double previousMaxPa = settings_.MaxPa;
    settings_.Rlambda_preventivo = data.Rlambda_preventivo;
    settings_.Temp_progetto = data.Temp_progetto;
    settings_.IncrIntermittenza = data.IncrIntermittenza;
    settings_.usc_colle = data.usc_colle;
    settings_.MaxPa = data.MaxPa;
    settings_.Maxlung = data.Maxlung;
    // A floor temperature below 1 counts as unset and takes the calculation's default.
    settings_.Temp_pavimento = data.Temp_pavimento < 1 ? calculation_->defaultFloorTemperature() : data.Temp_pavimento;
    settings_.coveringMayChange = true;
    // Every manifold follows the project's maximum pressure drop, but a first
    // value set over 0 leaves the manifolds' own values alone.
    if (previousMaxPa > 0 && previousMaxPa != data.MaxPa)
        connection_.exec("UPDATE TXCollettori SET MaxPa = ?", {roundHalfToEven(data.MaxPa)});
    calculation_->takeSettings(settings_);
}

// --------------------------------------------------------------- manifolds

std::vector<Manifold> TDMPannNew::manifolds() { return selectRecords<Manifold>(connection_); }

// Th2o starts from the current supply temperature when one exists. It is overridden by
// Temp_progetto when that is above 20 and matches the stored general data.
Manifold TDMPannNew::newManifold() {
    Manifold manifold;
    // With no stored general data, a default-constructed record supplies MaxPa.
    const GeneralData data = generalData().value_or(GeneralData{});
    manifold.MaxPa = data.MaxPa;
    if (calculation_->currentSupplyTemperature() > 0)
        manifold.Th2o = calculation_->currentSupplyTemperature();
    if (settings_.Temp_progetto > 20 && settings_.Temp_progetto == data.Temp_progetto)
        manifold.Th2o = settings_.Temp_progetto;
    return manifold;
}

void TDMPannNew::postManifold(Manifold& manifold) { storeRecord(connection_, manifold); }
// Stores the record unchanged, exactly as postManifold does.
void TDMPannNew::writeManifold(Manifold& manifold) { storeRecord(connection_, manifold); }

// ---------------------------------------------------------------- circuits

std::vector<Circuit> TDMPannNew::circuits() {
    return selectRecords<Circuit>(connection_, "ORDER BY Codamb, Codicecollettore, id_circuito");
}

std::vector<Circuit> TDMPannNew::circuitsOfRoom(std::int64_t Amb) {
    return selectRecords<Circuit>(connection_, "WHERE Codamb = ? ORDER BY Codamb, Codicecollettore, id_circuito",
                                  {Amb});
}

void TDMPannNew::postCircuit(Circuit& circuit) { storeRecord(connection_, circuit); }
void TDMPannNew::writeCircuit(Circuit& circuit) { storeRecord(connection_, circuit); }

// ---------------------------------------------------------------- passages

std::vector<Passage> TDMPannNew::passages() { return selectRecords<Passage>(connection_); }

std::vector<Passage> TDMPannNew::passagesOfCircuit(Id id_circuito) {
    return selectRecords<Passage>(connection_, "WHERE id_circuito = ? ORDER BY rowid", {id_circuito});
}

// The passage starts in the circuit's own room.
Passage TDMPannNew::newPassage(const Circuit& currentCircuit) {
    Passage passage;
    passage.Ad_amb = currentCircuit.Codamb;
    return passage;
}

// Only a change to the room or the length marks a recalculation pending.
void TDMPannNew::passageChanged(std::string_view column) {
    if ((column == "Codamb" || column == "Lunghezza") && !rulesSuspended())
        setRecalculationPending();
}

// A post recalculates with the deletion-rebuild flag set, whereas deletePassage passes it cleared.
void TDMPannNew::postPassage(Passage& passage) {
    storeRecord(connection_, passage);
    if (!rulesSuspended())
        recalculate(false, true, true, true);
}

void TDMPannNew::writePassage(Passage& passage) { storeRecord(connection_, passage); }

void TDMPannNew::deletePassage(const Passage& passage) {
    deleteRecord(connection_, passage);
    if (!rulesSuspended())
        recalculate(false, true, true, false);
}

std::vector<DefaultPassage> TDMPannNew::defaultPassages() { return selectRecords<DefaultPassage>(connection_); }

std::vector<DefaultPassage> TDMPannNew::defaultPassagesOfRoom(std::int64_t Amb) {
    return selectRecords<DefaultPassage>(connection_, "WHERE A1 = ? ORDER BY A1, NN", {Amb});
}

void TDMPannNew::postDefaultPassage(DefaultPassage& passage) {
    storeRecord(connection_, passage);
    if (!rulesSuspended())
        setRecalculationPending();
}

void TDMPannNew::deleteDefaultPassage(const DefaultPassage& passage) {
    deleteRecord(connection_, passage);
    if (!rulesSuspended())
        setRecalculationPending();
}

// ------------------------------------------------- rolls, added quantities

std::vector<Roll> TDMPannNew::rolls() { return selectRecords<Roll>(connection_); }
void TDMPannNew::postRoll(Roll& roll) { storeRecord(connection_, roll); }
void TDMPannNew::deleteRoll(const Roll& roll) { deleteRecord(connection_, roll); }
std::vector<AddedQuantity> TDMPannNew::addedQuantities() { return selectRecords<AddedQuantity>(connection_); }
void TDMPannNew::postAddedQuantity(AddedQuantity& quantity) { storeRecord(connection_, quantity); }

// -------------------------------------------------------------- operations

void TDMPannNew::updateSpacing(std::int64_t Amb, std::int64_t occupied, std::int64_t perimeter) {
    // This update is direct: no rules run and no recalculation is marked pending.
    connection_.exec("UPDATE TXAmbienti SET PassoR = ?, PassoM = ? WHERE Amb = ?", {occupied, perimeter, Amb});
}

// readNumber may throw before anything is stored. CurrentRoom without a room does nothing.
// Otherwise the value goes through postRoom or postGeneralData, either of which may refuse it.
void TDMPannNew::setSlabResistance(const std::string& text, SlabResistanceTarget target, Room* currentRoom) {
    const double value = readNumber(text);
    if (target == SlabResistanceTarget::CurrentRoom) {
        if (!currentRoom)
            return;
        currentRoom->RU_sotto = value;
        postRoom(*currentRoom);
        return;
    }
    GeneralData data = generalData().value_or(GeneralData{});
    data.Ru_sotto = value;
    postGeneralData(data);
}

// A function-local static, created on the first call and shared by every caller in the process.
TDMPannNew& dataModule() {
    static TDMPannNew module;
    return module;
}

} // namespace lumivara
