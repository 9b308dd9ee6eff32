// Deleting a room, a manifold or a circuit together with the rows that refer
// to it. Each runs in one transaction: a failing statement leaves every row
// in place rather than circuits or passages without their owner.

#include "data/TDMPannNew.h"
#include "plan/FloorPlan.h"

namespace lumivara {

void TDMPannNew::deleteRoom(std::int64_t Amb) {
    {
        Transaction transaction(connection_);
        connection_.exec("DELETE FROM TXAmbCol_defa WHERE DA1 = ? OR A1 = ?", {Amb, Amb});
        connection_.exec("DELETE FROM TXAmbcol WHERE Ad_amb = ? OR Codamb = ? "
                         "OR id_circuito IN (SELECT id_circuito FROM TXCircuiti WHERE Codamb = ?)",
                         {Amb, Amb, Amb});
        connection_.exec("DELETE FROM TXCircuiti WHERE Codamb = ?", {Amb});
        connection_.exec("DELETE FROM TXAmbienti WHERE Amb = ?", {Amb});
        removeRoomOutline(connection_, Amb);
        transaction.commit();
    }
    // The heat-loss rows live outside the project file: removed only once
    // the room is surely gone.
    heatLoss_->removeRoom(Amb);
    setRecalculationPending();
}

void TDMPannNew::deleteManifold(const std::string& Codice) {
    {
        Transaction transaction(connection_);
        connection_.exec("DELETE FROM TXAmbcol WHERE id_circuito IN "
                         "(SELECT id_circuito FROM TXCircuiti WHERE Codicecollettore = ?)",
                         {Codice});
        connection_.exec("DELETE FROM TXCircuiti WHERE Codicecollettore = ?", {Codice});
        connection_.exec("DELETE FROM TXCollettori WHERE Codice = ?", {Codice});
        removeManifoldPlace(connection_, Codice);
        transaction.commit();
    }
    setRecalculationPending();
}

void TDMPannNew::deleteCircuit(Id id_circuito) {
    deleteCircuits({id_circuito});
    setRecalculationPending();
}

} // namespace lumivara
