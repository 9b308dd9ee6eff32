// The supply-run grids of the room page (the room's default runs, copied to
// its new circuits) and of the circuit page (the runs of the circuit), and
// the manifold height of both pages. A run never names the room it starts
// from: its own supply would count as crossing it.

#include "ui/TFMainNew.h"

#include "ui/GuardedCommand.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>

namespace lumivara::ui {
namespace {

TDMPannNew& module() { return dataModule(); }

// The project's rooms but one.
std::vector<SupplyRunGrid::RoomChoice> roomsBut(std::int64_t Amb) {
    std::vector<SupplyRunGrid::RoomChoice> rooms;
    for (const Room& room : module().rooms())
        if (room.Amb && *room.Amb != Amb)
            rooms.emplace_back(*room.Amb, QString::fromStdString(room.Desc));
    return rooms;
}

} // namespace

void TFMainNew::connectSupplyRunGrids() {
    pages_.DBGrid5->setStorage({
        .store = [this](SupplyRun& run) {
            DefaultPassage passage;
            passage.NN = run.key;
            passage.A1 = room_ && room_->Amb ? *room_->Amb : 0;
            passage.DA1 = run.room;
            passage.LL = run.length;
            module().postDefaultPassage(passage);
            run.key = passage.NN;
        },
        .remove = [](std::int64_t key) {
            DefaultPassage passage;
            passage.NN = key;
            module().deleteDefaultPassage(passage);
        },
    });
    pages_.DBGrid1->setStorage({
        .store = [this](SupplyRun& run) {
            if (!circuit_)
                return;
            Passage passage = module().newPassage(*circuit_);
            for (const Passage& stored : module().passagesOfCircuit(circuit_->id_circuito))
                if (stored.rowid == run.key)
                    passage = stored;
            passage.id_circuito = circuit_->id_circuito;
            passage.Codcolle = circuit_->Codicecollettore;
            passage.Codamb = run.room;
            passage.Lunghezza = run.length;
            module().postPassage(passage);
            run.key = passage.rowid;
        },
        .remove = [this](std::int64_t key) {
            for (const Passage& stored : module().passagesOfCircuit(circuit_ ? circuit_->id_circuito : 0))
                if (stored.rowid == key)
                    module().deletePassage(stored);
        },
    });
    // The page follows once the grid is done with the row.
    for (SupplyRunGrid* grid : {pages_.DBGrid5, pages_.DBGrid1})
        connect(grid, &SupplyRunGrid::changed, this, [this] {
            QTimer::singleShot(0, this, [this] {
                showRoomOfCurrentPage();
                showPendingNotice();
            });
        }, Qt::QueuedConnection);
}

void TFMainNew::showDefaultRuns() {
    std::vector<SupplyRun> runs;
    const std::int64_t Amb = room_ && room_->Amb ? *room_->Amb : 0;
    if (Amb > 0)
        for (const DefaultPassage& passage : module().defaultPassagesOfRoom(Amb))
            runs.push_back({passage.NN, passage.DA1, passage.LL});
    pages_.DBGrid5->setRuns(roomsBut(Amb), runs);
    // Default runs belong to a stored room.
    pages_.DBGrid5->setReadOnly(Amb < 1);
}

void TFMainNew::showCircuitRuns() {
    std::vector<SupplyRun> runs;
    if (circuit_)
        for (const Passage& passage : module().passagesOfCircuit(circuit_->id_circuito))
            runs.push_back({passage.rowid, passage.Codamb, passage.Lunghezza});
    pages_.DBGrid1->setRuns(roomsBut(circuit_ ? circuit_->Codamb : 0), runs);
    pages_.DBGrid1->setReadOnly(!circuit_);
}

void TFMainNew::supplyHeightStored(PropertyInspector* inspector, double height) {
    roomEdited(inspector, QStringLiteral("Adduzione"), height);
    // Refused by the room checks: nothing changed, nothing to recalculate.
    if (!room_ || room_->Adduzione != height)
        return;
    module().setRecalculationPending();
    runRecalculationPass({false, true, true, false});
    showRoomOfCurrentPage();
}

} // namespace lumivara::ui
