/*
 * Builds and drives the main window: a splitter holds a left stack (a presentation panel or the
 * project tree) next to the pages, with menus, a bottom bar and a recent-project list around them.
 * A file command gets a path from chooseFile_, runs the project operation under runGuarded, then
 * calls afterProjectCommand. That call brings the recent list, title, menus and pages in line with
 * whether a project is now open. The constructor sets the member callables that choose files and
 * present dialogs and windows, and the commands use these. Recalculation outcomes come through a
 * handler that runs on the UI thread, and technicalReportCommand queues them in heldOutcomes_
 * until its worker is done.
 */
#include "ui/TFMainNew.h"
#include "ui/PlanPage.h"

#include "app/Cancellation.h"
#include "app/FileOps.h"
#include "app/FileWriteAccess.h"
#include "app/Help.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "app/UserInterface.h"
#include "data/ChangeHistory.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "reports/OpenProjectRolls.h"
#include "reports/PdfCopy.h"
#include "reports/TechnicalReportCommand.h"
#include "ui/BackgroundCommand.h"
#include "ui/GuardedCommand.h"
#include "ui/MenuMnemonics.h"
#include "ui/PdfCopyProgress.h"
#include "ui/ProjectFileDialogs.h"
#include "ui/TFRotoli.h"
#include "ui/TInseriscoAmbienti.h"
#include "ui/TreePopupMenu.h"
#include "ui/UiThread.h"
#include "ui/TconfLingua.h"
#include "ui/TF_rese.h"
#include "ui/Tfabout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivara::ui {
namespace {

// The application's title by edition code.
QString applicationTitle(const std::string& edition) {
    // Maps an edition code to the window title; any code not tested here gets the default title.
    if (edition == "KORVEL")
        return QStringLiteral("KÖRVEL");
    if (edition == "TASSIN_ESP_FLHT")
        return QStringLiteral("TASSIN");
    if (edition == "MIRADOR_ESP")
        return QStringLiteral("MIRADOR");
    if (edition == "BRUNAX_ITA")
        return QStringLiteral("BRUNAX");
    return QStringLiteral("Lumivara");
}

// The name is appended as it is, so programFolderWithSep must already end in a separator.
QPixmap programPicture(const char* name) {
    return QPixmap(QString::fromStdString(process().programFolderWithSep) + QString::fromLatin1(name));
}

// Without a connection there is no project to record. A missing header records the path with an
// empty title.
std::optional<RecentProject> openProjectEntry() {
    if (!dataModule().isConnected())
        return std::nullopt;
    auto header = dataModule().header();
    return RecentProject{currentFile().projectPath, header ? header->Progetto : std::string()};
}

} // namespace

TFMainNew::TFMainNew(const QString& startArgument, QWidget* parent)
    : QMainWindow(parent), startArgument_(startArgument) {
    setObjectName(QStringLiteral("TFMainNew"));
    QApplication::setApplicationName(applicationTitle(process().editionCode));
    auto* central = new QWidget;
    auto* split = new QSplitter(Qt::Horizontal, central);
    // The left panel is added to the splitter first and the pages second, so stretch factor 1 and
    // the 800-pixel starting width go to the pages.
    createLeftPanel(split);
    pages_.create(split);
    split->addWidget(pages_.Notebook1);
    split->setStretchFactor(1, 1);
    split->setSizes({237, 800});
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(pages_.resultsPending);
    layout->addWidget(split);
    setCentralWidget(central);
    createBottomBar();
    createTreeMenu();
    createMenus();
    connectPages();
    registerDialogs(dialogs_);
    connectCommandButtons();
    connectManifoldCommands();
    pages_.applyEdition(process().editionCode);
    projectsFolder();
    auto* image4 = new QLabel;
    image4->setObjectName(QStringLiteral("Image4"));
    image4->setPixmap(programPicture("logo2.bmp"));
    // Assumes the start page's layout is a QVBoxLayout; the logo goes above all its other widgets.
    static_cast<QVBoxLayout*>(pages_.Notebook1->widget(Tabellare_inizio)->layout())->insertWidget(0, image4);
    pages_.Notebook1->setCurrentIndex(Tabellare_inizio);
    setMinimumSize(815, 583);
    resize(1060, 720);
    // When saving, a path with no suffix gains the filter's default one: "house" becomes "house."
    // followed by defaultSuffix, while "house.v2" is kept as typed.
    chooseFile_ = [this](bool forSaving) {
        const auto filter = projectFileFilter(QString::fromStdString(process().editionCode), messageText(3858_msg));
        // The dialog would ask about the name typed, before the extension is
        // added and without the heat-loss file: confirmReplacing asks instead.
        QString path = forSaving ? QFileDialog::getSaveFileName(this, {}, projectsFolder(), filter.filter, nullptr,
                                                                QFileDialog::DontConfirmOverwrite)
                                 : QFileDialog::getOpenFileName(this, {}, projectsFolder(), filter.filter);
        if (forSaving && !path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".") + filter.defaultSuffix;
        return path;
    };
    // Dialogs and windows are shown through these members; showYieldsWindow and the report
    // conversion call them instead of exec or show.
    presentDialog_ = [](QDialog& dialog) { dialog.exec(); };
    presentWindow_ = [](QWidget& window) { window.show(); };
    choosePdfFile_ = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, messageText(94000_msg), suggested, QStringLiteral("PDF (*.pdf)"));
    };
    // This needs fileMenu_, recentSeparator_ and the recent-files grid, so it runs after
    // createMenus and pages_.create.
    refreshRecentProjects();
    // The print and utility commands stay disabled until a project opens.
    attiva_menu(false);
    // Registers this window with the open procedure; the destructor withdraws it.
    projectOpenHooks().window = this;
    // A command on a worker thread recalculates too: the window hears of it on its own thread.
    projectCalculation().setOutcomeHandler([this](const RecalculationOutcome& outcome) {
        // While heldOutcomes_ holds a vector, outcomes are queued for technicalReportCommand;
        // otherwise each is handled at once.
        runOnUiThread([&] {
            if (heldOutcomes_)
                heldOutcomes_->push_back(outcome);
            else
                recalculationFinished(outcome);
        });
    });
    formShow();
}

