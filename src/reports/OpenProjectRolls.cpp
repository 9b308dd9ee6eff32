#include "reports/OpenProjectRolls.h"

#include "calc/RecalculationPass.h"
#include "calc/WorkingArraysIndex.h"
#include "data/TDMPannNew.h"

namespace lumivara {

namespace {

// The circuit's calculated length and the name the designer knows it by
// ("room(ordinal)"); nothing for a circuit the calculation does not have.
std::optional<rolls::CalculatedCircuit> rollCircuit(const WorkingArraysIndex& index, std::int64_t id_circuito) {
    const WorkCircuit* circuit = index.circuit(id_circuito);
    if (!circuit)
        return std::nullopt;
    const WorkRoom* room = index.room(circuit->Amb);
    std::string name = (room ? room->sizing.input.desc : std::string()) + "(" + std::to_string(circuit->sequence) + ")";
    return rolls::CalculatedCircuit{circuit->length, name};
}

} // namespace

std::vector<rolls::PipeAssignment> assignOpenProjectRolls(std::optional<rolls::RollMethod> method,
                                                          const StepProgress& progress) {
    // Every circuit is looked up: through an index, not a walk each.
    const WorkingArraysIndex index(workingArrays());
    return rolls::assignProjectRolls(
        dataModule().connection(), [&index](std::int64_t id) { return rollCircuit(index, id); }, method, progress);
}

} // namespace lumivara
