// The fit works on the stored circuits and the counts the last calculation
// asked for. Insertion goes through the insertion plan of the manifold, so a
// fit never puts more circuits on a manifold than the insertion window would.
#include "calc/CircuitFitting.h"

#include "app/Messages.h"
#include "app/TextOps.h"
#include "calc/CircuitInsertionPlan.h"
#include "data/Database.h"
#include "data/TDMPannNew.h"

#include <algorithm>
#include <map>

namespace lumivara {

namespace {

// Caps the fit-and-recalculate loop of fitCircuitsToSizing at three rounds, so counts that keep
// changing between recalculations still end.
constexpr int kMostRounds = 3;

// Codes are compared after trimming spaces and upper-casing ASCII, so " m1" and "M1" name the same
// manifold; the same key also names the plans in ManifoldPlans.
std::string manifoldKey(std::string_view Codice) { return upperAscii(trimSpaces(Codice)); }

// A room scope wins over a manifold scope; under a manifold scope a room is in only if one of its
// circuits is on that manifold, so a room without circuits never is; with neither set, every room
// is in.
bool inScope(const FitScope& scope, std::int64_t Amb, const std::vector<Circuit>& circuits) {
    if (scope.room)
        return *scope.room == Amb;
    if (scope.manifold)
        return std::any_of(circuits.begin(), circuits.end(), [&](const Circuit& c) {
            return manifoldKey(c.Codicecollettore) == manifoldKey(*scope.manifold);
        });
    return true;
}

// The manifold new circuits of the room go on: the fit's own, the one of the
// room's last circuit, or the project's only manifold.
std::optional<Manifold> insertionManifold(TDMPannNew& module, const FitScope& scope,
                                          const std::vector<Circuit>& circuits) {
    // The scope's manifold is looked up and its result returned as it is, with no fallback to the
    // other choices.
    if (scope.manifold)
        return module.manifold(*scope.manifold);
    if (!circuits.empty()) {
        // The room's last circuit is the one with the highest Codxamb, ties going to the higher
        // id_circuito: between (2, 10) and (2, 7) it is the one with id 10.
        const auto last = std::max_element(circuits.begin(), circuits.end(), [](const Circuit& a, const Circuit& b) {
            return std::pair(a.Codxamb, a.id_circuito) < std::pair(b.Codxamb, b.id_circuito);
        });
        return module.manifold(last->Codicecollettore);
    }
    // Reached only for a room without circuits; with no manifold or several there is no choice,
    // and insertMissing reports 99508.
    std::vector<Manifold> all = module.manifolds();
    if (all.size() == 1)
        return all.front();
    return std::nullopt;
}

// Plans of the manifolds inserted on in this round: one plan a manifold
// keeps count of every room's insertion against its outlets.
class ManifoldPlans {
public:
    // Holds references to the module and catalog, so it must not outlive them; plans are built
    // only when a room first asks a manifold.
    ManifoldPlans(TDMPannNew& module, const InMemoryCatalog& catalog) : module_(module), catalog_(catalog) {}