TFMainNew::~TFMainNew() {
    // Children still signal while they go (a field losing the focus): by
    // then this is no longer a main window, so nothing of theirs may reach it.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
    // The handler captures this, so it is removed before the window is gone.
    projectCalculation().setOutcomeHandler(nullptr);
    // The static do-nothing window replaces this one only while the hooks still point here, so
    // they are not left pointing at a destroyed window.
    if (projectOpenHooks().window == this) {
        static ProjectWindow noWindow;
        projectOpenHooks().window = &noWindow;
    }
}

void TFMainNew::createLeftPanel(QWidget* parent) {
    // Page 0 is the presentation panel and page 1 the project tree; afterProjectCommand and
    // clearTreeAndHideProjectList switch between them.
    leftPanel_ = new QStackedWidget(parent);
    leftPanel_->setMinimumWidth(237);
    Panel12_ = new QWidget;
    Panel12_->setObjectName(QStringLiteral("Panel12"));
    auto* presentation = new QVBoxLayout(Panel12_);
    auto* image3 = new QLabel;
    image3->setObjectName(QStringLiteral("Image3"));
    image3->setPixmap(programPicture("logo2.bmp"));
    presentation->addWidget(image3);
    StaticText1_ = new QLabel;
    StaticText1_->setObjectName(QStringLiteral("StaticText1"));
    QFont titleFont = StaticText1_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2);
    StaticText1_->setFont(titleFont);
    StaticText1_->setVisible(process().editionCode != "KORVEL");
    // The caption is registered with pages_.captions rather than set here, so retranslate can
    // apply it again after a language change.
    pages_.captions.add(StaticText1_, 3764_msg);
    presentation->addWidget(StaticText1_);
    const MessageId lines[] = {66667_msg, 66668_msg, 66669_msg, 66670_msg, 66671_msg};
    for (int i = 0; i < 5; ++i) {
        auto* line = new QLabel;
        line->setObjectName(QStringLiteral("Labelpresent%1").arg(i + 1));
        pages_.captions.add(line, lines[i]);
        presentation->addWidget(line);
        // Only the first presentation line depends on the edition.
        if (i == 0)
            line->setVisible(process().editionCode != "QUASSINO");
    }
    presentation->addStretch();
    leftPanel_->addWidget(Panel12_);

    dxDBTreeList1_ = new QTreeView;
    dxDBTreeList1_->setObjectName(QStringLiteral("dxDBTreeList1"));
    dxDBTreeList1_->setModel(&treeModel_);
    dxDBTreeList1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dxDBTreeList1_->header()->setStretchLastSection(true);
    leftPanel_->addWidget(dxDBTreeList1_);
    // Every change of the current tree node goes to nodeChanged.
    connect(dxDBTreeList1_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { nodeChanged(current); });
}

