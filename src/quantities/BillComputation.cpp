#include "quantities/BillComputation.h"

#include "app/Messages.h"
#include "data/CatalogAccess.h"
#include "data/CatalogTexts.h"
#include "data/TDMPannNew.h"
#include "quantities/BillQueries.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace lumivara::quantities {

namespace {

// Each query advances the progress by 7, as the window's bar does.
constexpr int kProgressPerQuery = 7;

void report(const BillProgress& progress, int percent) {
    if (progress)
        progress(std::min(percent, 100));
}

void refuseWhatIsMissing(Database& project) {
    const auto missing = missingBillParts(project);
    if (missing.empty())
        return;
    std::string names;
    for (const auto& name : missing)
        names += (names.empty() ? "" : ", ") + name;
    throw DatabaseError(msg(92000_msg) + ": " + names);
}

// The spacings go in with one statement prepared once, inside the
// command's change.
void storeSpacings(Database& project, const std::vector<RoomSpacing>& spacings) {
    auto update = project.prepare("UPDATE TXAmbienti SET PassoR = ?, PassoM = ? WHERE Amb = ?");
    for (const auto& room : spacings) {
        update.bind(1, room.occupied).bind(2, room.perimeter).bind(3, room.Amb).run();
        update.reset();
    }
}

// Every circuit's length as the roll assignment counts it, so that circuits
// left without a roll are billed with their present length too.
void storeCircuitLengths(Database& project, const rolls::CalculatedCircuits& circuits) {
    std::vector<std::int64_t> ids;
    auto list = project.prepare("SELECT id_circuito FROM TXCircuiti");
    while (list.step())
        ids.push_back(list.getInt(0));
    auto update = project.prepare("UPDATE TXCircuiti SET Lungtot = ? WHERE id_circuito = ?");
    for (std::int64_t id : ids) {
        auto known = circuits ? circuits(id) : std::nullopt;
        update.bind(1, std::int64_t{rolls::assignmentLength(known ? std::optional<double>(known->length) : std::nullopt)})
            .bind(2, id)
            .run();
        update.reset();
    }
}

double numberOf(const SqlValue& value) {
    if (const auto* real = std::get_if<double>(&value))
        return std::isfinite(*real) ? *real : 0.0;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*integer);
    return 0.0;
}

BillOutcome runBillCommandOnce(Database& project, const BillInput& input, const BillProgress& progress) {
    Transaction change(project);
    storeSpacings(project, input.spacings);
    storeCircuitLengths(project, input.circuits);
    BillOutcome outcome;
    outcome.pipes = rolls::assignProjectRolls(project, input.circuits);
    outcome.totals = recomputeBill(project, progress);
    outcome.warnings = billWarnings(project);
    change.commit();
    return outcome;
}

} // namespace

BillInput billInputFromCalculation(TDMPannNew& module) {
    BillInput input;
    const CalculationResults& results = module.calculation().results();
    for (const Room& room : module.rooms())
        if (const RoomResult* result = room.Amb ? results.room(*room.Amb) : nullptr)
            input.spacings.push_back({*room.Amb, result->V_Xrespasso, result->V_XMarPasso});
    input.circuits = [&results](std::int64_t id) -> std::optional<rolls::CalculatedCircuit> {
        const CircuitResult* circuit = results.circuit(id);
        if (!circuit)
            return std::nullopt;
        return rolls::CalculatedCircuit{circuit->V_lungtot,
                                        circuit->V_Ambiente + " (" + std::to_string(id) + ")"};
    };
    return input;
}

BillTotals readTotals(Database& project) {
    QueryResult rows = runBillQuery(project, totalsQuery);
    BillTotals totals;
    if (rows.rows.empty())
        return totals;
    auto field = [&](const char* name) {
        int column = rows.column(name);
        return column < 0 ? 0.0 : numberOf(rows.rows.front()[static_cast<std::size_t>(column)]);
    };
    totals = {field("TNetto"), field("TIVA"), field("TLordo"), field("Tnetto_No"), field("TIVA_No"), field("TLordo_No")};
    return totals;
}

std::vector<BillWarning> billWarnings(Database& project) {
    auto query = project.prepare(
        "SELECT d.dbREVE, b.Codice, b.Nwarning\n"
        "FROM ((AQVZCALCOLO AS a INNER JOIN AQVZCASI AS b ON (a.oggetto1 = b.OGGETTO1) AND (a.COD_CALCOLO = b.GRUPPO1) "
        "AND (a.FORMULA = b.FUNZIONE) AND (a.DETT1 = b.DETTART)) INNER JOIN TX_CM_ALTERN_UTE AS c ON (b.OGGETTO1 = "
        "c.OGGETTO1) AND (b.GRUPPO1 = c.COD_CALCOLO) AND (b.ALTERN = c.ALTERN)) INNER JOIN AQVZCM AS d ON b.Codice = "
        "d.Codice\n"
        "WHERE (((b.Nwarning)>' ') AND ((a.QUANTITA)>0))\n"
        "ORDER BY d.dbREVE;");
    std::vector<BillWarning> warnings;
    while (query.step())
        warnings.push_back({query.getText(1), shownArticleName(query.getText(1), query.getText(0)),
                            shownRuleWarning(query.getText(2))});
    return warnings;
}

BillTotals recomputeBill(Database& project, const BillProgress& progress) {
    refuseWhatIsMissing(project);
    Transaction change(project);
    int percent = 0;
    for (const auto& name : recomputationQueries()) {
        executeStoredQuery(project, name);
        report(progress, percent += kProgressPerQuery);
        if (name == "TXCALCOLO_LOAD" && catalogHasTableNamedExactly(project, optionalLoadTable))
            executeStoredQuery(project, optionalLoadQuery);
    }
    BillTotals totals = readTotals(project);
    change.commit();
    report(progress, 100);
    return totals;
}

BillOutcome runBillCommand(Database& project, const BillInput& input, const BillProgress& progress) {
    refuseWhatIsMissing(project);
    // The working catalog is shared with other instances: where waiting for
    // its lock could deadlock, SQLite gives up at once. The command has then
    // rolled back whole, so it is run again after a short pause.
    constexpr int kAttempts = 5;
    for (int attempt = 1;; ++attempt) {
        try {
            return runBillCommandOnce(project, input, progress);
        } catch (const DatabaseError& error) {
            if (!error.isBusy() || attempt == kAttempts || project.inTransaction())
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(100 * attempt));
        }
    }
}

} // namespace lumivara::quantities