    // How many of the missing circuits the manifold takes for the room.
    std::int64_t take(const Manifold& manifold, std::int64_t Amb) {
        // The first room on a manifold in this round creates its empty slot and builds the plan;
        // later rooms reuse it, so their counts add up in one total against one maximum.
        auto [entry, added] = plans_.try_emplace(manifoldKey(manifold.Codice));
        if (added) {
            // fill(false) lists every room, not only those lacking circuits, so any room of the
            // scope has a row to toggle.
            entry->second.emplace(circuitInsertionPlan(module_, catalog_, manifold));
            entry->second->fill(false);
        }
        CircuitInsertionPlan& plan = *entry->second;
        const auto& rows = plan.rows();
        // toggle(i, false) asks for what the room lacks (at least 1) within what the manifold has
        // left after earlier rooms: with maximum 8, 6 laid and 3 lacking, 2 go in.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].room.Amb == Amb) {
                plan.toggle(i, false);
                return plan.rows()[i].count;
            }
        // A room with no row in the plan gets no circuits.
        return 0;
    }

private:
    TDMPannNew& module_;
    const InMemoryCatalog& catalog_;
    // Each slot stays empty between try_emplace and the first build of its plan.
    std::map<std::string, std::optional<CircuitInsertionPlan>> plans_;
};

void insertMissing(TDMPannNew& module, const FitScope& scope, ManifoldPlans& plans,
                   const std::vector<Circuit>& circuits, RoomFit& fit) {
    const std::optional<Manifold> manifold = insertionManifold(module, scope, circuits);
    // Without a manifold to insert on, the room only records why nothing went in.
    if (!manifold) {
        fit.shortfall = 99508_msg;
        return;
    }
    // Positive, since this runs only when the room has fewer circuits than asked.
    const std::int64_t missing = fit.asked - fit.before;
    const std::int64_t count = plans.take(*manifold, fit.Amb);
    // Fewer fit than are missing: the shortfall is recorded, but the circuits that fit are still
    // inserted, possibly none.
    if (count < missing)
        fit.shortfall = 99509_msg;
    // The highest Codxamb of the room's circuits, 0 when it has none, goes with the room and the
    // count as the one insertion entry.
    std::int64_t highest = 0;
    for (const Circuit& c : circuits)
        highest = std::max(highest, c.Codxamb);
    // Recorded even when the count is 0, though the report shows it only beside inserted circuits.
    fit.manifold = manifold->Codice;
    fit.inserted = module.insertCircuits(manifold->Codice, {{fit.Amb, highest, count}});
}

// The last circuits go first; in a manifold's fit only its own.
void removeExcess(TDMPannNew& module, const FitScope& scope, std::vector<Circuit> circuits, RoomFit& fit) {
    // The by-value copy is sorted descending on (Codxamb, id_circuito), so the loop meets the last
    // circuits first and the caller's list is left as it was.
    std::sort(circuits.begin(), circuits.end(), [](const Circuit& a, const Circuit& b) {
        return std::pair(a.Codxamb, a.id_circuito) > std::pair(b.Codxamb, b.id_circuito);
    });
    std::int64_t excess = fit.before - fit.asked;
    for (const Circuit& c : circuits) {
        if (excess == 0)
            break;
        // In a manifold fit, circuits on other manifolds are skipped without using up the excess,
        // so the room can stay over its count.
        const bool onManifold =
            !scope.manifold || manifoldKey(c.Codicecollettore) == manifoldKey(*scope.manifold);
        if (!onManifold)
            continue;
        // A fixed circuit uses up one of the excess without being removed: with 5 circuits, 3
        // asked and the last one fixed, fixedKept is 1, one circuit is removed, and 4 stay.
        if (designerFixed(c)) {
            ++fit.fixedKept;
            --excess;
            continue;
        }
        fit.removed.push_back(c.id_circuito);
        --excess;
    }
    // Every chosen circuit is deleted in one call after the choice, even when none was chosen.
    module.deleteCircuits(fit.removed);
}

// A later round's changes added to what the earlier ones did to the room.
void merge(std::vector<RoomFit>& total, const RoomFit& round) {
    // Rounds are matched by room number.
    auto found = std::find_if(total.begin(), total.end(), [&](const RoomFit& r) { return r.Amb == round.Amb; });
    if (found == total.end()) {
        total.push_back(round);
        return;
    }
    // The request, result, kept count and shortfall are taken from the latest round, while
    // inserted and removed ids add up; before stays as the first round found it, so the report
    // runs from the first count to the last.
    found->asked = round.asked;
    found->after = round.after;
    found->inserted.insert(found->inserted.end(), round.inserted.begin(), round.inserted.end());
    found->removed.insert(found->removed.end(), round.removed.begin(), round.removed.end());
    // A round that inserted nothing keeps the manifold of an earlier insertion.
    if (!round.manifold.empty())
        found->manifold = round.manifold;
    found->fixedKept = round.fixedKept;
    found->shortfall = round.shortfall;
}

} // namespace

// Only insertions or removals count: a round that merely recorded a shortfall or kept fixed
// circuits ends the loop.
bool CircuitFit::changed() const {
    return std::any_of(rooms.begin(), rooms.end(),
                       [](const RoomFit& r) { return !r.inserted.empty() || !r.removed.empty(); });
}

