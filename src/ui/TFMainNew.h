#pragma once
// The main window: the project tree on the left, the notebook of pages on
// the right, the bottom bar with the open project, the main menu and the
// start page. It takes part in opening a project through the open
// procedure's window hooks.

#include "calc/RecalculationPass.h"
#include "data/CalculationLink.h"
#include "data/ProjectHooks.h"
#include "data/ProjectRecords.h"
#include "data/RecentProjects.h"
#include "data/TDMPannNew.h"
#include "ui/BackgroundCommand.h"
#include "ui/ConversionWindow.h"
#include "ui/DialogDispatcher.h"
#include "ui/MainPages.h"
#include "ui/ProjectTree.h"

#include <QMainWindow>
#include <QPointer>
#include <QStandardItemModel>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QDialog;
class QCheckBox;
class QLineEdit;
class QLabel;
class QMenu;
class QStackedWidget;
class QTreeView;

namespace lumivara::ui {

class PlanPage;

class TFRotoli;
class TInseriscoAmbienti;
class TreePopupMenu;

class TFMainNew : public QMainWindow, public ProjectWindow {
    Q_OBJECT
public:
    // Chooses a project file; an empty result is a cancel. forSaving picks
    // the save dialog over the open dialog.
    using FileChooser = std::function<QString(bool forSaving)>;
    // Shows a window the program opens by itself (deleted circuits);
    // modal unless replaced.
    using DialogPresenter = std::function<void(QDialog& dialog)>;

    // startArgument: a project to open once the window is first shown.
    explicit TFMainNew(const QString& startArgument = {}, QWidget* parent = nullptr);
    ~TFMainNew() override;

    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    void setDialogPresenter(DialogPresenter presenter) { presentDialog_ = std::move(presenter); }
    // Shows the windows a command keeps up while it runs (the conversion
    // window); they are shown, not modal, unless replaced.
    void setWindowPresenter(WindowPresenter presenter) { presentWindow_ = std::move(presenter); }
    // Chooses where a PDF copy goes, from a suggested path; empty cancels.
    using PdfFileChooser = std::function<QString(const QString& suggested)>;
    void setPdfFileChooser(PdfFileChooser chooser) { choosePdfFile_ = std::move(chooser); }
    // How the progress window of commands run on a worker shows (tests cancel through it).
    void setBackgroundPresenter(BackgroundPresenter presenter) { presentBackground_ = std::move(presenter); }
    const BackgroundPresenter& backgroundPresenter() const { return presentBackground_; }

    // What the windows the main window opens use in turn: its presenter, its
    // PDF file chooser and its dispatcher (a window opened over `parent`).
    void presentChild(QDialog& dialog) { presentDialog_(dialog); }
    QString choosePdfFile(const QString& suggested) const { return choosePdfFile_(suggested); }
    bool showNumberedOver(DialogNumber number, QWidget* parent) {
        return dialogs_.show(number, parent, presentDialog_);
    }

    // ---- File commands
    void newProjectCommand();
    void openProjectCommand();
    void saveAsCommand();
    // Opens the file as the project, the way every file command ends.
    bool openProjectFile(const QString& path);
    // The start page's "Esegui".
    void executeStartChoice();
    void showLanguageDialog();
    // The designer's lists back to the shipped ones, once the designer confirms.
    void restoreShippedListsCommand();

    // ---- tree and navigation
    void rebuildTree();
    // Makes the node of this kind (and key, for rooms, manifolds, circuits)
    // current; false when the tree has no such node.
    bool selectNode(NodeKind kind, const QString& key = {});
    std::optional<NodeKind> currentNodeKind() const;
    const TabTreeList& treeList() const { return tree_; }
    void runRecalculationPass(const RecalculationOptions& options);
    // Says on the pages of results whether they wait for a recalculation.
    void showPendingNotice();
    // What a pass asks the window to show or redo.
    void recalculationFinished(const RecalculationOutcome& outcome);
    // The supply-temperature window for the current manifold, through the
    // presenter; the pass it leaves pending runs when it closes.
    void showSupplyTemperatureWindow();
    // "Rese Calcolo": the yields window of the project's default system.
    void showYieldsWindow();
    // "Computo metrico": the bill of the calculated project in its window.
    void billOfQuantitiesCommand();
    // "Assegnazione dei circuiti in rotoli": assigns the project's circuits
    // to rolls and shows the last pipe's in the roll window.
    void rollAssignmentCommand();
    // The roll window, created once and kept.
    TFRotoli& rollWindow();