void TFMainNew::createBottomBar() {
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("Panel3"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 0, 4, 0);
    Label10_ = new QLabel;
    Label10_->setObjectName(QStringLiteral("Label10"));
    Label10_->setStyleSheet(QStringLiteral("color: blue; font-weight: bold; text-decoration: underline;"));
    Label10_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Label10_, 1);
    auto* image5 = new QLabel;
    image5->setObjectName(QStringLiteral("Image5"));
    image5->setPixmap(programPicture("logo4.bmp"));
    layout->addWidget(image5);
    // The bar spans the status bar, and the file label takes its spare width.
    statusBar()->addWidget(bar, 1);
}

void TFMainNew::createMenus() {
    // An empty shortcut string gives no shortcut. An empty handler leaves the item unconnected and
    // adds it to commandsWithoutHandler_, which attiva_menu keeps disabled.
    auto action = [this](QMenu* menu, const char* name, MessageId caption, const char* shortcut,
                         std::function<void()> handler) {
        QAction* item = menu->addAction(QString());
        item->setObjectName(QString::fromLatin1(name));
        if (*shortcut)
            item->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        pages_.captions.add(item, caption);
        if (handler)
            connect(item, &QAction::triggered, this, handler);
        else
            commandsWithoutHandler_.push_back(item);
        return item;
    };
    auto menu = [this](const char* name, MessageId caption) {
        QMenu* result = menuBar()->addMenu(QString());
        result->setObjectName(QString::fromLatin1(name));
        pages_.captions.add(result, caption);
        return result;
    };
    fileMenu_ = menu("File1", 349_msg);
    action(fileMenu_, "Nuovo2", 2447_msg, "Ctrl+N", [this] { newProjectCommand(); });
    action(fileMenu_, "Apri1", 467_msg, "Ctrl+O", [this] { openProjectCommand(); });
    action(fileMenu_, "SalvaConNome1", 66687_msg, "Ctrl+Shift+S", [this] { saveAsCommand(); });
    action(fileMenu_, "ChiudiProgetto1", 99605_msg, "Ctrl+W", [this] { closeProjectCommand(); });
    action(fileMenu_, "Lingua1", 662_msg, "", [this] { showLanguageDialog(); });
    action(fileMenu_, "RipristinaElenchi1", 99400_msg, "", [this] { restoreShippedListsCommand(); });
    action(fileMenu_, "Uscita1", 105_msg, "Ctrl+Q", [this] { close(); });
    // refreshRecentProjects appends the recent projects below this separator.
    recentSeparator_ = fileMenu_->addSeparator();
    createEditMenu();
    createProjectMenu();

    printMenu_ = menu("Stampa1", 102_msg);
    action(printMenu_, "Computometrico2", 1990_msg, "", [this] { billOfQuantitiesCommand(); });
    action(printMenu_, "Relazionetecnica1", 2462_msg, "", [this] { technicalReportCommand(); });
    action(printMenu_, "RelazionetecnicaPDF1", 94000_msg, "", [this] { technicalReportPdfCommand(); });
    utilityMenu_ = menu("Utilita1", 2463_msg);
    action(utilityMenu_, "Provediottimizzazionedeicircuitiinrotoli1", 2464_msg, "", [this] { rollAssignmentCommand(); });
    action(utilityMenu_, "ReseCalcolo1", 3348_msg, "", [this] { showYieldsWindow(); });

    QMenu* help = menu("Help1", 3463_msg);
    const struct {
        const char* name;
        MessageId caption;
        const char* topic;
    } topics[] = {
        {"Considerazionigeneralisullinterfaccia1", 3349_msg, "mirador"},
        {"Datigenerali1", 526_msg, "Dati_generali"},
        {"Ambienti1", 2339_msg, "PR000900"},
        {"TemperaturadiMandata1", 3352_msg, "PR001500"},
        {"Circuiti1", 2456_msg, "PR001301"},
        {"RisultatidiCalcolo1", 4355_msg, "PR001600"},
        {"Calcolodelledispersioni1", 4359_msg, "PR001900"},
    };
    // Only the first topic gets F1, since its address is the array's own. Each handler keeps its
    // own copy of its topic name.
    for (const auto& topic : topics)
        action(help, topic.name, topic.caption, &topic == topics ? "F1" : "",
               [name = std::string(topic.topic)] { openHelp(name); });
    action(help, "Informazioni", 2775_msg, "", [this] {
        // A modal about box, destroyed when exec returns.
        Tfabout about(this);
        about.exec();
    });
}

