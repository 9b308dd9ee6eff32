// The project tree's pop-up menu and the room commands: new, delete, rename,
// renumber, the reloads of general data into every room, a room's total
// power, surfaces and system. Each writes through the data module, then runs
// the recalculation pass and rebuilds the tree where nodes changed.

#include "ui/TFMainNew.h"

#include "app/Messages.h"
#include "app/TextOps.h"
#include "app/UserInterface.h"
#include "data/InMemoryCatalog.h"
#include "ui/GuardedCommand.h"
#include "ui/InputBox.h"
#include "ui/TInseriscoAmbienti.h"
#include "ui/TTpotenza.h"
#include "ui/TreePopupMenu.h"

#include <QStackedWidget>
#include <QTreeView>

namespace lumivara::ui {
namespace {

// Shorthand for the data module that every command in this file reads from and writes through.
TDMPannNew& module() { return dataModule(); }

// The pass's four flags: choose supply temperature, write manifold results,
// allow tree rebuild, rebuild tree on deletion.
constexpr RecalculationOptions kPassAfterNew{false, true, true, false};
// Used after rename and renumber: unlike kPassAfterNew, this pass may also choose the supply
// temperature.
constexpr RecalculationOptions kPassAfterRename{true, true, true, false};
// Used after a room edit and after a system choice: every flag is set, so this pass also rebuilds
// the tree on deletion.
constexpr RecalculationOptions kPassAfterRoomEdit{true, true, true, true};

// Collapses depth-first, children before their parent. The whole subtree is closed, so a later
// expand of the node does not bring back nested nodes that were left open.
void collapseAll(QTreeView* tree, const QModelIndex& index) {
    for (int row = 0; row < tree->model()->rowCount(index); ++row)
        collapseAll(tree, tree->model()->index(row, 0, index));
    tree->collapse(index);
}

} // namespace

// Builds the tree's pop-up menu once and ties each menu item to the command in the table, then
// shows the menu at the pointer on right-click.
void TFMainNew::createTreeMenu() {
    PopupMenu1_ = new TreePopupMenu(this);
    const std::pair<PopupItem, std::function<void()>> handlers[] = {
        {Nuovo1, [this] { newCommand(); }},
        {Cancella1, [this] { deleteCommand(); }},
        {Cancellacircuitiselezionati1, [this] { renameCommand(); }},
        {Cambiatemperaturadimandata1, [this] { renumberCommand(); }},
        {RicaricaSistema1, [this] { reloadCommand(TDMPannNew::RoomReload::System); }},
        {RicaricaRivestimento1, [this] { reloadCommand(TDMPannNew::RoomReload::Covering); }},
        {RicaricaMassetto1, [this] { reloadCommand(TDMPannNew::RoomReload::Screed); }},
        {RicaricaPassi1, [this] { reloadCommand(TDMPannNew::RoomReload::Spacings); }},
        {Raggruppaselezione1, [this] { collapseOrExpandCurrent(false); }},
        {Espandiselezione1, [this] { collapseOrExpandCurrent(true); }},
        {FitCircuits, [this] { fitCircuitsCommand(); }},
    };
    // Each handler captures this, so it acts on whatever node is current when the item is
    // triggered, not when the menu was built.
    for (const auto& [item, handler] : handlers)
        connect(PopupMenu1_->item(item), &QAction::triggered, this, handler);
    dxDBTreeList1_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dxDBTreeList1_, &QTreeView::customContextMenuRequested, this, [this](const QPoint& position) {
        // The node under the pointer becomes current first.
        const QModelIndex index = dxDBTreeList1_->indexAt(position);
        if (index.isValid())
            dxDBTreeList1_->setCurrentIndex(index);
        // The menu pops up only when preparePopupMenu accepts the current node.
        if (preparePopupMenu())
            PopupMenu1_->popup(dxDBTreeList1_->viewport()->mapToGlobal(position));
    });
}

