#include "rolls/ProjectRolls.h"

#include "app/Messages.h"
#include "data/CatalogAccess.h"

namespace lumivara::rolls {

namespace {

std::string textOf(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return {};
}

std::int64_t integerOf(const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return *integer;
    if (const auto* real = std::get_if<double>(&value))
        return static_cast<std::int64_t>(*real);
    return 0;
}

// The circuits of the project, those of one pipe consecutive.
std::vector<AssignmentCircuit> circuitsByPipe(Database& project, const CalculatedCircuits& calculated) {
    QueryResult rows = runStoredQuery(project, "TXTUBI_ROTOLI");
    const int pipeColumn = rows.column("Codtubo");
    const int idColumn = rows.column("id_circuito");
    if (pipeColumn < 0 || idColumn < 0)
        throw DatabaseError(msg(80004_msg) + ": TXTUBI_ROTOLI (Codtubo, id_circuito)");
    std::vector<AssignmentCircuit> circuits;
    for (const auto& row : rows.rows) {
        AssignmentCircuit circuit;
        circuit.pipeCode = textOf(row[static_cast<std::size_t>(pipeColumn)]);
        circuit.circuitId = integerOf(row[static_cast<std::size_t>(idColumn)]);
        auto known = calculated(circuit.circuitId);
        circuit.length = assignmentLength(known ? std::optional<double>(known->length) : std::nullopt);
        if (known)
            circuit.name = known->name;
        circuits.push_back(std::move(circuit));
    }
    return circuits;
}

} // namespace

std::vector<PipeAssignment> assignProjectRolls(Database& project, const CalculatedCircuits& calculated,
                                               std::optional<RollMethod> method, const StepProgress& progress) {
    // The old rolls go and the new ones come in one change: a run cut short
    // never leaves a project with only some pipes' rolls.
    Transaction change(project);
    executeStoredQuery(project, "TXRotoli_del");
    auto assignments = assignCircuitsToRolls(project, circuitsByPipe(project, calculated),
                                             method ? *method : configuredRollMethod(), progress);
    change.commit();
    return assignments;
}

} // namespace lumivara::rolls