void TFMainNew::showYieldsWindow() {
    runGuarded([this] {
        // Edits of the general data are stored as they are made.
        if (auto general = dataModule().generalData()) {
            TF_rese window(*general, defaultYieldsFilePath(), this);
            presentDialog_(window);
        }
    });
}

// Only the print and utility menus are switched. An item in commandsWithoutHandler_ stays disabled
// even when enabled is true.
void TFMainNew::attiva_menu(bool enabled) {
    for (QMenu* menu : {printMenu_, utilityMenu_})
        for (QAction* item : menu->actions())
            item->setEnabled(enabled && std::find(commandsWithoutHandler_.begin(), commandsWithoutHandler_.end(),
                                                  item) == commandsWithoutHandler_.end());
}

void TFMainNew::refreshRecentProjects() {
    // The list comes back with the open project, if any, taken into account; the menu and the
    // start page grid are both rebuilt from it.
    const std::vector<RecentProject> recent =
        updateRecentProjects(currentFile().recentProjectsFile(), openProjectEntry());
    for (QAction* item : recentActions_)
        fileMenu_->removeAction(item), item->deleteLater();
    recentActions_.clear();
    QTableWidget* grid = pages_.StringGrid_ultimifile;
    grid->setRowCount(static_cast<int>(recent.size()));
    for (std::size_t i = 0; i < recent.size(); ++i) {
        const QString path = QString::fromStdString(recent[i].path);
        // The path travels in the action's data: a caption may gain an accelerator "&".
        QAction* item = fileMenu_->addAction(path);
        // Numbered from 1 with three digits: the first entry is "File001", the twelfth "File012".
        item->setObjectName(QStringLiteral("File%1").arg(i + 1, 3, 10, QLatin1Char('0')));
        item->setData(path);
        connect(item, &QAction::triggered, this, [this, item] { openProjectFile(item->data().toString()); });
        recentActions_.push_back(item);
        grid->setItem(static_cast<int>(i), 0, new QTableWidgetItem(path));
        grid->setItem(static_cast<int>(i), 1, new QTableWidgetItem(QString::fromStdString(recent[i].title)));
    }
    // The separator shows only when there is at least one entry.
    recentSeparator_->setVisible(!recent.empty());
}

// Called from the constructor, showEvent and languageChanged. It reapplies texts, menu mnemonics
// and the title, then rebuilds the lists, the tree and the page that depend on the language.
void TFMainNew::formShow() {
    pages_.retranslate();
    assignMnemonics(menuBar());
    showWindowTitle();
    if (dataModule().isConnected())
        fillSpacingLists(); // its first entry is a text of the language
    if (!tree_.rows().empty())
        rebuildTree();
    // The page again, its values formatted as before the change.
    if (const auto kind = currentNodeKind(); kind && dataModule().isConnected())
        runGuarded([&] { switchPage(*kind, dxDBTreeList1_->currentIndex().data(kNodeKeyRole).toString()); });
}

void TFMainNew::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example restoring a minimized
    // window, so only shows asked for by the program refresh the window.
    if (event->spontaneous())
        return;
    formShow();
    if (!startArgument_.isEmpty()) {
        // Once: a language change shows the window again without reopening.
        const QString path = std::exchange(startArgument_, QString());
        // Deferred to the event loop, so the window is on screen before the project opens.
        QTimer::singleShot(0, this, [this, path] { openProjectFile(path); });
    }
}

void TFMainNew::closeEvent(QCloseEvent* event) {
    // Pending edits are posted before the tree is torn down.
    postPendingEdits();
    // navigating_ is set here and never reset: the window is closing while the tree is emptied.
    navigating_ = true;
    tree_.clear();
    treeModel_.clear();
    // This runs while the project is still open, so openProjectEntry can still record it.
    refreshRecentProjects();
    if (currentFile().isProjectOpen())
        projectOpenHooks().heatLoss->saveAndClose(currentFile());
    // The close is always accepted.
    event->accept();
}

// ---- File commands

bool TFMainNew::confirmReplacing(const QString& path) {
    // The question lists each file that the new path would replace. With none, the result is true
    // without asking.
    std::string question = msg(99102_msg);
    const auto existing = filesReplacedBy(path.toStdString());
    for (const std::string& file : existing)
        question += "\n" + file;
    return existing.empty() || userInterface().askYesNo(question, msg(3763_msg), false);
}