    // The caption translation of every page and menu (also after a language change).
    void formShow();
    MainPages& pages() { return pages_; }

    // ---- tree menu and room commands (TFMainNewRoomCommands.cpp)
    DialogDispatcher& dialogs() { return dialogs_; }
    TreePopupMenu* popupMenu() const { return PopupMenu1_; }
    // Items of the pop-up menu for the current node; false when it has none.
    bool preparePopupMenu();
    void newCommand();
    void deleteCommand();
    void renameCommand();
    void renumberCommand();
    void reloadCommand(TDMPannNew::RoomReload what);
    void collapseOrExpandCurrent(bool expand);
    // The room's total power: the heat-loss window when there is one, else
    // the power entry for a room without power.
    void totalPowerCommand();
    // The room the room pages show (the heat-loss table opens on it).
    std::optional<std::int64_t> currentRoomNumber() const { return room_ ? room_->Amb : std::nullopt; }
    void editRoomCommand();
    void roomSystemChosen(const QString& CodPav);

    // ---- manifold and circuit commands (TFMainNewManifoldCommands.cpp)
    void newManifoldCommand();
    void insertCircuitsCommand();
    void deleteManifoldCommand();
    void deleteCircuitNodeCommand();
    // Key Delete in the manifold page's circuit list.
    void deleteSelectedCircuits();
    void renameManifoldCommand();
    // Item 3 on a manifold: its type where the edition chooses it first,
    // else its supply temperature.
    void manifoldTypeOrSupplyCommand();
    void roomOverridesCommand(PropertyInspector* roomInspector);
    void circuitOverridesCommand();
    // Circuits inserted or removed so that the rooms of the current node (a
    // room, a manifold, the project) have the count their sizing asks for
    // (TFMainNewFitCommand.cpp).
    void fitCircuitsCommand();
    // What the dispatcher's windows open on.
    QString currentManifoldCode() const;
    const std::optional<Room>& currentRoom() const { return room_; }
    const std::optional<Circuit>& currentCircuit() const { return circuit_; }

    // ---- editing (TFMainNewEditing.cpp)
    void undoCommand();
    void redoCommand();
    // The pass with every flag, whether or not one is pending.
    void recalculateCommand();
    void floorPlanCommand();
    // A copy of the current room or circuit.
    void duplicateCommand();
    void closeProjectCommand();
    // What the project changed since the last step becomes an undo step
    // (the window does so whenever its event loop goes idle).
    void closeEditingStep();

    // ---- general-data buttons (TFMainNewGeneralButtons.cpp)
    void generalDataButton(const QString& field);
    void roomButton(const QString& field);
    void checkCoveringCoherence() override;

    // ---- ProjectWindow
    void postPendingEdits() override;
    void clearTreeAndHideProjectList() override;
    void showFileLabel(const std::string& text) override;
    void enableMenus() override { attiva_menu(true); }
    void clearTree() override;
    void fillFromProject() override;
    void processPendingEvents() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createLeftPanel(QWidget* parent);
    void createBottomBar();
    void createMenus();
    void createEditMenu();
    void createProjectMenu();
    // The Project menu's items as the current node allows them.
    void enableProjectMenu();
    // The caption of the command whose changes make the next step.
    void nameNextStep(const QString& caption);
    void showEditingState();
    void showResultsState();
    void moveInHistory(bool forward);
    // The tree and the current page read from the project again.
    void showProjectAgain();
    void showWindowTitle();
    void connectPages();
    void attiva_menu(bool enabled);
    void refreshRecentProjects();
    // The recent list, and the start page again when no project is open.
    void afterProjectCommand();
    // Asks before a new project replaces a file or its heat-loss file.
    bool confirmReplacing(const QString& path);
    // A read-only project is worked on in a copy: offers to make one where
    // the user chooses; the copy's path, or empty when none was made.
    QString writableCopyOf(const QString& path);
    void languageChanged();
    // The report into `output`, or beside the project when it is empty.
    bool technicalReportCommand(const std::string& reportFile = {});
    void technicalReportPdfCommand();