// Returns false, so no menu appears, when no node is current or the data module is not connected.
// Otherwise it gathers the project state that TreePopupMenu::prepare uses to set up its items for
// this node kind.
bool TFMainNew::preparePopupMenu() {
    const std::optional<NodeKind> kind = currentNodeKind();
    if (!kind || !module().isConnected())
        return false;
    PopupState state;
    // A next room number above 1 is taken to mean that the project already holds rooms.
    state.projectHasRooms = module().nextRoomNumber() > 1;
    // As stored: the opening pass may have chosen it after the window read the general data.
    state.supplyTemperatureSet = module().generalData().value_or(GeneralData{}).Temp_progetto != 0;
    state.manifoldTypeFirst = catalog().firm.Scelta_collettore_prima;
    state.supplyTemperatureWindow = dialogs_.has(DialogNumber::SupplyTemperature);
    return PopupMenu1_->prepare(*kind, state);
}

// The result is set to Rejected first, so a dialog that is closed without being accepted reads as
// cancelled. Only Accepted returns true.
bool TFMainNew::present(QDialog& dialog) {
    dialog.setResult(QDialog::Rejected);
    presentDialog_(dialog);
    return dialog.result() == QDialog::Accepted;
}

// Hands the numbered dialog to dialogs_ together with presentDialog_, which shows it, and the
// optional readBack. The return value is whatever dialogs_.show reports.
bool TFMainNew::showNumbered(DialogNumber number, const std::function<void(QDialog&)>& readBack) {
    return dialogs_.show(number, this, [this](QDialog& dialog) { presentDialog_(dialog); }, readBack);
}

// Created on first use and then reused. newCommand and editRoomCommand call this before they touch
// roomDialog_ directly, and addRoomFromDialog relies on that.
TInseriscoAmbienti& TFMainNew::roomDialog() {
    if (!roomDialog_) {
        roomDialog_ = std::make_unique<TInseriscoAmbienti>(this);
        roomDialog_->presentChild = [this](QDialog& dialog) { presentDialog_(dialog); };
    }
    return *roomDialog_;
}

// Runs the given pass, rebuilds the tree and selects the room by its number as a node key. A room
// node that is current afterwards reloads room_ by the node's key; if that lookup fails, the
// previous room_ stays shown.
void TFMainNew::afterRoomCommand(const RecalculationOptions& pass, std::optional<std::int64_t> roomToShow) {
    runRecalculationPass(pass);
    rebuildTree();
    if (roomToShow)
        selectNode(NodeKind::Room, QString::number(*roomToShow));
    // The node may have stayed current: its page shows the stored room again.
    if (currentNodeKind() == NodeKind::Room) {
        if (auto stored = module().room(dxDBTreeList1_->currentIndex().data(kNodeKeyRole).toLongLong()))
            room_ = stored;
        showRoom();
    }
}

// ---- "Nuovo"

void TFMainNew::newCommand() {
    // Dispatch by node kind: the manifolds folder makes a manifold, a manifold or circuit inserts
    // circuits, and only the rooms folder or a room goes on to create a room.
    const std::optional<NodeKind> kind = currentNodeKind();
    if (kind == NodeKind::ManifoldsFolder)
        return newManifoldCommand();
    if (kind == NodeKind::Manifold || kind == NodeKind::Circuit)
        return insertCircuitsCommand();
    if (kind != NodeKind::RoomsFolder && kind != NodeKind::Room)
        return;
    // Read before the dialog, so this is the number addRoomFromDialog gives the new room and the
    // one selected afterwards. The pass and tree rebuild run even if the dialog is cancelled.
    const std::int64_t number = module().nextRoomNumber();
    roomDialog().startNew();
    if (present(*roomDialog_))
        addRoomFromDialog();
    afterRoomCommand(kPassAfterNew, number);
    pages_.Notebook1->setCurrentIndex(Ambiente);
}