// Returns an empty string when the user declines, cancels the file choice or refuses replacing, or
// when the copy fails; otherwise the path of the copy.
QString TFMainNew::writableCopyOf(const QString& path) {
    if (!userInterface().askYesNo(msg(99104_msg) + "\n" + path.toStdString(), msg(3763_msg), true))
        return {};
    const QString copy = chooseFile_(true);
    if (copy.isEmpty() || !confirmReplacing(copy))
        return {};
    return copyProjectFiles(path.toStdString(), copy.toStdString()) ? copy : QString();
}

void TFMainNew::newProjectCommand() {
    const QString path = chooseFile_(true);
    if (path.isEmpty() || !confirmReplacing(path))
        return;
    // The result is not checked; afterProjectCommand works from whether a connection exists
    // afterwards.
    runGuarded([&] { return newProject(path.toStdString()); });
    afterProjectCommand();
}

void TFMainNew::openProjectCommand() {
    const QString path = chooseFile_(false);
    if (path.isEmpty())
        return;
    // A missing file is reported with its path instead of being opened.
    if (!QFileInfo::exists(path)) {
        showMessageWithPath(1506_msg, path.toStdString());
        return;
    }
    openProjectFile(path);
}

void TFMainNew::saveAsCommand() {
    const QString path = chooseFile_(true);
    if (path.isEmpty() || !confirmReplacing(path))
        return;
    runGuarded([&] { return saveProjectAs(path.toStdString()); });
    afterProjectCommand();
}

bool TFMainNew::openProjectFile(const QString& chosen) {
    // Only an existing file that cannot be changed in place leads to a writable copy; a missing
    // path goes to openProject as chosen.
    const bool readOnly = fileExists(chosen.toStdString()) && !mayChangeInPlace(chosen.toStdString());
    const QString path = readOnly ? writableCopyOf(chosen) : chosen;
    if (path.isEmpty())
        return false;
    // opened is runGuarded's result for openProject; afterProjectCommand runs either way.
    const bool opened = runGuarded([&] { return openProject(path.toStdString()); });
    afterProjectCommand();
    return opened;
}

void TFMainNew::afterProjectCommand() {
    refreshRecentProjects();
    showWindowTitle();
    if (planWindow_) // it showed the project that is gone
        planWindow_->close();
    if (dataModule().isConnected()) {
        // A project just opened starts its history from what opening wrote.
        if (!changeHistory().isRecording())
            runGuarded([] { changeHistory().start(dataModule().connection()); });
        // The editing state and the project menu follow the newly opened project.
        showEditingState();
        enableProjectMenu();
        return;
    }
    // An open that failed half-way leaves no project: back to the start page.
    clearTree();
    // Drops the room, manifold and circuit state of the project that is gone.
    room_.reset(), manifold_.reset(), circuit_.reset();
    attiva_menu(false);
    Label10_->clear();
    showEditingState();
    enableProjectMenu();
    // Back to the presentation panel and the start tab.
    leftPanel_->setCurrentWidget(Panel12_);
    pages_.Notebook1->setCurrentIndex(Tabellare_inizio);
}

void TFMainNew::executeStartChoice() {
    // The start page offers a new project, an open dialog or a recent project; the last is read
    // from the grid.
    if (pages_.newProjectChoice->isChecked())
        return newProjectCommand();
    if (pages_.openProjectChoice->isChecked())
        return openProjectCommand();
    QTableWidget* grid = pages_.StringGrid_ultimifile;
    // With no current row, row 0 is tried. An empty grid or a file that no longer exists shows
    // message 3084 instead.
    const QTableWidgetItem* chosen = grid->item(std::max(grid->currentRow(), 0), 0);
    if (chosen && QFileInfo::exists(chosen->text()))
        openProjectFile(chosen->text());
    else
        showMessage(3084_msg);
}

