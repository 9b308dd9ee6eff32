/*
 * Lookups and in-place edits of the working arrays. Rooms are found by a linear scan on Amb, and
 * manifolds by trimmed, upper-case code. Circuits must stay sorted by room with a room's dropped
 * circuits last, and runs sorted by the room they serve, because circuitsOfRoom, runsServingRoom
 * and dropCircuit binary-search them. indexSupplyRuns maps circuits and rooms to run positions,
 * and eraseSupplyRuns renumbers those maps so the positions stay valid without a rebuild.
 */
#include "calc/WorkingArrays.h"

#include "app/TextOps.h"

#include <algorithm>

namespace lumivara {

namespace {
bool sameManifold(const std::string& a, const std::string& b) {
    return upperAscii(trimSpaces(a)) == upperAscii(trimSpaces(b));
}

// Circuits by their room, a room's dropped ones last.
struct CircuitOrder {
    // A bare Amb keys as a live circuit, so a search by Amb stops before the room's dropped
    // circuits.
    static std::pair<std::int64_t, bool> key(const WorkCircuit& c) { return {c.Amb, c.dropped}; }
    static std::pair<std::int64_t, bool> key(std::int64_t Amb) { return {Amb, false}; }
    bool operator()(const auto& a, const auto& b) const { return key(a) < key(b); }
};

// Runs by the room they serve.
struct RoomOrder {
    static std::int64_t key(const SupplyRun& run) { return run.servedRoom; }
    static std::int64_t key(std::int64_t Amb) { return Amb; }
    bool operator()(const auto& a, const auto& b) const { return key(a) < key(b); }
};
} // namespace

int WorkingArrays::roomIndex(std::int64_t Amb) const {
    for (std::size_t i = 0; i < rooms.size(); ++i)
        if (rooms[i].Amb() == Amb)
            return static_cast<int>(i);
    return -1;
}

WorkRoom* WorkingArrays::room(std::int64_t Amb) {
    int i = roomIndex(Amb);
    return i < 0 ? nullptr : &rooms[static_cast<std::size_t>(i)];
}

const WorkRoom* WorkingArrays::room(std::int64_t Amb) const {
    int i = roomIndex(Amb);
    return i < 0 ? nullptr : &rooms[static_cast<std::size_t>(i)];
}

WorkManifold* WorkingArrays::manifold(const std::string& code) {
    auto it = std::find_if(manifolds.begin(), manifolds.end(),
                           [&](const WorkManifold& m) { return sameManifold(m.code, code); });
    return it == manifolds.end() ? nullptr : &*it;
}

const WorkManifold* WorkingArrays::manifold(const std::string& code) const {
    // The const overloads reuse the non-const lookup and return the pointer as const.
    return const_cast<WorkingArrays*>(this)->manifold(code);
}

WorkManifold* WorkingArrays::manifoldOf(const WorkCircuit& circuit) {
    if (circuit.manifoldIndex < 0 || circuit.manifoldIndex >= static_cast<int>(manifolds.size()))
        return nullptr;
    return &manifolds[static_cast<std::size_t>(circuit.manifoldIndex)];
}

const WorkManifold* WorkingArrays::manifoldOf(const WorkCircuit& circuit) const {
    return const_cast<WorkingArrays*>(this)->manifoldOf(circuit);
}

// processed, lengthComputed and length survive the reset; every other figure and text is cleared.
void WorkCircuit::clearResults() {
    const bool wasProcessed = processed, computed = lengthComputed;
    const double kept = length;
    resetToLoaded();
    processed = wasProcessed;
    lengthComputed = computed;
    length = kept;
}

const WorkCircuit* WorkingArrays::circuit(std::int64_t id_circuito) const {
    auto it = std::find_if(circuits.begin(), circuits.end(),
                           [&](const WorkCircuit& c) { return c.id_circuito == id_circuito && !c.dropped; });
    return it == circuits.end() ? nullptr : &*it;
}

void WorkingArrays::dropCircuit(std::int64_t id_circuito) {
    auto it = std::find_if(circuits.begin(), circuits.end(),
                           [&](const WorkCircuit& c) { return c.id_circuito == id_circuito && !c.dropped; });
    if (it == circuits.end())
        return;
    // upper_bound stops at the room's first dropped circuit or at the next room. Dropping A from A
    // B C, with D already dropped, gives B C A D: later live circuits shift one slot and other
    // rooms keep their positions.
    auto roomEnd = std::upper_bound(it, circuits.end(), it->Amb, CircuitOrder{});
    WorkCircuit removed = std::move(*it);
    removed.dropped = true;
    *std::move(std::next(it), roomEnd, it) = std::move(removed);
}

void WorkingArrays::eraseDroppedCircuits() {
    // erase_if keeps the order of what remains, so the sort holds.
    std::erase_if(circuits, [](const WorkCircuit& c) { return c.dropped; });
}

std::span<WorkCircuit> WorkingArrays::circuitsOfRoom(std::int64_t Amb) {
    // Returns only the room's live circuits; the dropped ones lie past the range.
    auto [first, last] = std::equal_range(circuits.begin(), circuits.end(), Amb, CircuitOrder{});
    return {first, last};
}

std::span<const WorkCircuit> WorkingArrays::circuitsOfRoom(std::int64_t Amb) const {
    return const_cast<WorkingArrays*>(this)->circuitsOfRoom(Amb);
}

std::span<SupplyRun> WorkingArrays::runsServingRoom(std::int64_t Amb) {
    auto [first, last] = std::equal_range(supplyRuns.begin(), supplyRuns.end(), Amb, RoomOrder{});
    return {first, last};
}

void WorkingArrays::indexSupplyRuns() {
    // Each run goes into exactly one of the first two maps, and into runsCrossingRoom as well when
    // it crosses another room. Positions go in ascending order. This must run again whenever
    // supplyRuns is reordered.
    runsOfCircuit.clear();
    defaultRunsOfRoom.clear();
    runsCrossingRoom.clear();
    for (std::size_t i = 0; i < supplyRuns.size(); ++i) {
        const SupplyRun& run = supplyRuns[i];
        if (run.Dis)
            runsOfCircuit[run.id_circuito].push_back(i);
        else
            defaultRunsOfRoom[run.servedRoom].push_back(i);
        if (run.crossedRoom != run.servedRoom)
            runsCrossingRoom[run.crossedRoom].push_back(i);
    }
}

void WorkingArrays::eraseSupplyRuns(const std::function<bool(const SupplyRun&)>& drop) {
    // Where each run moves to; dropped runs leave every index.
    constexpr std::size_t dropped = static_cast<std::size_t>(-1);
    std::vector<std::size_t> moved(supplyRuns.size(), dropped);
    std::size_t kept = 0;
    // Stable compaction. Dropping runs 1 and 3 of five gives moved = {0, dropped, 1, dropped, 2},
    // so a list {1, 2, 4} becomes {2, 4} and then {1, 2}; lists left empty are removed from their
    // map.
    for (std::size_t i = 0; i < supplyRuns.size(); ++i)
        if (!drop(supplyRuns[i])) {
            moved[i] = kept;
            if (kept != i)
                supplyRuns[kept] = std::move(supplyRuns[i]);
            ++kept;
        }
    if (kept == supplyRuns.size())
        return;
    supplyRuns.resize(kept);
    for (auto* index : {&runsOfCircuit, &defaultRunsOfRoom, &runsCrossingRoom})
        for (auto entry = index->begin(); entry != index->end();) {
            std::vector<std::size_t>& runs = entry->second;
            std::erase_if(runs, [&](std::size_t i) { return moved[i] == dropped; });
            for (std::size_t& i : runs)
                i = moved[i];
            entry = runs.empty() ? index->erase(entry) : std::next(entry);
        }
}

} // namespace lumivara
