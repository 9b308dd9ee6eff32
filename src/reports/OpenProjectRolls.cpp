#include "reports/OpenProjectRolls.h"

#include "calc/RecalculationPass.h"
#include "data/TDMPannNew.h"

namespace lumivara {

std::optional<rolls::CalculatedCircuit> calculatedRollCircuit(std::int64_t id_circuito) {
    const WorkingArrays& arrays = workingArrays();
    const WorkCircuit* circuit = arrays.circuit(id_circuito);
    if (!circuit)
        return std::nullopt;
    const WorkRoom* room = arrays.room(circuit->Amb);
    std::string name = (room ? room->sizing.input.desc : std::string()) + "(" + std::to_string(circuit->sequence) + ")";
    return rolls::CalculatedCircuit{circuit->length, name};
}

std::vector<rolls::PipeAssignment> assignOpenProjectRolls(std::optional<rolls::RollMethod> method,
                                                          const StepProgress& progress) {
    return rolls::assignProjectRolls(dataModule().connection(), calculatedRollCircuit, method, progress);
}

} // namespace lumivara
