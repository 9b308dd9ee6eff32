#include "data/ProjectJson.h"

#include "app/Messages.h"
#include "app/TextOps.h"
#include "data/ProjectTables.h"
#include "data/TDMPannNew.h"

#include <set>

namespace lumivara {

namespace {

using json = nlohmann::ordered_json;

const char* const kFormat = "lumivara-project";
constexpr int kVersion = 1;

bool given(const json& project, const char* key) { return project.contains(key) && !project[key].is_null(); }

template <class Record>
json toJson(const Record& record) {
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
Record fromJson(const json& object) {
    if (!object.is_object())
        throw ProjectImportError(msg(90002_msg) + ": " + object.dump());
    Record record;
    for (const auto& column : table<Record>().columns) {
        auto found = object.find(column.name);
        if (found == object.end())
            continue;
        std::visit(
            [&](auto member) {
                auto& value = record.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::optional<std::int64_t>> || std::is_same_v<T, std::optional<double>>)
                    value = found->is_null() ? std::nullopt : T(found->template get<typename T::value_type>());
                else
                    value = found->template get<T>();
            },
            column.member);
    }
    return record;
}

template <class Record>
json listToJson(const std::vector<Record>& records) {
    json list = json::array();
    for (const auto& record : records)
        list.push_back(toJson(record));
    return list;
}

template <class Record>
std::vector<Record> listFromJson(const json& project, const char* key) {
    std::vector<Record> records;
    auto found = project.find(key);
    if (found == project.end() || found->is_null())
        return records;
    if (!found->is_array())
        throw ProjectImportError(msg(90002_msg) + ": " + key);
    for (const auto& object : *found)
        records.push_back(fromJson<Record>(object));
    return records;
}

template <class Record>
void insertAll(Database& db, std::vector<Record>& records) {
    for (auto& record : records)
        insertRecord(db, record);
}

// A header or general data the JSON leaves out stay as they are.
void emptyProjectTables(Database& db, const json& project) {
    for (const char* name : {"TXAmbienti", "TXCollettori", "TXCircuiti", "TXAmbcol", "TXAmbCol_defa", "TXROTOLI"})
        db.exec(std::string("DELETE FROM ") + name);
    if (given(project, "header"))
        db.exec("DELETE FROM TXprogetto");
    if (given(project, "general"))
        db.exec("DELETE FROM TXDatigen");
}

// Room numbers and manifold codes are keys: the JSON may not repeat one.
void refuseRepeatedKeys(const std::vector<Room>& rooms, const std::vector<Manifold>& manifolds) {
    std::set<std::int64_t> numbers;
    for (const auto& room : rooms)
        if (room.Amb && !numbers.insert(*room.Amb).second)
            throw ProjectImportError(msg(1489_msg) + ": " + std::to_string(*room.Amb));
    std::set<std::string> codes;
    for (const auto& manifold : manifolds)
        if (!codes.insert(lowerAscii(manifold.Codice)).second)
            throw ProjectImportError(msg(1489_msg) + ": " + manifold.Codice);
}

std::string roomName(const Room& room) {
    return (room.Amb ? std::to_string(*room.Amb) : std::string("?")) + " - " + room.Desc;
}

} // namespace

json exportProject(TDMPannNew& module) {
    json project;
    project["format"] = kFormat;
    project["version"] = kVersion;
    auto header = module.header();
    project["header"] = header ? toJson(*header) : json(nullptr);
    auto general = module.generalData();
    project["general"] = general ? toJson(*general) : json(nullptr);
    project["rooms"] = listToJson(module.rooms());
    project["manifolds"] = listToJson(module.manifolds());
    project["circuits"] = listToJson(module.circuits());
    project["passages"] = listToJson(module.passages());
    project["default_passages"] = listToJson(module.defaultPassages());
    project["rolls"] = listToJson(module.rolls());
    return project;
}

void importProject(TDMPannNew& module, const json& project) {
    if (!project.is_object() || project.value("format", "") != kFormat)
        throw ProjectImportError(msg(90002_msg) + ": \"format\" is not \"" + kFormat + "\"");
    try {
        auto rooms = listFromJson<Room>(project, "rooms");
        auto manifolds = listFromJson<Manifold>(project, "manifolds");
        auto circuits = listFromJson<Circuit>(project, "circuits");
        auto passages = listFromJson<Passage>(project, "passages");
        auto defaultPassages = listFromJson<DefaultPassage>(project, "default_passages");
        auto rolls = listFromJson<Roll>(project, "rolls");
        refuseRepeatedKeys(rooms, manifolds);

        Database& db = module.connection();
        Transaction transaction(db);
        emptyProjectTables(db, project);
        if (given(project, "header")) {
            auto header = fromJson<ProjectHeader>(project["header"]);
            insertRecord(db, header);
        }
        if (given(project, "general")) {
            auto general = fromJson<GeneralData>(project["general"]);
            insertRecord(db, general);
        }
        for (auto& room : rooms) {
            if (auto failure = module.prepareRoom(room))
                throw ProjectImportError(roomName(room) + ": " + *failure);
            insertRecord(db, room);
        }
        insertAll(db, manifolds);
        insertAll(db, circuits);
        insertAll(db, passages);
        insertAll(db, defaultPassages);
        insertAll(db, rolls);
        transaction.commit();
    } catch (const nlohmann::json::exception& e) {
        throw ProjectImportError(msg(90002_msg) + ": " + e.what());
    }
    module.setRecalculationPending();
}

} // namespace lumivara