void TFMainNew::addRoomFromDialog() {
    const RoomEntry entry = roomDialog_->entry();
    const std::optional<NodeKind> kind = currentNodeKind();
    // The lambda's bool passes through runGuarded: stored is true only when postRoom accepted the
    // room.
    const bool stored = runGuarded([&] {
        Room room = module().newRoom();
        room.Amb = module().nextRoomNumber();
        room.idfiglio = -1;
        // The description is cut to 40 by utf8Left. The spacings below come from the project's
        // general data.
        room.Desc = utf8Left(entry.description.toStdString(), 40);
        room.SupT = entry.SupT, room.Suppan = entry.Suppan, room.SupMarg = entry.SupMarg;
        room.Ventilazione = entry.airFlow;
        room.altezza = entry.altezza;
        room.FXResPasso = static_cast<double>(general_.PassoProgettoRes);
        room.FxMarPasso = static_cast<double>(general_.PassoProgettoMar);
        // Power, density and fixed density are written only for a manual entry. Otherwise
        // totalPowerCommand fills them in after the room is stored.
        if (entry.manual) {
            room.PTot = entry.power;
            room.Densita = entry.density;
            room.FissaDensita = entry.densityFixed;
        }
        if (!module().postRoom(room, kind ? std::optional<int>(static_cast<int>(*kind)) : std::nullopt))
            return false;
        // The stored copy becomes current, so totalPowerCommand works on the new room's number.
        room_ = module().room(*room.Amb);
        return true;
    });
    if (stored && !entry.manual)
        totalPowerCommand();
}

// ---- "Cancella"

void TFMainNew::deleteCommand() {
    if (currentNodeKind() == NodeKind::Manifold)
        return deleteManifoldCommand();
    if (currentNodeKind() == NodeKind::Circuit)
        return deleteCircuitNodeCommand();
    // Delete needs a current room node and a loaded room with a number. Any other kind does
    // nothing.
    if (currentNodeKind() != NodeKind::Room || !room_ || !room_->Amb)
        return;
    const QString nodeText = dxDBTreeList1_->currentIndex().data().toString();
    const std::string question = msg(6666_msg) + " " + nodeText.toStdString() + " " + msg(3775_msg);
    // The last argument of askYesNo is false.
    if (!userInterface().askYesNo(question, msg(4372_msg), false))
        return;
    // The number is copied before room_ is reset, because the guarded delete still needs it.
    const std::int64_t Amb = *room_->Amb;
    runGuarded([&] { module().deleteRoom(Amb); });
    room_.reset();
    module().setRecalculationPending();
    // The rooms folder is selected before the pass, so afterRoomCommand, given no room, does not
    // try to reload the deleted room.
    selectNode(NodeKind::RoomsFolder);
    afterRoomCommand(kPassAfterNew, std::nullopt);
}

// ---- rename and renumber

void TFMainNew::renameCommand() {
    if (currentNodeKind() == NodeKind::Manifold)
        return renameManifoldCommand();
    if (currentNodeKind() != NodeKind::Room || !room_ || !room_->Amb)
        return;
    InputBox box(4373_msg, 387_msg, QString::fromStdString(room_->Desc), this);
    if (!present(box))
        return;
    bool renamed = false;
    // renamed stays false unless renameRoom reports success. The failure message still leads to
    // the pass under the old number.
    runGuarded([&] { renamed = module().renameRoom(*room_->Amb, box.text().toStdString()); });
    if (!renamed)
        showMessage(1489_msg);
    afterRoomCommand(kPassAfterRename, *room_->Amb);
}

void TFMainNew::renumberCommand() {
    if (currentNodeKind() == NodeKind::Manifold)
        return manifoldTypeOrSupplyCommand();
    if (currentNodeKind() != NodeKind::Room || !room_ || !room_->Amb)
        return;
    const std::int64_t oldAmb = *room_->Amb;
    InputBox box(66684_msg, 387_msg, QString::number(oldAmb), this);
    if (!present(box))
        return;
    bool renumbered = false;
    runGuarded([&] { renumbered = module().renumberRoom(oldAmb, box.text().toStdString()); });
    if (!renumbered) {
        showMessage(1489_msg);
        // On failure the room keeps its old number, and that number is selected again.
        return afterRoomCommand(kPassAfterRename, oldAmb);
    }
    // The new number is parsed from the trimmed text, which toLongLong turns into 0 if it is not a
    // number. If no room is found, room_ is empty and no room is selected.
    room_ = module().room(box.text().trimmed().toLongLong());
    afterRoomCommand(kPassAfterRename, room_ ? room_->Amb : std::nullopt);
}

