/*
 * Turns the open project into one JSON object and back. Export writes the format and version
 * marks, the header, offer and general data, then each table as an array of objects keyed by the
 * column names from table<Record>(), and lets exportPlan add the plan. Import reads every list and
 * checks all cross-references before opening the transaction, so malformed JSON throws before any
 * table changes. Inside one transaction it then empties the project tables, imports the plan and
 * inserts the records with rooms before the rows that name them; a throw before commit skips the
 * commit.
 */
#include "data/ProjectJson.h"

#include "app/FixedTexts.h"
#include "app/Messages.h"
#include "app/TextOps.h"
#include "data/OfferHeader.h"
#include "data/ProjectJsonReading.h"
#include "data/ProjectTables.h"
#include "data/SupplyChoiceRecord.h"
#include "data/TDMPannNew.h"
#include "plan/PlanJson.h"

#include <optional>
#include <set>

namespace lumivara {

namespace {

using json = nlohmann::ordered_json;

// Import refuses JSON whose "format" differs from this; the version is written but importProject
// does not read it.
const char* const kFormat = "lumivara-project";
constexpr int kVersion = 1;

// A missing key and an explicit null count the same: not given.
bool given(const json& project, const char* key) { return project.contains(key) && !project[key].is_null(); }

template <class Record>
json toJson(const Record& record) {
    // Optional numbers become null when empty; every other member is assigned through the
    // library's own conversion for its type.
    json object = json::object();
    for (const auto& column : table<Record>().columns)
        std::visit(
            [&](auto member) {
                const auto& value = record.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::optional<std::int64_t>> || std::is_same_v<T, std::optional<double>>)
                    object[column.name] = value ? json(*value) : json(nullptr);
                else
                    object[column.name] = value;
            },
            column.member);
    return object;
}

template <class Record>
json listToJson(const std::vector<Record>& records) {
    json list = json::array();
    for (const auto& record : records)
        list.push_back(toJson(record));
    return list;
}

template <class Record>
void insertAll(Database& db, std::vector<Record>& records) {
    for (auto& record : records)
        insertRecord(db, record);
}

// A header or general data the JSON leaves out stay as they are.
void emptyProjectTables(Database& db, const json& project) {
    // These tables are emptied whether or not the JSON has their list, so a missing list imports
    // as an empty table; header and general data are only replaced when given.
    for (const char* name : {"TXAmbienti", "TXCollettori", "TXCircuiti", "TXAmbcol", "TXAmbCol_defa", "TXROTOLI",
                             "TX_CM_TMP", "TX_CM_ALTERN_UTE"})
        db.exec(std::string("DELETE FROM ") + name);
    if (given(project, "header"))
        db.exec("DELETE FROM TXprogetto");
    if (given(project, "general"))
        db.exec("DELETE FROM TXDatigen");
    // The choice recorded was made for the rooms replaced here.
    forgetSupplyChoice(db);
}

// Names a room in an import message, e.g. "rooms[2] (TXAmbienti, Amb 5)" followed by the short
// JSON text of its description.
std::string roomName(const Room& room, std::size_t index) {
    return RecordPlace{"rooms", index, true, "TXAmbienti", room.Amb ? "Amb " + std::to_string(*room.Amb) : ""}.text() +
           " " + shortValueText(json(room.Desc));
}

template <class Record>
std::optional<Record> singleRecord(const json& project, const char* key) {
    if (!given(project, key))
        return std::nullopt;
    // The place is built with inList false, so messages name the key without an index.
    return readRecord<Record>(project[key], RecordPlace{key, 0, false, table<Record>().name, {}});
}

// Circuits of a pipe the last roll assignment could not place keep the roll
// they had, which that assignment deleted: they leave as on no roll, so that
// the file imports again.
std::vector<Circuit> circuitsOnListedRolls(std::vector<Circuit> circuits, const std::vector<Roll>& rolls) {
    // The circuits are taken by value, so only the exported copy loses its roll; a roll number
    // missing from the rolls list would otherwise be refused by checkReferences on import.
    std::set<std::int64_t> listed;
    for (const Roll& roll : rolls)
        listed.insert(roll.ID);
    for (Circuit& circuit : circuits)
        if (!listed.count(circuit.id_rotolo))
            circuit.id_rotolo = 0;
    return circuits;
}

OfferHeader offerFrom(const json& offer) {
    // Missing keys fall back to empty text or 0; a value of the wrong type, or an "offer" that is
    // not an object, throws a json exception that is turned into the import error.
    try {
        return {offer.value("Indirizzo_committente", ""), offer.value("Numero_offerta", ""),
                offer.value("Data_offerta", ""),          offer.value("Validita_offerta", std::int64_t{0}),
                offer.value("Pagamento_offerta", ""),     offer.value("Note_offerta", "")};
    } catch (const json::exception& error) {
        throw ProjectImportError(msg(90002_msg) + ": \"offer\" (" + error.what() + ")");
    }
}

} // namespace

