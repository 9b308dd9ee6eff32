// What the tree's manifold and circuit commands do to the project: a new
// manifold, renaming one with its circuits, inserting circuits with the
// room's default runs, and deleting a selection of circuits. Each change
// runs in one transaction with every value bound.

#include "data/TDMPannNew.h"

#include "app/TextOps.h"

#include <map>
#include "plan/FloorPlan.h"

namespace lumivara {

namespace {

constexpr std::size_t kCodeLength = 40;

std::string manifoldKey(std::string_view Codice) { return upperAscii(trimSpaces(Codice)); }

} // namespace

std::optional<Manifold> TDMPannNew::manifold(const std::string& Codice) {
    const std::string key = manifoldKey(Codice);
    for (Manifold& manifold : manifolds())
        if (manifoldKey(manifold.Codice) == key)
            return manifold;
    return std::nullopt;
}

TDMPannNew::NewManifold TDMPannNew::addManifold(const std::string& name, const std::string& TipoCollettore,
                                               Manifold* added) {
    const std::string Codice = utf8Left(trimSpaces(name), kCodeLength);
    if (Codice.empty())
        return NewManifold::EmptyName;
    if (manifold(Codice))
        return NewManifold::NameUsed;
    Manifold record = newManifold();
    record.IdFiglio = -1;
    record.Codice = Codice;
    if (!TipoCollettore.empty())
        record.TipoCollettore = TipoCollettore;
    postManifold(record);
    if (added)
        *added = record;
    return NewManifold::Added;
}

bool TDMPannNew::renameManifold(const std::string& oldCodice, const std::string& newName) {
    const std::string Codice = utf8Left(trimSpaces(newName), kCodeLength);
    std::optional<Manifold> renamed = manifold(oldCodice);
    if (Codice.empty() || !renamed || Codice == renamed->Codice)
        return false;
    // Another manifold with that code would share its circuits (and a later
    // delete would take both); a circuit with it would join this manifold.
    const std::string key = manifoldKey(Codice);
    for (const Manifold& other : manifolds())
        if (other.rowid != renamed->rowid && manifoldKey(other.Codice) == key)
            return false;
    for (const Circuit& circuit : circuits())
        if (manifoldKey(circuit.Codicecollettore) == key && manifoldKey(renamed->Codice) != key)
            return false;
    {
        Transaction transaction(connection_);
        const std::string old = renamed->Codice;
        renamed->Codice = Codice;
        postManifold(*renamed);
        for (Circuit& circuit : circuits())
            if (manifoldKey(circuit.Codicecollettore) == manifoldKey(old)) {
                circuit.Codicecollettore = Codice;
                writeCircuit(circuit);
                connection_.exec("UPDATE TXAmbcol SET Codcolle = ? WHERE id_circuito = ?", {Codice, circuit.id_circuito});
            }
        renameManifoldPlace(connection_, old, Codice);
        transaction.commit();
    }
    setRecalculationPending();
    return true;
}

std::vector<Id> TDMPannNew::insertCircuits(const std::string& Codice, const std::vector<CircuitRequest>& requests) {
    std::vector<Id> inserted;
    std::map<std::int64_t, double> heights; // of every room, read once
    for (const Room& room : rooms())
        if (room.Amb)
            heights[*room.Amb] = room.Adduzione;
    {
        Transaction transaction(connection_);
        for (const CircuitRequest& request : requests) {
            const auto owner = heights.find(request.Amb);
            if (request.count <= 0 || owner == heights.end())
                continue;
            for (std::int64_t i = 0; i < request.count; ++i) {
                Circuit circuit;
                circuit.Codamb = request.Amb;
                circuit.Codicecollettore = Codice;
                circuit.Codxamb = request.laid + i + 1;
                circuit.cod_modifiche = "00000";
                circuit.Adduzione = owner->second;
                circuit.IdFiglio = -1;
                writeCircuit(circuit);
                connection_.exec("INSERT INTO TXAmbcol (Ad_amb, Codamb, Lunghezza, id_circuito, Codcolle) "
                                 "SELECT A1, DA1, LL, ?, ? FROM TXAmbCol_defa WHERE A1 = ? ORDER BY NN",
                                 {circuit.id_circuito, Codice, request.Amb});
                inserted.push_back(circuit.id_circuito);
            }
        }
        transaction.commit();
    }
    if (!inserted.empty())
        setRecalculationPending();
    return inserted;
}

std::size_t TDMPannNew::deleteCircuits(const std::vector<Id>& ids) {
    if (ids.empty())
        return 0;
    // All of them in one statement per table: the passages have no index by
    // circuit, and one search each would read them all once per circuit.
    std::string list = "[";
    for (Id id : ids)
        list += (list.size() > 1 ? "," : "") + std::to_string(id);
    list += "]";
    std::size_t deleted = 0;
    {
        Transaction transaction(connection_);
        connection_.exec("DELETE FROM TXAmbcol WHERE id_circuito IN (SELECT value FROM json_each(?))", {list});
        connection_.exec("DELETE FROM TXCircuiti WHERE id_circuito IN (SELECT value FROM json_each(?))", {list});
        deleted = static_cast<std::size_t>(connection_.changes());
        transaction.commit();
    }
    if (deleted > 0)
        setRecalculationPending();
    return deleted;
}

} // namespace lumivara
