// The tree's manifold and circuit commands: a new manifold, inserting
// circuits through the insertion window, renaming and deleting manifolds,
// deleting circuits from their node or from the manifold's list, the
// manifold's type or supply temperature, and the override buttons of the
// room and circuit pages. Each writes through the data module, then runs the
// recalculation pass and rebuilds the tree where nodes changed.

#include "ui/TFMainNew.h"

#include "app/Messages.h"
#include "app/TextOps.h"
#include "app/UserInterface.h"
#include "calc/CircuitInsertionPlan.h"
#include "data/InMemoryCatalog.h"
#include "ui/GuardedCommand.h"
#include "ui/InputBox.h"
#include "ui/PropertyInspector.h"
#include "ui/TFTipoColle.h"
#include "ui/Tamb.h"

#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTreeView>

namespace lumivara::ui {
namespace {

TDMPannNew& module() { return dataModule(); }

// The pass's four flags: choose supply temperature, write manifold results,
// allow tree rebuild, rebuild tree on deletion.
constexpr RecalculationOptions kPassBeforeInsertion{true, true, true, false};
constexpr RecalculationOptions kPassAfterChange{false, true, true, false};
constexpr RecalculationOptions kPassAfterRename{true, true, true, false};

} // namespace

void TFMainNew::connectManifoldCommands() {
    auto* deleteKey = new QShortcut(QKeySequence::Delete, pages_.ListView1, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &TFMainNew::deleteSelectedCircuits);
    connect(pages_.dxDBInspector5, &PropertyInspector::buttonClicked, this, [this](const QString& field) {
        if (field == QLatin1String("Th2o"))
            showSupplyTemperatureWindow();
    });
    const std::pair<const char*, std::function<void()>> overrideButtons[] = {
        {"SpeedButton4", [this] { roomOverridesCommand(pages_.dxDBInspector4); }},
        {"SpeedButton2", [this] { roomOverridesCommand(pages_.dxDBInspector2); }},
        {"SpeedButton3", [this] { circuitOverridesCommand(); }},
    };
    for (const auto& [name, handler] : overrideButtons)
        if (auto* button = pages_.Notebook1->findChild<QPushButton*>(QString::fromLatin1(name)))
            connect(button, &QPushButton::clicked, this, handler);
    enableHookedButtons();
    connectSupplyRunGrids();
}

void TFMainNew::enableHookedButtons() {
    const std::pair<const char*, DialogNumber> buttons[] = {{"SpeedButton4", DialogNumber::RoomOverrides},
                                                            {"SpeedButton2", DialogNumber::RoomOverrides},
                                                            {"SpeedButton3", DialogNumber::CircuitOverrides}};
    for (const auto& [name, number] : buttons)
        if (auto* button = pages_.Notebook1->findChild<QPushButton*>(QString::fromLatin1(name)))
            button->setEnabled(dialogs_.has(number));
}

QString TFMainNew::currentManifoldCode() const {
    const QModelIndex current = dxDBTreeList1_->currentIndex();
    switch (currentNodeKind().value_or(NodeKind::Root)) {
    case NodeKind::Manifold: return current.data(kNodeKeyRole).toString();
    case NodeKind::Circuit:
        for (const Circuit& circuit : module().circuits())
            if (circuit.id_circuito == current.data(kNodeKeyRole).toLongLong())
                return QString::fromStdString(circuit.Codicecollettore);
        return {};
    default: return manifold_ ? QString::fromStdString(manifold_->Codice) : QString();
    }
}

void TFMainNew::showManifoldNode(const QString& Codice) {
    // The node may already be current: its page is shown again either way.
    selectNode(NodeKind::Manifold, Codice);
    switchPage(NodeKind::Manifold, Codice);
    pages_.Notebook1->setCurrentIndex(Collettore);
}

// ---- "Nuovo" on the manifolds folder

void TFMainNew::newManifoldCommand() {
    std::string name, type;
    if (catalog().firm.Scelta_collettore_prima) {
        TFTipoColle window(true, this);
        if (!present(window))
            return;
        name = window.name(), type = window.type();
    } else {
        InputBox box(3772_msg, 3773_msg, QString(), this);
        if (!present(box))
            return;
        name = box.text().toStdString();
    }
    Manifold added;
    TDMPannNew::NewManifold outcome = TDMPannNew::NewManifold::EmptyName;
    runGuarded([&] { outcome = module().addManifold(name, type, &added); });
    if (outcome == TDMPannNew::NewManifold::NameUsed)
        userInterface().showMessageText(trimRight(msg(2115_msg)) + " " + name + " " + msg(3083_msg));
    if (outcome != TDMPannNew::NewManifold::Added)
        return;
    rebuildTree();
    showManifoldNode(QString::fromStdString(added.Codice));
}

// ---- "Nuovo" on a manifold or circuit: the circuit insertion

void TFMainNew::insertCircuitsCommand() {
    const QString Codice = currentManifoldCode();
    // The laid circuits of the window come from a calculation that is up to date.
    module().setRecalculationPending();
    runRecalculationPass(kPassBeforeInsertion);
    selectNode(NodeKind::Manifold, Codice);
    const std::optional<Manifold> manifold = module().manifold(Codice.toStdString());
    if (!manifold) {
        showMessage(1599_msg);
        return;
    }
    std::optional<Tamb> window;
    if (!runGuarded([&] { window.emplace(circuitInsertionPlan(module(), catalog(), *manifold), Codice, this); }))
        return;
    if (present(*window)) {
        const auto requests = window->requests();
        runGuarded([&] { module().insertCircuits(manifold->Codice, requests); });
        runRecalculationPass(kPassAfterChange);
        rebuildTree();
    }
    showManifoldNode(QString::fromStdString(manifold->Codice));
}

// ---- "Cancella" on a manifold or circuit node

void TFMainNew::deleteManifoldCommand() {
    const QString Codice = currentManifoldCode();
    const QString nodeText = dxDBTreeList1_->currentIndex().data().toString();
    const std::string question = msg(3774_msg) + " " + nodeText.toStdString() + " " + msg(3775_msg);
    if (!userInterface().askYesNo(question, msg(3768_msg), false))
        return;
    runGuarded([&] { module().deleteManifold(Codice.toStdString()); });
    manifold_.reset();
    circuit_.reset();
    selectNode(NodeKind::ManifoldsFolder);
    runRecalculationPass(kPassAfterChange);
    rebuildTree();
}

void TFMainNew::deleteCircuitNodeCommand() {
    const QString Codice = currentManifoldCode();
    const Id id_circuito = dxDBTreeList1_->currentIndex().data(kNodeKeyRole).toLongLong();
    runGuarded([&] { module().deleteCircuit(id_circuito); });
    circuit_.reset();
    selectNode(NodeKind::Manifold, Codice);
    runRecalculationPass(kPassAfterChange);
    rebuildTree();
    showManifoldNode(Codice);
}

// ---- the circuit list of the manifold page, key Delete

void TFMainNew::deleteSelectedCircuits() {
    std::vector<Id> ids;
    for (const QModelIndex& row : pages_.ListView1->selectionModel()->selectedRows())
        if (const QVariant key = pages_.ListView1->keyOfRow(row.row()); key.isValid())
            ids.push_back(key.toLongLong());
    if (ids.empty())
        return;
    const QString nodeText = dxDBTreeList1_->currentIndex().data().toString();
    if (!userInterface().askYesNo(msg(3770_msg) + " " + nodeText.toStdString() + ".", msg(3769_msg), false))
        return;
    const QString Codice = currentManifoldCode();
    std::size_t deleted = 0;
    runGuarded([&] { deleted = module().deleteCircuits(ids); });
    if (deleted == 0)
        return;
    circuit_.reset();
    runRecalculationPass(kPassAfterChange);
    rebuildTree();
    showManifoldNode(Codice);
}

// ---- rename, type and supply temperature of a manifold

void TFMainNew::renameManifoldCommand() {
    const QString oldCodice = currentManifoldCode();
    InputBox box(3852_msg, 3773_msg, oldCodice, this);
    if (!present(box))
        return;
    renameManifoldTo(oldCodice, box.text());
}

void TFMainNew::renameManifoldTo(const QString& oldCodice, const QString& newName) {
    bool renamed = false;
    runGuarded([&] { renamed = module().renameManifold(oldCodice.toStdString(), newName.toStdString()); });
    if (!renamed)
        showMessage(1489_msg);
    const std::optional<Manifold> stored = module().manifold(renamed ? newName.trimmed().toStdString()
                                                                     : oldCodice.toStdString());
    runRecalculationPass(kPassAfterRename);
    rebuildTree();
    if (stored)
        showManifoldNode(QString::fromStdString(stored->Codice));
}

void TFMainNew::manifoldTypeOrSupplyCommand() {
    if (!catalog().firm.Scelta_collettore_prima)
        return showSupplyTemperatureWindow();
    std::optional<Manifold> manifold = module().manifold(currentManifoldCode().toStdString());
    if (!manifold)
        return;
    TFTipoColle window(true, this);
    window.inspector()->setValue(QStringLiteral("Nome"), QString::fromStdString(manifold->Codice));
    window.inspector()->setValue(QStringLiteral("Tipo"), QString::fromStdString(manifold->TipoCollettore));
    const bool accepted = present(window);
    if (accepted) {
        manifold->TipoCollettore = window.type();
        runGuarded([&] { module().postManifold(*manifold); });
    }
    // The type decides the manifold's outlets and valves: OK or not, the pass follows.
    module().setRecalculationPending();
    if (accepted && QString::fromStdString(window.name()) != QString::fromStdString(manifold->Codice))
        return renameManifoldTo(QString::fromStdString(manifold->Codice), QString::fromStdString(window.name()));
    runRecalculationPass(kPassAfterRename);
    showManifoldNode(QString::fromStdString(manifold->Codice));
}

// ---- override buttons of the room and circuit pages

void TFMainNew::roomOverridesCommand(PropertyInspector* roomInspector) {
    if (!room_ || !room_->Amb)
        return;
    // An edit the room checks refused is still on the page, not in the project.
    for (const QString& field : pages_.inspectorFields[roomInspector])
        if (roomInspector->isMarkedRefused(field))
            return showMessage(3771_msg);
    const std::int64_t Amb = *room_->Amb;
    showNumbered(DialogNumber::RoomOverrides);
    room_ = module().room(Amb);
    module().setRecalculationPending();
    runRecalculationPass(kPassAfterRename);
    showRoomOfCurrentPage();
}

void TFMainNew::circuitOverridesCommand() {
    if (!circuit_ || circuit_->id_circuito <= 0)
        return;
    const Id id = circuit_->id_circuito;
    showNumbered(DialogNumber::CircuitOverrides);
    runRecalculationPass(kPassAfterRename);
    // The page shows what the window stored, not the values it opened with.
    for (const Circuit& stored : module().circuits())
        if (stored.id_circuito == id)
            circuit_ = stored;
    showCircuit();
}

} // namespace lumivara::ui