json exportProject(TDMPannNew& module) {
    json project;
    project["format"] = kFormat;
    project["version"] = kVersion;
    auto header = module.header();
    // A null header is read back as not given, so importing this file keeps the target project's
    // header.
    project["header"] = header ? toJson(*header) : json(nullptr);
    // The offer lives in the header row beside the columns above.
    if (const OfferHeader offer = readOfferHeader(module.connection()); header && offer != OfferHeader{})
        project["offer"] = {{"Indirizzo_committente", offer.Indirizzo_committente},
                            {"Numero_offerta", offer.Numero_offerta},
                            {"Data_offerta", offer.Data_offerta},
                            {"Validita_offerta", offer.Validita_offerta},
                            {"Pagamento_offerta", offer.Pagamento_offerta},
                            {"Note_offerta", offer.Note_offerta}};
    auto general = module.generalData();
    project["general"] = general ? toJson(*general) : json(nullptr);
    project["rooms"] = listToJson(module.rooms());
    project["manifolds"] = listToJson(module.manifolds());
    // Rolls are read once so the circuit filter and the exported roll list come from the same
    // read.
    const std::vector<Roll> rolls = module.rolls();
    project["circuits"] = listToJson(circuitsOnListedRolls(module.circuits(), rolls));
    project["passages"] = listToJson(module.passages());
    project["default_passages"] = listToJson(module.defaultPassages());
    project["rolls"] = listToJson(rolls);
    // The designer's part of the bill: added quantities and chosen alternatives.
    project["bill_additions"] = listToJson(module.addedQuantities());
    project["bill_alternatives"] = listToJson(selectRecords<ChosenAlternative>(module.connection()));
    exportPlan(module.connection(), project);
    return project;
}

void importProject(TDMPannNew& module, const json& project) {
    // The object check runs first so the later key lookups only see an object.
    if (!project.is_object() || !project.contains("format") || project["format"] != kFormat)
        throw ProjectImportError(msg(90002_msg) + ": \"format\" is not \"" + kFormat + "\"");
    ImportedRecords records;
    // Every list is read and type-checked here, before the transaction, so a bad value throws with
    // the database untouched.
    records.rooms = readRecordList<Room>(project, "rooms");
    records.manifolds = readRecordList<Manifold>(project, "manifolds");
    records.circuits = readRecordList<Circuit>(project, "circuits");
    records.passages = readRecordList<Passage>(project, "passages");
    records.defaultPassages = readRecordList<DefaultPassage>(project, "default_passages");
    records.rolls = readRecordList<Roll>(project, "rolls");
    records.billAdditions = readRecordList<AddedQuantity>(project, "bill_additions");
    records.billAlternatives = readRecordList<ChosenAlternative>(project, "bill_alternatives");
    auto header = singleRecord<ProjectHeader>(project, "header");
    auto general = singleRecord<GeneralData>(project, "general");
    // Duplicate keys, dangling references and unknown pipe codes are refused here, still before
    // any write.
    checkReferences(records, module.catalog());

    Database& db = module.connection();
    Transaction transaction(db);
    emptyProjectTables(db, project);
    // Before the rooms: a drawn room is measured from its outline when stored.
    importPlan(db, project);
    // The offer goes in after the header row is inserted, so writeOfferHeader updates that row
    // instead of adding one.
    if (header) {
        insertRecord(db, *header);
        if (given(project, "offer"))
            writeOfferHeader(db, offerFrom(project["offer"]));
    }
    if (general)
        insertRecord(db, *general);
    for (std::size_t i = 0; i < records.rooms.size(); ++i) {
        Room& room = records.rooms[i];
        // prepareRoom checks and may complete each room before it is stored; the first failure
        // throws with the room's index and Amb, and the commit is never reached.
        if (auto failure = module.prepareRoom(room))
            throw ProjectImportError(roomName(room, i) + ": " + displayText(*failure));
        insertRecord(db, room);
    }
    // Manifolds, circuits, passages and the rest follow the rooms they refer to.
    insertAll(db, records.manifolds);
    insertAll(db, records.circuits);
    insertAll(db, records.passages);
    insertAll(db, records.defaultPassages);
    insertAll(db, records.rolls);
    insertAll(db, records.billAdditions);
    insertAll(db, records.billAlternatives);
    transaction.commit();
    // Set only after the commit, so a refused import leaves no recalculation pending.
    module.setRecalculationPending();
}

} // namespace lumivara
