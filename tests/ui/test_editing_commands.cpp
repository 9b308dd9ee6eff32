// The window's editing commands on a copy of the demo project: the menus'
// shortcuts and access keys, the Project menu following the current node,
// undo and redo through the Edit menu, duplicating, closing, and the status
// bar's word on the results.

#include "DemoCopy.h"
#include "TestSupport.h"

#include "app/Messages.h"
#include "app/Process.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "ui/MenuMnemonics.h"
#include "ui/TFMainNew.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTest>

#include <set>

using namespace lumivara;
using namespace lumivara::ui;

namespace {

// Turns a message into a QString so it can be compared with Qt captions and labels.
QString text(MessageId id) { return QString::fromStdString(msg(id)); }

} // namespace

// Each test gets a fresh window and recorded interface from init and opens its own copy of the
// demo. cleanup destroys the window before it disconnects the data module and clears the project
// file, and releases the interface last.
class EditingCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;
    std::unique_ptr<test::RecordedInterface> ui;
    std::unique_ptr<TFMainNew> window;

    // qFatal aborts the whole run on an unknown action name, so callers never get null back.
    QAction* action(const char* name) {
        auto* found = window->findChild<QAction*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no action %s", name);
        return found;
    }

    // The demo is copied into the scratch folder first, so the edits made here never change the
    // suite's own demo project.
    void openDemo() { QVERIFY(window->openProjectFile(QString::fromStdString(test::copyDemo(*scratch)))); }

    // Gives an empty string when no room has that number, which lets a test check that a room is
    // gone.
    QString roomName(std::int64_t Amb) {
        const auto room = dataModule().room(Amb);
        return room ? QString::fromStdString(room->Desc) : QString();
    }

