#pragma once
// Fitting the circuits of rooms to the count their sizing asks for: missing
// circuits are inserted as the circuit insertion would (on the room's
// manifold, within its outlets, with the room's default runs), circuits over
// the count are removed, the last first, but never one the designer fixed.

#include "app/MessageId.h"
#include "data/ProjectRecords.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumivara {

class TDMPannNew;
struct InMemoryCatalog;

// The rooms a fit takes on: one room, the rooms with a circuit on one
// manifold (whose circuits are the ones it inserts and removes), or all.
struct FitScope {
    std::optional<std::int64_t> room;
    std::optional<std::string> manifold;
};

// What the fit did to a room whose count differed.
struct RoomFit {
    std::int64_t Amb = 0;
    std::string Desc;
    std::int64_t asked = 0;            // by the last calculation
    std::int64_t before = 0, after = 0;
    std::vector<Id> inserted, removed;
    std::string manifold;              // where it inserted
    std::int64_t fixedKept = 0;        // over the count, kept because the designer fixed them
    std::optional<MessageId> shortfall; // why fewer went in than were missing
};

struct CircuitFit {
    std::vector<RoomFit> rooms;
    bool changed() const;
};

// A designer's length or spacing on the circuit: the fit never removes it.
bool designerFixed(const Circuit& circuit);

// One round against the results of the last calculation; the caller recalculates.
CircuitFit fitCircuitsOnce(TDMPannNew& module, const InMemoryCatalog& catalog, const FitScope& scope);

// The command: rounds of fitting and recalculating (a new count changes the
// share of the supply runs, and with it what the sizing asks for) until a
// round changes nothing, at most three, in one transaction. `recalculate`
// runs the recalculation pass. Returns what changed, room by room.
CircuitFit fitCircuitsToSizing(TDMPannNew& module, const InMemoryCatalog& catalog, const FitScope& scope,
                               const std::function<void()>& recalculate);

// The report, a line a room ("12 Bagno: 1 → 2, Circuits inserted: 1 (M1)"),
// or the one line saying every room already fits.
std::vector<std::string> fitReportLines(const CircuitFit& fit);

} // namespace lumivara
