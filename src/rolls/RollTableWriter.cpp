#include "rolls/RollTableWriter.h"

namespace lumivara::rolls {

void writePipeRolls(Database& project, const std::string& pipeCode, const ListaRisorse& rolls,
                    const RollLengths& rollLengths) {
    Transaction transaction(project);
    auto insertRoll = project.prepare("INSERT INTO TXROTOLI (Codtubo, confez, scarto) VALUES (?, ?, ?)");
    auto updateCircuit = project.prepare("UPDATE TXCircuiti SET id_rotolo = ?, Lungtot = ? WHERE id_circuito = ?");
    for (const auto& used : rolls) {
        insertRoll.bind(1, pipeCode)
            .bind(2, std::int64_t{rollLengths[static_cast<std::size_t>(used.roll.type)]})
            .bind(3, used.offcut)
            .run();
        insertRoll.reset();
        std::int64_t rollId = project.lastInsertId();
        for (const auto& circuit : used.roll.circuits) {
            updateCircuit.bind(1, rollId).bind(2, std::int64_t{circuit.length}).bind(3, circuit.id).run();
            updateCircuit.reset();
        }
    }
    transaction.commit();
}

} // namespace lumivara::rolls