private slots:
    void initTestCase() {
        scratch = test::startUpForWindows();
        process().language = 1;
    }

    void init() {
        ui = std::make_unique<test::RecordedInterface>();
        window = std::make_unique<TFMainNew>();
        // A presenter that does nothing keeps modal dialogs from blocking the test.
        window->setDialogPresenter([](QDialog&) {});
        window->show();
        // Later checks of enabled states and titles assume the window is really shown.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() {
        window.reset();
        dataModule().disconnect();
        currentFile().clearProjectFile();
        ui.reset();
    }

    void commandsCarryTheStandardShortcuts() {
        // Each action's full list of shortcuts; QCOMPARE on the lists also checks their order, so
        // Redo must list Ctrl+Shift+Z before Ctrl+Y.
        const std::pair<const char*, QList<QKeySequence>> expected[] = {
            {"Nuovo2", {QKeySequence("Ctrl+N")}},
            {"Apri1", {QKeySequence("Ctrl+O")}},
            {"SalvaConNome1", {QKeySequence("Ctrl+Shift+S")}},
            {"ChiudiProgetto1", {QKeySequence("Ctrl+W")}},
            {"Undo", {QKeySequence("Ctrl+Z")}},
            {"Redo", {QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}},
            {"ProjectNewItem", {QKeySequence("Ins")}},
            {"ProjectDuplicate", {QKeySequence("Ctrl+D")}},
            {"ProjectRename", {QKeySequence("F2")}},
            {"ProjectDelete", {QKeySequence("Del")}},
            {"ProjectRecalculate", {QKeySequence("F5")}},
            {"Considerazionigeneralisullinterfaccia1", {QKeySequence("F1")}},
        };
        for (const auto& [name, keys] : expected)
            QCOMPARE(action(name)->shortcuts(), keys);
    }

    // In every language the menus have access keys of their own, and so have the File menu's items.
    void accessKeysAreUniqueInEveryLanguage() {
        // Languages 0 to 5 are each applied in turn, and formShow reloads the captions for each
        // one.
        for (int language = 0; language < 6; ++language) {
            process().language = language;
            window->formShow();
            QMenu* file = window->findChild<QMenu*>("File1");
            assignMnemonics(file);
            for (const QList<QAction*>& siblings : {window->menuBar()->actions(), file->actions()}) {
                std::set<QChar> keys;
                for (QAction* item : siblings) {
                    const QString caption = item->menu() ? item->menu()->title() : item->text();
                    // Separators and items that carry data are not required to have an access key.
                    if (item->isSeparator() || item->data().isValid())
                        continue;
                    // The letter after the first '&' is the key. It is lowercased, so "&File" and
                    // "&find" clash, and insert reports false for the second one.
                    const qsizetype amp = caption.indexOf('&');
                    QVERIFY2(amp >= 0, qPrintable(caption));
                    QVERIFY2(keys.insert(caption[amp + 1].toLower()).second, qPrintable(caption));
                }
            }
        }
        // Switches back to language 1 so the captions that follow are in English.
        process().language = 1;
        window->formShow();
        // English: "File", "Edit", "Project", then "Print" takes its second letter.
        QCOMPARE(window->findChild<QMenu*>("Stampa1")->title(), "P&rint");
    }

    void projectMenuFollowsTheCurrentNode() {
        openDemo();
        const char* names[] = {"ProjectNewItem", "ProjectDuplicate", "ProjectRename", "ProjectRenumber",
                               "ProjectDelete", "ProjectInsertCircuits", "ProjectFitCircuits", "ProjectHeatLoss",
                               "ProjectOverrides", "ProjectReloadSystem", "ProjectRecalculate"};
        const struct {
            NodeKind kind;
            QString key;
            // For example, on a Room node "yyyyynyyyny" enables everything except
            // ProjectInsertCircuits (sixth) and ProjectReloadSystem (tenth).
            QString enabled; // one letter per name above
        } cases[] = {
            {NodeKind::GeneralData, "", "nnnnnnnnnyy"},
            {NodeKind::RoomsFolder, "", "ynnnnnnnnny"},
            {NodeKind::Room, "1", "yyyyynyyyny"},
            {NodeKind::Manifold, "PT", "ynynyyynnny"},
            {NodeKind::Circuit, "1", "yynnyynnyny"},
            {NodeKind::Root, "", "nnnnnnynnny"},
        };
        for (const auto& c : cases) {
            QVERIFY(window->selectNode(c.kind, c.key));
            for (std::size_t i = 0; i < std::size(names); ++i)
                QVERIFY2(action(names[i])->isEnabled() == (c.enabled[int(i)] == 'y'),
                         qPrintable(QStringLiteral("%1 on node %2").arg(names[i]).arg(int(c.kind))));
        }
    }

    void undoAndRedoThroughTheEditMenu() {
        openDemo();
        // A freshly opened project has nothing to undo.
        QVERIFY(!action("Undo")->isEnabled());
        QVERIFY(window->selectNode(NodeKind::Room, "2"));
        QVERIFY(dataModule().renameRoom(2, "Cucina abitabile"));
        // Closing the step makes the rename one undo entry, whose name appears quoted in the Undo
        // caption.
        window->closeEditingStep();
        QVERIFY(action("Undo")->isEnabled());
        QCOMPARE(action("Undo")->text(), text(99601_msg) + " \"" + text(99609_msg) + "\"");

        action("Undo")->trigger();
        QCOMPARE(roomName(2), QString("Cucina"));
        // The page shows the room as stored again.
        QCOMPARE(window->currentRoom()->Desc, std::string("Cucina"));
        QVERIFY(action("Redo")->isEnabled());
        // Undoing leaves no recalculation pending.
        QVERIFY(!dataModule().recalculationPending());

        action("Redo")->trigger();
        QCOMPARE(roomName(2), QString("Cucina abitabile"));
        // Once the single step is redone, nothing is left to redo.
        QVERIFY(!action("Redo")->isEnabled());
    }

    void duplicateRoomIsOneStep() {
        openDemo();
        // Counts taken before the copy, to check what undo must restore.
        const std::size_t circuits = dataModule().circuitsOfRoom(1).size(), all = dataModule().circuits().size();
        QVERIFY(window->selectNode(NodeKind::Room, "1"));
        action("ProjectDuplicate")->trigger();
        // The duplicated room and its circuits become a single undo step.
        window->closeEditingStep();
        // The demo's rooms are 1 to 10: the copy is 11.
        QCOMPARE(roomName(11), QString("Soggiorno (2)"));
        QCOMPARE(dataModule().circuitsOfRoom(11).size(), circuits);
        QCOMPARE(window->currentRoomNumber(), std::optional<std::int64_t>(11));
        QCOMPARE(action("Undo")->text(), text(99601_msg) + " \"" + text(99604_msg) + "\"");
        action("Undo")->trigger();
        QVERIFY(!dataModule().room(11));
        QVERIFY(!window->currentRoom()); // the pages hold no room that is gone
        // Undo also removes the copied circuits, leaving the overall count as it was.
        QCOMPARE(dataModule().circuits().size(), all);
    }

    void resultsStateAndRecalculate() {
        openDemo();
        auto* state = window->findChild<QLabel*>("ResultsState");
        // Closing the step first makes the label reflect the project as opened, before any change.
        window->closeEditingStep();
        QCOMPARE(state->text(), text(99607_msg));
        Room room = *dataModule().room(1);
        room.Temper_ambiente = 22;
        // Changing a room's temperature and posting it switches the label to the other message;
        // ProjectRecalculate switches it back.
        QVERIFY(dataModule().postRoom(room, static_cast<int>(NodeKind::Room)));
        window->closeEditingStep();
        QCOMPARE(state->text(), text(99608_msg));
        action("ProjectRecalculate")->trigger();
        QCOMPARE(state->text(), text(99607_msg));
    }

    void titleNamesTheProjectAndCloseLeavesIt() {
        openDemo();
        QVERIFY(window->windowTitle().startsWith("demo - "));
        action("ChiudiProgetto1")->trigger();
        QVERIFY(!dataModule().isConnected());
        QCOMPARE(window->windowTitle(), text(3763_msg));
        // Closing the project returns the notebook to the Tabellare_inizio page, and with no node
        // current, ProjectDelete is disabled.
        QCOMPARE(window->pages().Notebook1->currentIndex(), int(Tabellare_inizio));
        QVERIFY(!action("ProjectDelete")->isEnabled());
    }
};

QTEST_MAIN(EditingCommandsTest)
#include "test_editing_commands.moc"
