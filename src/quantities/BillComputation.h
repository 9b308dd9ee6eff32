#pragma once
// The bill-of-quantities command of the open project, shared by the window
// and the command line: the room spacings stored, the circuits assigned to
// pipe rolls, the catalog's rule queries run in order, the totals and the
// rule warnings read. All of it is one change of the project and its
// catalog: a missing or failing query leaves both as they were.

#include "data/Database.h"
#include "rolls/ProjectRolls.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lumivara {
class TDMPannNew;
}

namespace lumivara::quantities {

// One row of "QTot".
struct BillTotals {
    double TNetto = 0, TIVA = 0, TLordo = 0;          // as packaged
    double Tnetto_No = 0, TIVA_No = 0, TLordo_No = 0; // independent of packages
};

// A rule case with a warning that applies to the project.
struct BillWarning {
    std::string Codice, dbREVE, Nwarning;
};

struct RoomSpacing {
    std::int64_t Amb = 0, occupied = 0, perimeter = 0;
};

// What the calculation gives the command.
struct BillInput {
    std::vector<RoomSpacing> spacings;      // rooms with a result
    rolls::CalculatedCircuits circuits;     // lengths for the roll assignment
};
BillInput billInputFromCalculation(TDMPannNew& module);

struct BillOutcome {
    std::vector<rolls::PipeAssignment> pipes;
    BillTotals totals;
    std::vector<BillWarning> warnings;
};

// Percent done, 0 to 100.
using BillProgress = std::function<void(int percent)>;

// The whole command. Raises DatabaseError naming the missing tables and
// queries before anything is written, or the query that failed (all it
// wrote undone).
BillOutcome runBillCommand(Database& project, const BillInput& input, const BillProgress& progress = {});

// The recomputation alone (after a change of alternative or roll stock):
// the rule queries in order, then the totals.
BillTotals recomputeBill(Database& project, const BillProgress& progress = {});

BillTotals readTotals(Database& project);
// The warnings of the cases that apply, by short description.
std::vector<BillWarning> billWarnings(Database& project);

} // namespace lumivara::quantities