// The report runs on a worker behind a progress window that can cancel it;
// it converts in its window, which reports the created document and offers
// to open it.
bool TFMainNew::technicalReportCommand(const std::string& reportFile) {
    // The circuits its calculation removes are listed once they are gone for
    // good: a cancel or a failure before the report's commit keeps them, and
    // leaves the project due for calculation.
    heldOutcomes_.emplace();
    // What the worker writes is one step, closed once it is done.
    const ChangeHistory::Hold oneStep(changeHistory());
    // The report runs on a worker. Its conversion callback runs the window conversion on the UI
    // thread and hands back whether that conversion wrote the document.
    const bool made = runInBackground(
        [this, &reportFile] {
            return runTechnicalReportCommand(
                reportFile, [this](const std::string& templates, const std::string& work, const std::string& output) {
                    bool written = false;
                    runOnUiThread([&] { written = convertPrintoutInWindow(templates, work, output, this, presentWindow_); });
                    return written;
                });
        },
        this, presentBackground_);
    // Moved out before heldOutcomes_ is reset, so outcomes arriving from now on are handled at
    // once.
    const std::vector<RecalculationOutcome> held = std::move(*heldOutcomes_);
    heldOutcomes_.reset();
    // If a recalculation is still pending, the held outcomes are dropped; otherwise each is
    // handled in the order it arrived.
    if (!dataModule().recalculationPending())
        for (const RecalculationOutcome& outcome : held)
            recalculationFinished(outcome);
    return made;
}

void TFMainNew::billOfQuantitiesCommand() {
    // The bill reads the circuits' lengths from the calculation: never a stale one.
    runRecalculationPass({true, true, true, true});
    showNumbered(DialogNumber::BillOfQuantities);
}

void TFMainNew::rollAssignmentCommand() {
    // The circuits' lengths come from the calculation: never a stale one.
    runRecalculationPass({true, true, true, true});
    std::vector<rolls::PipeAssignment> pipes;
    const auto assign = [&] {
        pipes = assignOpenProjectRolls(std::nullopt, progressStep(98051_msg, 0, 100));
        return true;
    };
    bool assigned = false;
    {
        // What the worker writes is one step, closed once it is done.
        const ChangeHistory::Hold oneStep(changeHistory());
        // The hold is released at the closing brace, before any window is shown.
        assigned = runInBackground(assign, this, presentBackground_);
    }
    // A cancelled or failed assignment shows nothing.
    if (!assigned)
        return;
    // Only the last assignment is shown; with none, the window opens as it was.
    if (!pipes.empty())
        rollWindow().showAssignment(pipes.back());
    present(rollWindow());
}

TFRotoli& TFMainNew::rollWindow() {
    // Created on first use and kept, so later calls reuse the same window and its state.
    if (!rollWindow_)
        rollWindow_ = std::make_unique<TFRotoli>(this);
    return *rollWindow_;
}

// The PDF copy converts the report document, written beside the project as
// usual, with the word processor behind a progress window.
void TFMainNew::technicalReportPdfCommand() {
    const std::string rtf = technicalReportPath();
    // The suggested PDF name replaces the report path's last four characters: ".../house.rtf"
    // gives ".../house.pdf".
    const QString target = choosePdfFile_(QString::fromStdString(rtf.substr(0, rtf.size() - 4) + ".pdf"));
    if (!target.isEmpty())
        runPdfCopyCommand(target, [this](const std::string& rtfPath) { return technicalReportCommand(rtfPath); }, this);
}

void TFMainNew::showLanguageDialog() {
    // languageChanged runs from the dialog's callback while the dialog is still open.
    TconfLingua dialog([this] { languageChanged(); }, this);
    dialog.exec();
}

void TFMainNew::languageChanged() {
    formShow();
    // With a project open, the bottom file label is retranslated; without one, the presentation
    // title is.
    if (currentFile().isProjectOpen())
        showFileLabel(msg(1209_msg) + ": " + currentFile().projectPath);
    else
        StaticText1_->setText(messageText(3764_msg));
}

// ---- the open procedure's window steps

void TFMainNew::postPendingEdits() {
    // Edits post as they are made; a room refused by its checks stays in
    // its buffer, shown, until the user corrects it. A supply height is
    // stored when its field is left, so one still being typed goes now.
    for (QLineEdit* edit : {pages_.dxDBEdit1, pages_.dxDBEdit2})
        supplyHeightEdited(edit);
}

void TFMainNew::clearTreeAndHideProjectList() {
    // The tree is emptied first, then shown in place of the presentation panel.
    clearTree();
    leftPanel_->setCurrentWidget(dxDBTreeList1_);
}

void TFMainNew::showFileLabel(const std::string& text) { Label10_->setText(QString::fromStdString(text)); }

void TFMainNew::clearTree() {
    // navigating_ is true only while the tree and its model are emptied.
    navigating_ = true;
    tree_.clear();
    treeModel_.clear();
    navigating_ = false;
}

// Runs the events waiting in the queue, then returns.
void TFMainNew::processPendingEvents() { QCoreApplication::processEvents(); }

} // namespace lumivara::ui
