/*
 * Reads the project JSON into typed records and checks them before anything is written.
 * parseProjectText refuses text nested deeper than kMaxJsonDepth before parsing and turns parse
 * errors into ProjectImportError. readRecordList and readRecord walk each table's column list,
 * convert every present key to its member's type and refuse a value that does not convert.
 * checkReferences then refuses repeated keys and any id that names no imported record, and rolls
 * whose pipe code the catalog lacks. Each refusal throws ProjectImportError with a RecordPlace
 * text saying where, the column and a shortened value.
 */
#include "data/ProjectJsonReading.h"

#include "app/JsonDepth.h"
#include "app/JsonText.h"
#include "app/Messages.h"
#include "app/TextOps.h"
#include "data/CatalogLookups.h"
#include "data/ProjectTables.h"

#include <cmath>
#include <limits>
#include <set>

namespace lumivara {

namespace {

using json = nlohmann::ordered_json;

// Cap, in UTF-8 characters, on values and keys shown in messages.
constexpr std::size_t kShownCharacters = 40;

[[noreturn]] void refuseValue(MessageId message, const RecordPlace& place, const std::string& column,
                              const json& value) {
    // Gives messages such as "<message>: rooms[2] (TXAmbienti, Amb 5), Desc = <value>".
    throw ProjectImportError(msg(message) + ": " + place.text() + ", " + column + " = " + shortValueText(value));
}

// A whole number that fits 64 bits; a fraction, a boolean or a text does not.
std::optional<std::int64_t> wholeNumber(const json& value) {
    // The parser stores large positive numbers as unsigned, e.g. 9223372036854775808, which is one
    // past the int64 maximum and is refused below.
    if (value.is_number_integer() && !value.is_number_unsigned())
        return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_float()) {
        // Whole floats convert: 3.0 gives 3, while 3.5, infinities and NaN are refused.
        const double number = value.get<double>();
        // 2^63 itself does not fit; every double below it in size does.
        if (!std::isfinite(number) || std::trunc(number) != number || std::fabs(number) >= 9223372036854775808.0)
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

// Integers and floats are both accepted and read as double, so integers beyond 2^53 may be
// rounded.
std::optional<double> finiteNumber(const json& value) {
    if (!value.is_number())
        return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

// The value type of a member: T, or what the optional holds.
template <class T>
struct Plain {
    using type = T;
};
template <class T>
struct Plain<std::optional<T>> {
    using type = T;
};

// A value for a member of type T; null is the column's empty value.
template <class T>
std::optional<T> columnValueOf(const json& value) {
    // For a plain member null gives T{}: empty text, false, 0 or 0.0; optional members never get
    // here with null, since readRecord turns that into nullopt first.
    if (value.is_null())
        return T{};
    if constexpr (std::is_same_v<T, std::string>) {
        if (value.is_string())
            return value.get<std::string>();
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        // true/false are taken as they are; a whole number maps 0 to false and any other, e.g. -1
        // or 2, to true, while 0.5 is refused.
        if (value.is_boolean())
            return value.get<bool>();
        // Yes/no columns hold -1/0 in the file.
        if (auto number = wholeNumber(value))
            return *number != 0;
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return wholeNumber(value);
    } else {
        // Every other member type is read as a finite double.
        return finiteNumber(value);
    }
}

// Gives e.g. "Amb 5" for {"Amb": 5}; a text key is cut to 40 characters, and a missing or null key
// gives empty text so the place shows no key.
std::string keyOf(const json& object, const char* keyColumn) {
    auto found = object.find(keyColumn);
    if (found == object.end() || found->is_null())
        return {};
    return std::string(keyColumn) + " " + (found->is_string() ? utf8Left(found->get<std::string>(), kShownCharacters)
                                                                : shortValueText(*found));
}

// The column that names a record in messages; the table's own key otherwise.
template <class Record>
const char* namingColumn() {
    // Rooms and manifolds are named in messages by Amb and Codice rather than by their table's key
    // column.
    if constexpr (std::is_same_v<Record, Room>)
        return "Amb";
    else if constexpr (std::is_same_v<Record, Manifold>)
        return "Codice";
    else
        return table<Record>().keyColumn;
}

[[noreturn]] void refuseReference(const char* list, std::size_t index, const char* table, const std::string& key,
                                  const char* column, const json& value) {
    refuseValue(82002_msg, RecordPlace{list, index, true, table, key}, column, value);
}

template <class Key>
void refuseRepeated(std::set<Key>& seen, const Key& key, const RecordPlace& place, const char* column,
                    const json& value) {
    // insert reports false when the key was already seen, so the second occurrence is the one
    // refused.
    if (!seen.insert(key).second)
        throw ProjectImportError(msg(1489_msg) + ": " + place.text() + ", " + column + " = " + shortValueText(value));
}

// The rolls' own keys and values; returns the keys circuits may name.
std::set<std::int64_t> checkRolls(const std::vector<Roll>& rollRecords, const CatalogLookups& catalog) {
    // Roll ID 0 is neither checked for repeats nor added, so circuits naming 0 mean no roll and
    // several rolls may carry 0.
    std::set<std::int64_t> rolls;
    for (std::size_t i = 0; i < rollRecords.size(); ++i) {
        const Roll& r = rollRecords[i];
        const RecordPlace place{"rolls", i, true, "TXROTOLI", "ID " + std::to_string(r.ID)};
        if (r.ID != 0)
            refuseRepeated(rolls, r.ID, place, "ID", json(r.ID));
        if (r.confez < 0)
            refuseValue(82001_msg, place, "confez", json(r.confez));
        if (r.scarto < 0)
            refuseValue(82001_msg, place, "scarto", json(r.scarto));
        // A roll's pipe code must exist in the catalog, not among the imported records.
        if (!catalog.pipeExists(r.Codtubo))
            refuseValue(82002_msg, place, "Codtubo", json(r.Codtubo));
    }
    return rolls;
}

} // namespace

// E.g. "rolls[3] (TXROTOLI, ID 7)" inside a list, or "header (<table>)" for a single record with
// no key.
std::string RecordPlace::text() const {
    std::string where = inList ? list + "[" + std::to_string(index) + "]" : list;
    where += " (" + table + (key.empty() ? "" : ", " + key) + ")";
    return where;
}

// Objects and arrays appear only as placeholders; other values as JSON text, cut to 40 characters
// with a trailing ellipsis.
std::string shortValueText(const json& value) {
    if (value.is_object())
        return "{…}";
    if (value.is_array())
        return "[…]";
    std::string text = jsonText(value);
    if (text.size() <= kShownCharacters)
        return text;
    return utf8Left(text, kShownCharacters) + "…";
}

json parseProjectText(const std::string& text) {
    // The depth is measured on the raw text, so too deep a document is refused before json::parse
    // runs.
    if (jsonNestedDeeperThan(text, kMaxJsonDepth))
        throw ProjectImportError(msg(82003_msg) + " (" + std::to_string(kMaxJsonDepth) + ")");
    try {
        return json::parse(text);
    } catch (const json::parse_error& error) {
        // The parser's own words say where (byte) and what it read last.
        throw ProjectImportError(msg(82005_msg) + ": " + utf8Left(jsonText(json(error.what())), 160));
    }
}

template <class Record>
Record readRecord(const json& object, const RecordPlace& place) {
    // A list entry or single record that is not an object is refused whole.
    if (!object.is_object())
        throw ProjectImportError(msg(90002_msg) + ": " + place.text() + " = " + shortValueText(object));
    Record record;
    // The loop goes over the table's columns: keys the JSON leaves out keep the record's defaults,
    // and keys that name no column are ignored.
    for (const auto& column : table<Record>().columns) {
        auto found = object.find(column.name);
        if (found == object.end())
            continue;
        std::visit(
            [&](auto member) {
                auto& target = record.*member;
                using T = std::decay_t<decltype(target)>;
                using Value = typename Plain<T>::type;
                // A null optional is a value of its own (no heat demand given).
                if constexpr (!std::is_same_v<T, Value>) {
                    if (found->is_null()) {
                        target = std::nullopt;
                        return;
                    }
                }
                // A value that does not convert, e.g. a text for a number column, refuses the
                // whole import.
                auto value = columnValueOf<Value>(*found);
                if (!value)
                    refuseValue(82001_msg, place, column.name, *found);
                target = *value;
            },
            column.member);
    }
    return record;
}

template <class Record>
std::vector<Record> readRecordList(const json& project, const char* list) {
    std::vector<Record> records;
    auto found = project.find(list);
    // A missing or null list reads as empty; importProject still empties that table.
    if (found == project.end() || found->is_null())
        return records;
    if (!found->is_array())
        throw ProjectImportError(msg(90002_msg) + ": " + list + " = " + shortValueText(*found));
    for (std::size_t i = 0; i < found->size(); ++i) {
        const json& object = (*found)[i];
        // The key is taken only from an object; for any other entry readRecord throws with a place
        // that shows none.
        RecordPlace place{list, i, true, table<Record>().name,
                          object.is_object() ? keyOf(object, namingColumn<Record>()) : std::string()};
        records.push_back(readRecord<Record>(object, place));
    }
    return records;
}

void checkReferences(const ImportedRecords& records, const CatalogLookups& catalog) {
    // Rooms without an Amb are not added, so no circuit, passage or default passage can name them.
    std::set<std::int64_t> rooms;
    for (std::size_t i = 0; i < records.rooms.size(); ++i)
        if (const auto& amb = records.rooms[i].Amb)
            refuseRepeated(rooms, *amb, RecordPlace{"rooms", i, true, "TXAmbienti", "Amb " + std::to_string(*amb)},
                           "Amb", json(*amb));
    std::set<std::string> manifolds;
    for (std::size_t i = 0; i < records.manifolds.size(); ++i) {
        const std::string& code = records.manifolds[i].Codice;
        // Codes are compared in lower ASCII case, so "M1" and "m1" are repeats, and circuits and
        // passages are matched to manifolds the same way.
        refuseRepeated(manifolds, lowerAscii(code),
                       RecordPlace{"manifolds", i, true, "TXCollettori", "Codice " + utf8Left(code, kShownCharacters)},
                       "Codice", json(code));
    }
    const std::set<std::int64_t> rolls = checkRolls(records.rolls, catalog);
    std::set<std::int64_t> circuits;
    for (std::size_t i = 0; i < records.circuits.size(); ++i) {
        const Circuit& c = records.circuits[i];
        const std::string key = "id_circuito " + std::to_string(c.id_circuito);
        // Circuit id 0 is not added to the set, so a passage naming circuit 0 is refused.
        if (c.id_circuito != 0)
            refuseRepeated(circuits, c.id_circuito, RecordPlace{"circuits", i, true, "TXCircuiti", key}, "id_circuito",
                           json(c.id_circuito));
        // Each circuit must name an imported room's Amb.
        if (!rooms.count(c.Codamb))
            refuseReference("circuits", i, "TXCircuiti", key, "Codamb", json(c.Codamb));
        // A circuit not yet given a manifold names none.
        if (!c.Codicecollettore.empty() && !manifolds.count(lowerAscii(c.Codicecollettore)))
            refuseReference("circuits", i, "TXCircuiti", key, "Codicecollettore", json(c.Codicecollettore));
        // A circuit not yet on a roll names roll 0.
        if (c.id_rotolo != 0 && !rolls.count(c.id_rotolo))
            refuseReference("circuits", i, "TXCircuiti", key, "id_rotolo", json(c.id_rotolo));
    }
    // A passage must name an imported circuit and room; Codcolle may be empty and Ad_amb may be 0,
    // otherwise they must name an imported manifold and room.
    for (std::size_t i = 0; i < records.passages.size(); ++i) {
        const Passage& p = records.passages[i];
        if (!circuits.count(p.id_circuito))
            refuseReference("passages", i, "TXAmbcol", {}, "id_circuito", json(p.id_circuito));
        if (!rooms.count(p.Codamb))
            refuseReference("passages", i, "TXAmbcol", {}, "Codamb", json(p.Codamb));
        if (!p.Codcolle.empty() && !manifolds.count(lowerAscii(p.Codcolle)))
            refuseReference("passages", i, "TXAmbcol", {}, "Codcolle", json(p.Codcolle));
        if (p.Ad_amb != 0 && !rooms.count(p.Ad_amb))
            refuseReference("passages", i, "TXAmbcol", {}, "Ad_amb", json(p.Ad_amb));
    }
    std::set<std::int64_t> defaultPassages;
    for (std::size_t i = 0; i < records.defaultPassages.size(); ++i) {
        const DefaultPassage& d = records.defaultPassages[i];
        const std::string key = "NN " + std::to_string(d.NN);
        // As with rolls, NN 0 is not checked for repeats; both A1 and DA1 must be imported rooms.
        if (d.NN != 0)
            refuseRepeated(defaultPassages, d.NN, RecordPlace{"default_passages", i, true, "TXAmbCol_defa", key}, "NN",
                           json(d.NN));
        if (!rooms.count(d.A1))
            refuseReference("default_passages", i, "TXAmbCol_defa", key, "A1", json(d.A1));
        if (!rooms.count(d.DA1))
            refuseReference("default_passages", i, "TXAmbCol_defa", key, "DA1", json(d.DA1));
    }
}

// Explicit instantiations let ProjectJson.cpp link against these templates, which are defined only
// in this file; header and general data use readRecord directly as single objects.
template ProjectHeader readRecord<ProjectHeader>(const json&, const RecordPlace&);
template GeneralData readRecord<GeneralData>(const json&, const RecordPlace&);
template std::vector<Room> readRecordList<Room>(const json&, const char*);
template std::vector<Manifold> readRecordList<Manifold>(const json&, const char*);
template std::vector<Circuit> readRecordList<Circuit>(const json&, const char*);
template std::vector<Passage> readRecordList<Passage>(const json&, const char*);
template std::vector<DefaultPassage> readRecordList<DefaultPassage>(const json&, const char*);
template std::vector<Roll> readRecordList<Roll>(const json&, const char*);
template std::vector<AddedQuantity> readRecordList<AddedQuantity>(const json&, const char*);
template std::vector<ChosenAlternative> readRecordList<ChosenAlternative>(const json&, const char*);

} // namespace lumivara
