// Copies of a room (with its circuits, their runs and its default runs) and
// of a circuit (with its runs), each in one transaction. Rows are copied
// column by column from the stored ones, so columns of later releases come
// along without being named here.

#include "data/DuplicateCommands.h"

#include "app/TextOps.h"
#include "data/TDMPannNew.h"

#include <algorithm>
#include <map>

namespace lumivara {

namespace {

// Copies the rows of `table` that `where` selects, with some columns set to
// other values and `omitted` (an AUTOINCREMENT key) left to SQLite.
void copyRows(Database& db, const std::string& table, const std::string& where, const std::vector<SqlValue>& params,
              const std::map<std::string, SqlValue>& replaced, const std::string& omitted = {}) {
    std::string names, values;
    std::vector<SqlValue> bound;
    for (const std::string& column : db.columnNames(table)) {
        if (equalsIgnoreCase(column, omitted))
            continue;
        const std::string separator = names.empty() ? "" : ", ";
        names += separator + quoteIdentifier(column);
        const auto replacement = std::find_if(replaced.begin(), replaced.end(),
                                              [&](const auto& entry) { return equalsIgnoreCase(entry.first, column); });
        if (replacement == replaced.end()) {
            values += separator + quoteIdentifier(column);
        } else {
            values += separator + "?";
            bound.push_back(replacement->second);
        }
    }
    bound.insert(bound.end(), params.begin(), params.end());
    db.exec("INSERT INTO main." + quoteIdentifier(table) + " (" + names + ") SELECT " + values + " FROM main." +
                quoteIdentifier(table) + " WHERE " + where + " ORDER BY rowid",
            bound);
}

// The circuit's copy and its runs (each run: the room crossed, `Codamb`, and
// the circuit's room, `Ad_amb`), for the room `Amb`; the new id.
Id copyCircuit(Database& db, Id id_circuito, std::int64_t Amb, std::int64_t Codxamb) {
    copyRows(db, "TXCircuiti", "id_circuito = ?", {id_circuito}, {{"Codamb", Amb}, {"Codxamb", Codxamb}},
             "id_circuito");
    const Id copy = db.lastInsertId();
    copyRows(db, "TXAmbcol", "id_circuito = ?", {id_circuito}, {{"id_circuito", copy}, {"Ad_amb", Amb}});
    return copy;
}

} // namespace

std::optional<std::int64_t> duplicateRoom(TDMPannNew& module, std::int64_t Amb) {
    Database& db = module.connection();
    const std::optional<Room> source = module.room(Amb);
    if (!source)
        return std::nullopt;
    std::string name;
    for (int n = 2; name.empty() || module.roomDescriptionUsed(name); ++n) {
        const std::string suffix = " (" + std::to_string(n) + ")";
        name = utf8Left(source->Desc, 40 - suffix.size()) + suffix;
    }
    const std::int64_t copy = module.nextRoomNumber();
    Transaction transaction(db, {"main"});
    copyRows(db, "TXAmbienti", "Amb = ?", {Amb}, {{"Amb", copy}, {"Desc", name}});
    for (const Circuit& circuit : module.circuitsOfRoom(Amb)) {
        const Id circuitCopy = copyCircuit(db, circuit.id_circuito, copy, circuit.Codxamb);
        // A run through the room itself runs through the copy.
        db.exec("UPDATE TXAmbcol SET Codamb = ? WHERE id_circuito = ? AND Codamb = ?", {copy, circuitCopy, Amb});
    }
    copyRows(db, "TXAmbCol_defa", "A1 = ?", {Amb}, {{"A1", copy}}, "NN");
    db.exec("UPDATE TXAmbCol_defa SET DA1 = ? WHERE A1 = ? AND DA1 = ?", {copy, copy, Amb});
    transaction.commit();
    module.setRecalculationPending();
    return copy;
}

std::optional<Id> duplicateCircuit(TDMPannNew& module, Id id_circuito) {
    Database& db = module.connection();
    const auto Codamb = db.scalar("SELECT Codamb FROM TXCircuiti WHERE id_circuito = ?", {id_circuito});
    if (!Codamb || !std::holds_alternative<std::int64_t>(*Codamb))
        return std::nullopt;
    const std::int64_t Amb = std::get<std::int64_t>(*Codamb);
    Transaction transaction(db, {"main"});
    const auto last = db.scalar("SELECT COALESCE(MAX(Codxamb), 0) FROM TXCircuiti WHERE Codamb = ?", {Amb});
    const Id copy = copyCircuit(db, id_circuito, Amb, std::get<std::int64_t>(*last) + 1);
    transaction.commit();
    module.setRecalculationPending();
    return copy;
}

} // namespace lumivara