// ---- reloads and tree items

void TFMainNew::reloadCommand(TDMPannNew::RoomReload what) {
    // Pending page edits are written first, so the reload works on stored data. room_ is then
    // reread so the page holds the reloaded values.
    postPendingEdits();
    runGuarded([&] { module().reloadRooms(what); });
    if (room_ && room_->Amb)
        room_ = module().room(*room_->Amb);
}

void TFMainNew::collapseOrExpandCurrent(bool expand) {
    const QModelIndex current = dxDBTreeList1_->currentIndex();
    if (!current.isValid())
        return;
    if (expand)
        dxDBTreeList1_->expandRecursively(current);
    else
        collapseAll(dxDBTreeList1_, current);
}

// ---- the room page's buttons

void TFMainNew::totalPowerCommand() {
    if (!room_ || !room_->Amb)
        return;
    const std::int64_t Amb = *room_->Amb;
    // The heat-loss window applies the losses to the room itself on OK.
    if (showNumbered(DialogNumber::RoomHeatLoss)) {
        room_ = module().room(Amb);
        return;
    }
    std::optional<Room> room = module().room(Amb);
    if (!room)
        return;
    // An empty PTot, not a zero one, asks for the power. Cancelling the entry leaves the room
    // unchanged.
    if (!room->PTot) {
        showMessage(4351_msg);
        TTpotenza entry(this);
        if (!present(entry))
            return;
        room->PTot = entry.power();
        if (!runGuarded([&] { return module().postRoom(*room, static_cast<int>(NodeKind::Room)); }))
            return;
    }
    // Density is power over heated area: 1200 over 20 gives 60. With no positive area the density
    // is left alone.
    if (room->Suppan > 0) {
        room->Densita = *room->PTot / room->Suppan;
        runGuarded([&] { return module().postRoom(*room, static_cast<int>(NodeKind::Room)); });
    }
    room_ = module().room(Amb);
}

void TFMainNew::editRoomCommand() {
    if (!room_ || !room_->Amb)
        return;
    const std::int64_t Amb = *room_->Amb;
    // The margin area shows as 0 when the heated area is not positive. The entry starts as manual,
    // with an empty power shown as 0.
    RoomEntry shown{QString::fromStdString(room_->Desc), room_->SupT, room_->Suppan,
                    room_->Suppan > 0 ? room_->SupMarg : 0, room_->altezza, 0, room_->Ventilazione,
                    true, room_->PTot.value_or(0), room_->Densita, room_->FissaDensita};
    roomDialog().startEdit(shown);
    if (present(*roomDialog_)) {
        const RoomEntry entry = roomDialog_->entry();
        std::optional<Room> room = module().room(Amb);
        // Only what the dialog shows goes back: fixed spacings and the rest stay.
        const bool stored = room && runGuarded([&] {
            room->Desc = utf8Left(entry.description.toStdString(), 40);
            room->SupT = entry.SupT, room->Suppan = entry.Suppan, room->SupMarg = entry.SupMarg;
            room->Ventilazione = entry.airFlow;
            room->altezza = entry.altezza;
            if (entry.manual) {
                room->PTot = entry.power;
                room->Densita = entry.density;
                room->FissaDensita = entry.densityFixed;
            }
            return module().postRoom(*room, static_cast<int>(NodeKind::Room));
        });
        room_ = module().room(Amb);
        if (stored && !entry.manual)
            totalPowerCommand();
    }
    // Marked pending and recalculated even when the dialog is cancelled.
    module().setRecalculationPending();
    afterRoomCommand(kPassAfterRoomEdit, Amb);
}

// Stores the chosen system code on the current room, then rereads the room and runs the full pass.
void TFMainNew::roomSystemChosen(const QString& CodPav) {
    if (!room_ || !room_->Amb)
        return;
    const std::int64_t Amb = *room_->Amb;
    runGuarded([&] { module().setRoomSystem(Amb, CodPav.toStdString()); });
    room_ = module().room(Amb);
    afterRoomCommand(kPassAfterRoomEdit, Amb);
}

} // namespace lumivara::ui
