/*
 * Builds and edits the plan behind the circuit insertion window. circuitInsertionPlan gathers
 * every numbered room with the circuits the last calculation requires, those it has, whether its
 * panel takes double connections and whether this manifold serves it, plus the outlets of the
 * general data and the circuits already on the manifold. fill lists the rooms and decides whether
 * double connections count; toggle then gives rows their counts within maximum(), keeping the sum
 * in total_. Rows exist only after fill, so toggle does nothing before it.
 */
#include "calc/CircuitInsertionPlan.h"

#include "app/TextOps.h"
#include "calc/TableCache.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"

#include <algorithm>
#include <map>

namespace lumivara {

CircuitInsertionPlan::CircuitInsertionPlan(InsertionManifold manifold, std::vector<InsertionRoom> rooms)
    : manifold_(manifold), rooms_(std::move(rooms)) {}

void CircuitInsertionPlan::fill(bool filterServed) {
    rows_.clear();
    total_ = 0;
    for (const InsertionRoom& room : rooms_)
        if (!filterServed || room.laid < room.required)
            rows_.push_back({room, 0});
    // Double connections count when a listed room's panel takes them, or,
    // with nothing listed, the panel of a room the manifold already serves.
    const auto doubleOutlet = [](const InsertionRoom& room) { return room.doubleOutletPanel; };
    // Listed rows decide; with none listed, only rooms this manifold already serves do.
    if (!rows_.empty())
        doubleOutlets_ = std::any_of(rows_.begin(), rows_.end(), [&](const Row& row) { return doubleOutlet(row.room); });
    else
        doubleOutlets_ = std::any_of(rooms_.begin(), rooms_.end(), [&](const InsertionRoom& room) {
            return room.servedByManifold && doubleOutlet(room);
        });
}

// With 12 outlets, 2 low-temperature connections and 4 double ones, the maximum is 10, or 14 when
// double connections count.
std::int64_t CircuitInsertionPlan::maximum() const {
    const std::int64_t outlets = manifold_.usc_colle - manifold_.NattacchiBassaTemperatura;
    return doubleOutlets_ ? outlets + manifold_.NattacchiDoppi : outlets;
}

void CircuitInsertionPlan::toggle(std::size_t index, bool single) {
    // An index past the rows is ignored.
    if (index >= rows_.size())
        return;
    Row& row = rows_[index];
    if (row.count > 0) {
        total_ -= row.count;
        row.count = 0;
        return;
    }
    const std::int64_t lacking = row.room.required - row.room.laid;
    const std::int64_t wanted = single ? 1 : std::max<std::int64_t>(lacking, 1);
    // A manifold already over its maximum has no room left, never less than none.
    const std::int64_t left = std::max<std::int64_t>(maximum() - (manifold_.laid + total_), 0);
    row.count = std::min(wanted, left);
    total_ += row.count;
}

namespace {

std::string manifoldKey(const std::string& Codice) { return upperAscii(trimSpaces(Codice)); }

} // namespace

CircuitInsertionPlan circuitInsertionPlan(TDMPannNew& module, const InMemoryCatalog& catalog,
                                          const Manifold& manifold) {
    const std::string key = manifoldKey(manifold.Codice);
    // The outlets come from the general data (defaults when absent), not from the manifold; laid
    // starts at 0 and is counted below.
    InsertionManifold side{module.generalData().value_or(GeneralData{}).usc_colle, manifold.NattacchiDoppi,
                           manifold.NattacchiBassaTemperatura, 0};
    std::map<std::int64_t, InsertionRoom> rooms;
    for (const Room& room : module.rooms()) {
        if (!room.Amb)
            continue;
        // Keyed by room number, so rooms list in ascending order and repeats of a number merge
        // into one entry.
        InsertionRoom& entry = rooms[*room.Amb];
        entry.Amb = *room.Amb;
        entry.Desc = room.Desc;
        if (const RoomResult* result = module.calculation().results().room(*room.Amb))
            entry.required = result->V_XNcircric;
        const Panel* panel = findSystemRecords(catalog, room.tipoPav).panel;
        entry.doubleOutletPanel = panel && panel->doppioAttacco;
    }
    // A circuit counts toward the manifold's laid total even when its room is not among the listed
    // rooms.
    for (const Circuit& circuit : module.circuits()) {
        const bool onThisManifold = manifoldKey(circuit.Codicecollettore) == key;
        side.laid += onThisManifold ? 1 : 0;
        auto room = rooms.find(circuit.Codamb);
        if (room == rooms.end())
            continue;
        ++room->second.laid;
        room->second.servedByManifold = room->second.servedByManifold || onThisManifold;
    }
    std::vector<InsertionRoom> listed;
    for (auto& [Amb, room] : rooms)
        listed.push_back(std::move(room));
    return CircuitInsertionPlan(side, std::move(listed));
}

} // namespace lumivara