    // navigation
    void nodeChanged(const QModelIndex& current);
    void leaveForNode(NodeKind kind);
    void switchPage(NodeKind kind, const QString& key);
    void initialiseAfterLoading();
    void fillSelectionLists();
    void fillSpacingLists();

    // pages from the records
    void showGeneralData();
    void showRoomsPage();
    void showRoom();
    // The current room in an inspector; the values shown are returned.
    QVariantMap showCurrentRoom(PropertyInspector* inspector);
    void showCurrentRoom(PropertyInspector* inspector, QCheckBox* fixedSpacings, QCheckBox* mixedSpacing,
                         QLineEdit* supplyHeight);
    void showManifoldsPage();
    void showManifold();
    void showCircuit();
    void showResults();
    void showResultRoom(std::int64_t Amb);
    void showResultCircuit(std::int64_t id_circuito);

    // edits
    void generalDataEdited(const QString& field, const QVariant& value);
    void headerEdited(const QString& field, const QVariant& value);
    // An edit of the current room in one of the inspectors that show it.
    void roomEdited(PropertyInspector* inspector, const QString& field, const QVariant& value);
    void roomGridEdited(std::int64_t Amb, const QString& field, const QVariant& value);
    void manifoldEdited(const QString& field, const QVariant& value);
    void showRoomOfCurrentPage();
    void supplyHeightEdited(QLineEdit* edit);

    // commands
    void createTreeMenu();
    void connectCommandButtons();
    // Shows a modal window through the presenter; true when it was accepted.
    bool present(QDialog& dialog);
    bool showNumbered(DialogNumber number, const std::function<void(QDialog&)>& readBack = {});
    TInseriscoAmbienti& roomDialog();
    void addRoomFromDialog();
    void afterRoomCommand(const RecalculationOptions& pass, std::optional<std::int64_t> roomToShow);
    void designSystemChanged();
    void connectManifoldCommands();
    // The supply-run grids (TFMainNewSupplyRuns.cpp).
    void connectSupplyRunGrids();
    void showDefaultRuns();
    void showCircuitRuns();
    // The manifold height through the room rules, then the pass.
    void supplyHeightStored(PropertyInspector* inspector, double height);
    // Buttons whose window is not registered stay disabled.
    void enableHookedButtons();
    void showManifoldNode(const QString& Codice);
    void renameManifoldTo(const QString& oldCodice, const QString& newName);

    void slabStructuresButton(SlabResistanceTarget target);

    MainPages pages_;
    TabTreeList tree_;
    QStandardItemModel treeModel_;
    QTreeView* dxDBTreeList1_ = nullptr;
    QStackedWidget* leftPanel_ = nullptr;
    QWidget* Panel12_ = nullptr;
    QLabel* StaticText1_ = nullptr;
    QLabel* Label10_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* printMenu_ = nullptr;
    QMenu* utilityMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* projectMenu_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QLabel* resultsState_ = nullptr;
    struct ProjectCommand {
        QAction* action;
        std::function<bool(NodeKind)> enabled;
    };
    std::vector<ProjectCommand> projectCommands_;
    QString stepName_;
    QAction* recentSeparator_ = nullptr;
    std::vector<QAction*> recentActions_;
    std::vector<QAction*> commandsWithoutHandler_;
    FileChooser chooseFile_;
    DialogPresenter presentDialog_;
    WindowPresenter presentWindow_;
    BackgroundPresenter presentBackground_;
    PdfFileChooser choosePdfFile_;
    QString startArgument_;
    bool navigating_ = false;
    // While a command that a cancel undoes runs, what its calculations did
    // waits here: it is shown only if it stands.
    std::optional<std::vector<RecalculationOutcome>> heldOutcomes_;
    DialogDispatcher dialogs_;
    TreePopupMenu* PopupMenu1_ = nullptr;
    std::unique_ptr<TInseriscoAmbienti> roomDialog_; // created once, reused
    std::unique_ptr<TFRotoli> rollWindow_;
    bool supplyWindowShown_ = false;

    // Edit buffers of the records the pages show.
    ProjectHeader header_;
    GeneralData general_;
    std::optional<Room> room_;
    std::optional<Manifold> manifold_;
    std::optional<Circuit> circuit_;
    QPointer<PlanPage> planWindow_; // the floor plan, in a window of its own
};

} // namespace lumivara::ui
