// The window's editing commands: undo and redo of the project's changes,
// the "Project" menu that puts every tree command in the menu bar with its
// shortcut, duplicating rooms and circuits, closing the project, and the
// status-bar word on whether the results are current.
//
// An undo step closes whenever the event loop goes idle with project changes
// that no transaction holds open any more: a command, a field's edit and a
// dialog's OK each end that way.

#include "app/Messages.h"
#include "data/ChangeHistory.h"
#include "data/DuplicateCommands.h"
#include "data/ProjectClose.h"
#include "data/Tdati_file.h"
#include "heatloss/HeatLossTable.h"
#include "heatloss/RoomDuplicate.h"
#include "ui/GuardedCommand.h"
#include "ui/MenuMnemonics.h"
#include "ui/TFMainNew.h"
#include "ui/TreePopupMenu.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeView>

namespace lumivara::ui {
namespace {

TDMPannNew& module() { return dataModule(); }

// After an undo or redo the results follow the data as after any change.
constexpr RecalculationOptions kPassAfterHistoryMove{false, true, true, false};

// Builds an undo or redo caption from the verb's message and the step's name, quoted after it; an
// empty name gives the verb alone. Ampersands in the name are doubled so the menu shows them as
// text rather than as mnemonics, e.g. a step named "Bath & bed" becomes "Bath && bed", which the
// menu item displays with a single "&".
QString stepCaption(MessageId verb, const std::string& what) {
    QString name = QString::fromStdString(what);
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return messageText(verb) + (name.isEmpty() ? QString() : QStringLiteral(" \"") + name + QLatin1Char('"'));
}

} // namespace

// The titles start empty and are filled by callbacks in pages_.captions, so a language change can
// set them again through those same callbacks.
void TFMainNew::createEditMenu() {
    editMenu_ = menuBar()->addMenu(QString());
    editMenu_->setObjectName(QStringLiteral("EditMenu"));
    pages_.captions.add([this] { editMenu_->setTitle(messageText(99600_msg)); });
    undoAction_ = editMenu_->addAction(QString(), this, [this] { undoCommand(); });
    undoAction_->setObjectName(QStringLiteral("Undo"));
    undoAction_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    redoAction_ = editMenu_->addAction(QString(), this, [this] { redoCommand(); });
    redoAction_->setObjectName(QStringLiteral("Redo"));
    redoAction_->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    // The undo and redo captions contain translated verbs, so showEditingState is registered as a
    // caption callback too.
    pages_.captions.add([this] { showEditingState(); });
    // Whatever a menu item changes is a step named after it.
    connect(menuBar(), &QMenuBar::triggered, this, [this](QAction* action) { nameNextStep(action->text()); });
    // aboutToBlock fires each time the event loop is about to wait for new events.
    // closeEditingStep therefore runs after every batch of handled events, and it has to return
    // cheaply when nothing has changed.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { closeEditingStep(); });
    // A permanent status-bar widget stays at the right of the bar and is not covered by temporary
    // messages.
    resultsState_ = new QLabel;
    resultsState_->setObjectName(QStringLiteral("ResultsState"));
    statusBar()->addPermanentWidget(resultsState_);
}

// Dereferences fileMenu_, dxDBTreeList1_, its selection model and PopupMenu1_, so the tree, the
// File menu and the pop-up menu must already exist when this runs.
void TFMainNew::createProjectMenu() {
    projectMenu_ = menuBar()->addMenu(QString());
    projectMenu_->setObjectName(QStringLiteral("ProjectMenu"));
    pages_.captions.add([this] { projectMenu_->setTitle(messageText(99603_msg)); });
    // Makes an enabled test that prepares the tree's pop-up menu for the current node and checks
    // whether the given item is visible there. The menu bar therefore follows the pop-up menu's
    // own rules, and the NodeKind argument is ignored.
    const auto popupShows = [this](PopupItem item) {
        return [this, item](NodeKind) { return preparePopupMenu() && PopupMenu1_->item(item)->isVisible(); };
    };
    // The kinds are copied into a vector because the array behind an initializer_list does not
    // outlive the call that created it.
    const auto kindIs = [](std::initializer_list<NodeKind> kinds) {
        return [list = std::vector<NodeKind>(kinds)](NodeKind kind) {
            return std::find(list.begin(), list.end(), kind) != list.end();
        };
    };
    struct Entry {
        const char* name;
        MessageId caption;
        const char* shortcut;
        bool onTree; // a key of the tree only: grids and fields keep theirs
        std::function<void()> run;
        std::function<bool(NodeKind)> enabled;
    };
    // The order of this table is the order of the menu items; each entry gives the object name,
    // caption, key, command and enabled test.
    const Entry entries[] = {
        // A room can be added on the rooms folder also once there are rooms.
        {"ProjectNewItem", 99610_msg, "Ins", true, [this] { newCommand(); },
         [shows = popupShows(Nuovo1)](NodeKind kind) {
             // "New" stays enabled on the rooms folder and on a room even when the pop-up menu
             // hides its item there.
             return kind == NodeKind::RoomsFolder || kind == NodeKind::Room || shows(kind);
         }},
        {"ProjectDuplicate", 99604_msg, "Ctrl+D", true, [this] { duplicateCommand(); },
         kindIs({NodeKind::Room, NodeKind::Circuit})},
        {"ProjectRename", 99611_msg, "F2", true, [this] { renameCommand(); },
         kindIs({NodeKind::Room, NodeKind::Manifold})},
        {"ProjectRenumber", 99612_msg, "", false, [this] { renumberCommand(); }, kindIs({NodeKind::Room})},
        {"ProjectDelete", 99613_msg, "Del", true, [this] { deleteCommand(); }, popupShows(Cancella1)},
        {"ProjectInsertCircuits", 99614_msg, "", false, [this] { insertCircuitsCommand(); },
         kindIs({NodeKind::Manifold, NodeKind::Circuit})},
        {"ProjectManifoldSupply", 3316_msg, "", false, [this] { manifoldTypeOrSupplyCommand(); },
         [this, shows = popupShows(Cambiatemperaturadimandata1)](NodeKind kind) {
             // This item must be both visible and enabled in the pop-up menu, and only on a
             // manifold.
             return kind == NodeKind::Manifold && shows(kind) &&
                    PopupMenu1_->item(Cambiatemperaturadimandata1)->isEnabled();
         }},
        {"ProjectFitCircuits", 99504_msg, "", false, [this] { fitCircuitsCommand(); }, popupShows(FitCircuits)},
        {"ProjectHeatLoss", 99615_msg, "", false, [this] { totalPowerCommand(); }, kindIs({NodeKind::Room})},
        {"ProjectOverrides", 99616_msg, "", false,
         [this] {
             // On a circuit node this acts on the circuit; otherwise it acts on the room through
             // inspector 4.
             if (currentNodeKind() == NodeKind::Circuit)
                 circuitOverridesCommand();
             else
                 roomOverridesCommand(pages_.dxDBInspector4);
         },
         kindIs({NodeKind::Room, NodeKind::Circuit})},
        {"ProjectReloadSystem", 4044_msg, "", false, [this] { reloadCommand(TDMPannNew::RoomReload::System); },
         kindIs({NodeKind::GeneralData})},
        {"ProjectReloadCovering", 4045_msg, "", false, [this] { reloadCommand(TDMPannNew::RoomReload::Covering); },
         kindIs({NodeKind::GeneralData})},
        {"ProjectReloadScreed", 22222_msg, "", false, [this] { reloadCommand(TDMPannNew::RoomReload::Screed); },
         kindIs({NodeKind::GeneralData})},
        {"ProjectReloadSpacings", 66689_msg, "", false, [this] { reloadCommand(TDMPannNew::RoomReload::Spacings); },
         kindIs({NodeKind::GeneralData})},
        {"ProjectFloorPlan", 98547_msg, "", false, [this] { floorPlanCommand(); },
         [](NodeKind) { return true; }},
        {"ProjectRecalculate", 99606_msg, "F5", false, [this] { recalculateCommand(); },
         [](NodeKind) { return true; }},
    };
    for (const Entry& entry : entries) {
        // A separator goes before fit circuits, before the first reload and before recalculate,
        // splitting the menu into four groups.
        if (std::string_view(entry.name) == "ProjectFitCircuits" || std::string_view(entry.name) == "ProjectReloadSystem" ||
            std::string_view(entry.name) == "ProjectRecalculate")
            projectMenu_->addSeparator();
        QAction* action = projectMenu_->addAction(QString());
        action->setObjectName(QString::fromLatin1(entry.name));
        pages_.captions.add(action, entry.caption);
        // An empty shortcut string means the item has no key.
        if (*entry.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        // Ins, Del, F2 and Ctrl+D fire only while focus is in the tree, so a grid or field keeps
        // the same keys for its own use.
        if (entry.onTree) {
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            dxDBTreeList1_->addAction(action);
        }
        // Named as it reads, whether chosen in the menu or by its key.
        connect(action, &QAction::triggered, this, [this, action, run = entry.run] {
            nameNextStep(action->text());
            run();
        });
        // Each action is stored with its enabled test, which enableProjectMenu runs against the
        // current node kind.
        projectCommands_.push_back({action, entry.enabled});
    }
    // Enabling is worked out again each time the menu opens and each time the tree's current node
    // changes. Mnemonics are assigned on opening because the captions may have been translated
    // since the last time.
    connect(projectMenu_, &QMenu::aboutToShow, this, [this] {
        enableProjectMenu();
        assignMnemonics(projectMenu_);
    });
    connect(fileMenu_, &QMenu::aboutToShow, this, [this] { assignMnemonics(fileMenu_); });
    connect(dxDBTreeList1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { enableProjectMenu(); });
    // The pop-up menu is not part of the menu bar, so its choices are not seen by
    // QMenuBar::triggered and have to name the step here.
    connect(PopupMenu1_, &QMenu::triggered, this, [this](QAction* action) { nameNextStep(action->text()); });
}

void TFMainNew::enableProjectMenu() {
    // With no project open the kind is empty and every action is disabled, including floor plan
    // and recalculate, whose tests always return true.
    const std::optional<NodeKind> kind = module().isConnected() ? currentNodeKind() : std::nullopt;
    for (const auto& [action, enabled] : projectCommands_)
        action->setEnabled(kind && enabled(*kind));
}

void TFMainNew::nameNextStep(const QString& caption) {
    // Mnemonic markers are dropped so the undo caption reads like plain text.
    stepName_ = caption;
    stepName_.remove(QLatin1Char('&'));
}

void TFMainNew::closeEditingStep() {
    // With no project open or no recording in progress there is nothing to close.
    if (!module().isConnected() || !changeHistory().isRecording())
        return;
    // A dialog still open may write again: its OK ends the step.
    const bool commandOver = !QApplication::activeModalWidget();
    // Changes that no menu command named, such as an edit typed into a field, get the generic step
    // name.
    const QString name = stepName_.isEmpty() ? messageText(99609_msg) : stepName_;
    bool closed = false;
    try {
        closed = changeHistory().closeStep(name.toStdString());
    } catch (const std::exception&) {
        // Reading the project failed: the next idle moment tries again.
    }
    // While a modal dialog is open the name is kept, so the step its OK closes still carries the
    // name of the command that opened it.
    if (commandOver)
        stepName_.clear();
    // The undo captions and the Project menu change only when a step was actually made. The
    // results word is checked on every call, since an edit can leave a recalculation pending
    // without closing a step.
    if (closed) {
        showEditingState();
        enableProjectMenu();
    }
    showResultsState();
}

void TFMainNew::showEditingState() {
    ChangeHistory& history = changeHistory();
    const bool open = module().isConnected();
    undoAction_->setText(stepCaption(99601_msg, open ? history.undoName() : std::string()));
    redoAction_->setText(stepCaption(99602_msg, open ? history.redoName() : std::string()));
    undoAction_->setEnabled(open && history.canUndo());
    redoAction_->setEnabled(open && history.canRedo());
    showResultsState();
}

void TFMainNew::showResultsState() {
    const bool open = module().isConnected();
    resultsState_->setVisible(open);
    const QString text = messageText(module().recalculationPending() ? 99608_msg : 99607_msg);
    // The text is set only when it differs, because this runs at every idle moment.
    if (open && resultsState_->text() != text)
        resultsState_->setText(text);
}

void TFMainNew::undoCommand() { moveInHistory(false); }
void TFMainNew::redoCommand() { moveInHistory(true); }

void TFMainNew::moveInHistory(bool forward) {
    if (!module().isConnected())
        return;
    // Pending field edits are stored and closed as a step of their own first, so an undo takes
    // back exactly those just-typed edits and not an older step.
    postPendingEdits();
    closeEditingStep();
    ChangeHistory& history = changeHistory();
    if (!runGuarded([&] { return forward ? history.redo() : history.undo(); }))
        return;
    // After a history move the results are marked stale and recalculated like after any other
    // change.
    module().setRecalculationPending();
    runRecalculationPass(kPassAfterHistoryMove);
    // What the pass derived is no step of its own.
    runGuarded([&] { history.acceptPending(); });
    showProjectAgain();
    showEditingState();
    enableProjectMenu();
}

void TFMainNew::showProjectAgain() {
    // value_or keeps the current buffer when the record cannot be read.
    general_ = module().generalData().value_or(general_);
    header_ = module().header().value_or(header_);
    // The pages' records as stored now; one the step took away is gone.
    if (room_ && room_->Amb)
        room_ = module().room(*room_->Amb);
    if (manifold_)
        manifold_ = module().manifold(manifold_->Codice);
    // The circuit buffer is cleared before the search, so a circuit the step removed leaves
    // circuit_ empty instead of keeping a stale copy.
    if (circuit_) {
        const Id id = circuit_->id_circuito;
        circuit_.reset();
        for (const Circuit& stored : module().circuits())
            if (stored.id_circuito == id)
                circuit_ = stored;
    }
    rebuildTree();
    // When the rebuilt tree has no current node, the general data page is shown.
    if (!currentNodeKind())
        selectNode(NodeKind::GeneralData);
    else
        runGuarded([&] { switchPage(*currentNodeKind(), dxDBTreeList1_->currentIndex().data(kNodeKeyRole).toString()); });
}

void TFMainNew::recalculateCommand() {
    if (!module().isConnected())
        return;
    postPendingEdits();
    module().setRecalculationPending();
    // All four pass flags are set, and pending is forced on, so the full pass runs even if nothing
    // was waiting.
    runRecalculationPass({true, true, true, true});
    showProjectAgain();
    showResultsState();
}

void TFMainNew::duplicateCommand() {
    const std::optional<NodeKind> kind = currentNodeKind();
    // Only a stored room can be copied; the heat-loss data goes with it, and the copy becomes the
    // room the pages show.
    if (kind == NodeKind::Room && room_ && room_->Amb) {
        postPendingEdits();
        std::optional<std::int64_t> copy;
        runGuarded([&] { copy = duplicateRoomWithHeatLoss(module(), heatLossTable(), *room_->Amb); });
        if (copy)
            room_ = module().room(*copy);
        afterRoomCommand(kPassAfterHistoryMove, copy);
    } else if (kind == NodeKind::Circuit && circuit_) {
        std::optional<Id> copy;
        runGuarded([&] { copy = duplicateCircuit(module(), circuit_->id_circuito); });
        // The circuit copy is found in the rebuilt tree by its id, written as a decimal string
        // key.
        runRecalculationPass(kPassAfterHistoryMove);
        rebuildTree();
        if (copy)
            selectNode(NodeKind::Circuit, QString::number(*copy));
    }
}

void TFMainNew::closeProjectCommand() {
    if (!module().isConnected())
        return;
    postPendingEdits();
    // The recent list is refreshed while the project is still open, so the closing project goes to
    // the top of the list.
    refreshRecentProjects(); // the project closed heads the list
    runGuarded([] { closeProject(); });
    afterProjectCommand();
}

void TFMainNew::showWindowTitle() {
    const QString title = messageText(3763_msg);
    // The project's base name is shown before the program title only when a project is open and
    // the name is not empty.
    setWindowTitle(module().isConnected() && !currentFile().projectBaseName.empty()
                       ? QString::fromStdString(currentFile().projectBaseName) + QStringLiteral(" - ") + title
                       : title);
}

} // namespace lumivara::ui