// The second character of cod_modifiche is the one fixedCircuitFlags sets to '1'; a string shorter
// than two is never flagged, though a positive FXResPasso or FXMarPasso still fixes the circuit.
bool designerFixed(const Circuit& circuit) {
    const bool flagged = circuit.cod_modifiche.size() >= 2 && circuit.cod_modifiche[1] == '1';
    return flagged || circuit.FXResPasso > 0 || circuit.FXMarPasso > 0;
}

CircuitFit fitCircuitsOnce(TDMPannNew& module, const InMemoryCatalog& catalog, const FitScope& scope) {
    CircuitFit fit;
    ManifoldPlans plans(module, catalog);
    for (const Room& room : module.rooms()) {
        // Rooms without a number cannot be looked up in the results.
        if (!room.Amb)
            continue;
        const RoomResult* result = module.calculation().results().room(*room.Amb);
        const std::vector<Circuit> circuits = module.circuitsOfRoom(*room.Amb);
        // A room the sizing did not take on asks for nothing to be done.
        if (!result || result->V_XNcircric <= 0 || !inScope(scope, *room.Amb, circuits))
            continue;
        RoomFit roomFit{.Amb = *room.Amb, .Desc = room.Desc, .asked = result->V_XNcircric,
                        .before = static_cast<std::int64_t>(circuits.size())};
        // A room that already fits is left out of the result.
        if (roomFit.before == roomFit.asked)
            continue;
        if (roomFit.before < roomFit.asked)
            insertMissing(module, scope, plans, circuits, roomFit);
        else
            removeExcess(module, scope, circuits, roomFit);
        // The count after the fit follows the ids the module reported as inserted and those chosen
        // for removal, not the count asked for.
        roomFit.after = roomFit.before + static_cast<std::int64_t>(roomFit.inserted.size()) -
                        static_cast<std::int64_t>(roomFit.removed.size());
        // Only rooms whose count differed are reported, so an empty list means every room in scope
        // already fit.
        fit.rooms.push_back(std::move(roomFit));
    }
    return fit;
}

CircuitFit fitCircuitsToSizing(TDMPannNew& module, const InMemoryCatalog& catalog, const FitScope& scope,
                               const std::function<void()>& recalculate) {
    CircuitFit total;
    // Every round and recalculation share one transaction, committed once after the loop.
    Transaction transaction(module.connection());
    // Each round fits against the last calculation; a round that changed something is followed by
    // a recalculation, so after the third round the recalculation runs but no fit reads it.
    for (int round = 0; round < kMostRounds; ++round) {
        const CircuitFit fit = fitCircuitsOnce(module, catalog, scope);
        for (const RoomFit& room : fit.rooms)
            merge(total.rooms, room);
        if (!fit.changed())
            break;
        recalculate();
    }
    transaction.commit();
    return total;
}

std::vector<std::string> fitReportLines(const CircuitFit& fit) {
    std::vector<std::string> lines;
    for (const RoomFit& room : fit.rooms) {
        // Room 12 "Bagno" going from 1 to 2 starts its line with "12 Bagno: 1 → 2"; the inserted,
        // removed, kept and shortfall parts are appended only when present.
        std::string line = std::to_string(room.Amb) + " " + room.Desc + ": " + std::to_string(room.before) +
                           " \u2192 " + std::to_string(room.after);
        if (!room.inserted.empty())
            line += ", " + msg(99505_msg) + ": " + std::to_string(room.inserted.size()) + " (" + room.manifold + ")";
        if (!room.removed.empty())
            line += ", " + msg(99506_msg) + ": " + std::to_string(room.removed.size());
        if (room.fixedKept > 0)
            line += ", " + msg(99507_msg) + ": " + std::to_string(room.fixedKept);
        if (room.shortfall)
            line += ", " + msg(*room.shortfall);
        lines.push_back(std::move(line));
    }
    // No room differed, so the one line saying all fit stands alone.
    if (lines.empty())
        lines.push_back(msg(99510_msg));
    return lines;
}

} // namespace lumivara
