// The tree's manifold and circuit commands, the circuit insertion window and
// the supply-run grids, driven through the main window on a copy of the demo
// project (manifold PT: rooms 1-5, 8 circuits; P1: rooms 6-10, 5 circuits).

#include "DialogScript.h"
#include "DemoCopy.h"
#include "TestSupport.h"

#include "app/Messages.h"
#include "app/Process.h"
#include "app/Startup.h"
#include "calc/CircuitInsertionPlan.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "ui/InputBox.h"
#include "ui/MainPages.h"
#include "ui/TFMainNew.h"
#include "ui/TF_circmod.h"
#include "ui/Tamb.h"
#include "ui/TreePopupMenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

using namespace lumivara;
using namespace lumivara::ui;

namespace {

// Wraps a catalogue message as a QString so it can be compared directly with the text of Qt
// labels.
QString text(MessageId id) { return QString::fromStdString(msg(id)); }

// Collects copies of the circuits whose Codicecollettore equals the given code exactly, in the
// order the data module returns them; an unknown code gives an empty vector. The match is
// case-sensitive, so "pt" finds nothing on PT.
std::vector<Circuit> circuitsOn(const std::string& Codice) {
    std::vector<Circuit> found;
    for (const Circuit& circuit : dataModule().circuits())
        if (circuit.Codicecollettore == Codice)
            found.push_back(circuit);
    return found;
}

// Finds the grid row whose first column holds the room number as text, or -1 when the room is not
// listed, as happens when the filter hides it. It expects every row to have an item in column 0.
int rowOfRoom(QTableWidget* grid, std::int64_t Amb) {
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->item(row, 0)->text() == QString::number(Amb))
            return row;
    return -1;
}

} // namespace

// Each test slot gets a fresh recording interface, a fresh main window and a fresh copy of the
// demo project from init(), and cleanup() tears them down. The scratch folder is created once and
// kept for the whole run, so each test sees the demo data unchanged.
class CircuitCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;
    // Records the messages and questions the program raises; its answer field decides how
    // questions are answered. The tests dereference it twice to reach these fields.
    std::unique_ptr<test::RecordedInterface> ui;
    std::unique_ptr<TFMainNew> window;
    // Scripted handlers are queued with then() and consumed as the window presents dialogs; shown
    // lists the class names of the dialogs presented, in order.
    test::DialogScript dialogs;

    // Cleared in init(), so index back() is always the latest message of the current test.
    std::vector<std::string>& messages() { return (**ui).messages; }

    // Must be queued before the command that opens the input box. The cast assumes that box is the
    // next dialog presented; the handler types the answer and accepts.
    void answerInputBox(const QString& answer) {
        dialogs.then([answer](QDialog& dialog) {
            static_cast<InputBox&>(dialog).edit()->setText(answer);
            dialog.accept();
        });
    }

    // Checks that the item is visible and enabled before triggering it, so a command hidden or
    // disabled for this node fails the check instead of silently doing nothing.
    void runOn(NodeKind kind, const QString& key, PopupItem item) {
        QVERIFY(window->selectNode(kind, key));
        QVERIFY(window->preparePopupMenu());
        QVERIFY(window->popupMenu()->item(item)->isVisible());
        QVERIFY(window->popupMenu()->item(item)->isEnabled());
        window->popupMenu()->item(item)->trigger();
    }

    // A1 is the room the run belongs to, DA1 the room it crosses and LL its length. The first test
    // shows how they are copied: run (4, 5, 2.5) becomes a passage with Codamb 5, Lunghezza 2.5
    // and Ad_amb 4.
    static void addDefaultRun(std::int64_t room, std::int64_t crossed, double length) {
        DefaultPassage run;
        run.A1 = room, run.DA1 = crossed, run.LL = length;
        dataModule().postDefaultPassage(run);
    }

    // The circuit insertion window on a manifold, as the command builds it.
    static Tamb insertionWindow(const std::string& Codice) {
        // The manifold is dereferenced without a check, so the code must name an existing
        // manifold. The window is returned by value and never shown here; the tests read and drive
        // its children directly.
        return Tamb(circuitInsertionPlan(dataModule(), catalog(), *dataModule().manifold(Codice)),
                    QString::fromStdString(Codice));
    }

    // Copies the general data, changes only the outlet limit and posts it back, failing the test
    // if the post is refused.
    static void setOutlets(std::int64_t usc_colle) {
        GeneralData general = *dataModule().generalData();
        general.usc_colle = usc_colle;
        QVERIFY(dataModule().postGeneralData(general));
    }

    // Saves a screenshot as <name>.png in the build folder. The result of save() is not checked,
    // so a failed write does not fail the test.
    static void savePage(QWidget* page, const QString& name) {
        page->grab().save(QStringLiteral(LUMIVARA_BUILD_DIR "/%1.png").arg(name));
    }

private slots:
    // Runs once before all slots and sets the language before any window is built.
    void initTestCase() {
        scratch = test::startUpForWindows();
        process().language = 1;
    }

    // The dialog presenter is set before the project is opened, so every dialog goes through the
    // script. The script and the recorded messages are cleared after opening, so anything raised
    // while loading does not count towards a test.
    void init() {
        ui = std::make_unique<test::RecordedInterface>();
        window = std::make_unique<TFMainNew>();
        window->setDialogPresenter([this](QDialog& dialog) { dialogs.present(dialog); });
        window->resize(1300, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Each test opens its own copy, so changes made by one test never reach the next.
        QVERIFY(window->openProjectFile(QString::fromStdString(test::copyDemo(*scratch))));
        dialogs.clear();
        messages().clear();
    }

    // The window is destroyed before the data module is disconnected and the project file cleared;
    // the recording interface goes last, so the next init() starts with none of them.
    void cleanup() {
        window.reset();
        dataModule().disconnect();
        currentFile().clearProjectFile();
        ui.reset();
    }

    // Room 4 (two circuits on PT) with two default runs: one circuit through
    // the window, numbered after the two, the runs copied once, calculated.
    void insertedCircuitTakesTheRoomsDefaultRunsOnce() {
        // Two default runs for room 4: one crossing room 5 over 2.5 and one crossing room 1 over
        // 4.0. The new circuit must receive copies of both, in this order.
        addDefaultRun(4, 5, 2.5);
        addDefaultRun(4, 1, 4.0);
        // The circuit goes onto P1 although room 4's two circuits are on PT; its number 3 shows
        // that numbering follows the room's circuits, not the manifold's.
        const std::size_t before = circuitsOn("P1").size();
        dialogs.then([](QDialog& dialog) {
            auto& insertion = static_cast<Tamb&>(dialog);
            auto* grid = insertion.findChild<QTableWidget*>("StringGrid1");
            auto* filter = insertion.findChild<QCheckBox*>("FiltraVani");
            // The filter starts switched on; the check is made before changing the mode so that
            // the row lookup below runs on the final list.
            if (rowOfRoom(grid, 4) < 0)
                filter->click(); // room 4 has what it needs: listed without the filter
            // In single insertion mode, toggling a row gives it a count of 1, shown in column 4,
            // and the label of circuits to insert shows the total.
            insertion.findChild<QRadioButton*>("InserimentoSingolo")->setChecked(true);
            const int row = rowOfRoom(grid, 4);
            QVERIFY(row >= 0);
            insertion.toggleRow(row);
            QCOMPARE(grid->item(row, 4)->text(), QString("1"));
            QCOMPARE(insertion.findChild<QLabel*>("CircuitiDaInserire")->text(), QString("1"));
            // Activating the layout before grabbing makes the screenshot show the final geometry.
            insertion.layout()->activate();
            insertion.grab().save(QStringLiteral(LUMIVARA_BUILD_DIR "/dialog_Tamb.png"));
            dialog.accept();
        });
        // Nuovo1 on a manifold node opens the insertion window; the check below proves it was the
        // only dialog shown.
        runOn(NodeKind::Manifold, "P1", Nuovo1);
        QCOMPARE(dialogs.shown, std::vector<QString>{"Tamb"});
        std::vector<Circuit> onP1 = circuitsOn("P1");
        QCOMPARE(onP1.size(), before + 1);
        // Sorting by id makes back() the circuit just added, as long as ids grow with each
        // insertion.
        std::sort(onP1.begin(), onP1.end(), [](const Circuit& a, const Circuit& b) { return a.id_circuito < b.id_circuito; });
        const Circuit& added = onP1.back();
        QCOMPARE(added.Codamb, std::int64_t(4));
        QCOMPARE(added.Codxamb, std::int64_t(3)); // after the room's two
        QCOMPARE(added.cod_modifiche, std::string("00000"));
        // The new circuit takes the room's Adduzione and an IdFiglio of -1.
        QCOMPARE(added.Adduzione, dataModule().room(4)->Adduzione);
        QCOMPARE(added.IdFiglio, std::int64_t(-1));
        // The passages keep the order of the default runs: the crossed room becomes Codamb and the
        // owning room becomes Ad_amb.
        const std::vector<Passage> runs = dataModule().passagesOfCircuit(added.id_circuito);
        QCOMPARE(runs.size(), std::size_t(2));
        QCOMPARE(runs[0].Codamb, std::int64_t(5));
        QCOMPARE(runs[0].Lunghezza, 2.5);
        QCOMPARE(runs[1].Codamb, std::int64_t(1));
        QCOMPARE(runs[1].Ad_amb, std::int64_t(4));
        // Calculated, in the tree, and the manifold's page on screen.
        QVERIFY(!dataModule().recalculationPending());
        QVERIFY(dataModule().calculation().results().circuit(added.id_circuito));
        // The tree stores a circuit node's id as text in idCampoTab, so the id is compared as a
        // string.
        bool inTree = false;
        for (const TreeNode& node : window->treeList().rows())
            inTree = inTree || (node.idImage == NodeKind::Circuit && node.idCampoTab == QString::number(added.id_circuito));
        QVERIFY(inTree);
        QCOMPARE(window->currentNodeKind(), NodeKind::Manifold);
        QCOMPARE(window->pages().Notebook1->currentIndex(), int(Collettore));
        // The manifold list shows P1's circuits, one more than before.
        QCOMPARE(window->pages().ListView1->rowCount(), int(before + 1));
    }

    // insertCircuits takes entries of {room, base, count}; it numbers each new circuit after the
    // base and returns one id per circuit actually added.
    void insertionNumbersAfterTheLaidCircuitsInOneCommit() {
        addDefaultRun(4, 5, 2.5);
        addDefaultRun(4, 1, 4.0);
        // Count 3 on base 2 gives 3, 4, 5; a count of 0 and an unknown room insert nothing.
        const std::vector<Id> ids = dataModule().insertCircuits("P1", {{4, 2, 3}, {6, 1, 0}, {99, 0, 2}});
        // Three ids, all for room 4: the count of 0 for room 6 and the unknown room 99 add none.
        QCOMPARE(ids.size(), std::size_t(3));
        std::vector<std::int64_t> numbers;
        for (const Circuit& circuit : circuitsOn("P1"))
            if (circuit.Codamb == 4) {
                numbers.push_back(circuit.Codxamb);
                // Each of the three circuits gets its own copy of both default runs.
                QCOMPARE(dataModule().passagesOfCircuit(circuit.id_circuito).size(), std::size_t(2));
            }
        QCOMPARE(numbers, (std::vector<std::int64_t>{3, 4, 5}));
        // Unlike the window command, the data call leaves recalculation to be done.
        QVERIFY(dataModule().recalculationPending());
    }

    // PT already holds 8 circuits. With 12 outlets a toggled row gets 1 and no message. With 8 the
    // outlets are used up, so the row gets 0 and the limit message shows. With 6 the manifold is
    // already over the limit, and the result is the same as with 8.
    void insertionWindowKeepsWithinTheOutlets_data() {
        QTest::addColumn<int>("outlets");
        QTest::addColumn<QString>("expectedCount");
        QTest::addColumn<bool>("limitShown");
        // PT holds 8 circuits.
        QTest::newRow("room left") << 12 << "1" << false;
        QTest::newRow("outlets used up") << 8 << "0" << true;
        QTest::newRow("over the limit") << 6 << "0" << true;
    }

    void insertionWindowKeepsWithinTheOutlets() {
        QFETCH(int, outlets);
        QFETCH(QString, expectedCount);
        QFETCH(bool, limitShown);
        setOutlets(outlets);
        // This local Tamb shadows the member main window for the rest of the slot.
        Tamb window = insertionWindow("PT");
        auto* grid = window.findChild<QTableWidget*>("StringGrid1");
        // Clicking switches the filter off, so row 0 exists whatever the room's needs.
        window.findChild<QCheckBox*>("FiltraVani")->click(); // every room
        window.findChild<QRadioButton*>("InserimentoSingolo")->setChecked(true);
        QCOMPARE(window.findChild<QLabel*>("CircuitiInseriti")->text(), QString("8"));
        QCOMPARE(window.findChild<QLabel*>("MaxUscite")->text(), QString::number(outlets));
        window.layout()->activate();
        // The grid's top edge is taken after layout and before the toggle, so a message that
        // pushed the grid down would show as a changed y.
        const int gridTop = grid->y();
        window.toggleRow(0);
        QCOMPARE(grid->item(0, 4)->text(), expectedCount);
        // A refused toggle leaves the plan's total at zero or above, never negative.
        QVERIFY(window.plan().total() >= 0);
        auto* error = window.findChild<QLabel*>("LabelErrore");
        QCOMPARE(!error->text().isEmpty(), limitShown);
        // The limit message has its own place: the grid stays under the pointer.
        window.layout()->activate();
        QCOMPARE(grid->y(), gridTop);
        if (limitShown)
            QCOMPARE(error->text(), text(3108_msg));
    }

    // Rooms that have what they need are hidden by the filter; with every
    // room served the grid is empty and only single insertion is left.
    void filterHidesServedRooms() {
        // P1's window opens with the filter on, and each row it lists has fewer circuits laid than
        // required.
        Tamb window = insertionWindow("P1");
        auto* grid = window.findChild<QTableWidget*>("StringGrid1");
        auto* filter = window.findChild<QCheckBox*>("FiltraVani");
        QVERIFY(filter->isChecked());
        for (const auto& row : window.plan().rows())
            QVERIFY(row.room.laid < row.room.required);
        // With the filter off, every room of the project is listed, not only those of P1.
        filter->click();
        QCOMPARE(grid->rowCount(), int(dataModule().rooms().size()));

        // Every room served: the rooms' circuits are what they require.
        for (const Room& room : dataModule().rooms())
            if (const RoomResult* result = dataModule().calculation().results().room(*room.Amb)) {
                const auto laid = std::int64_t(dataModule().circuitsOfRoom(*room.Amb).size());
                if (laid < result->V_XNcircric)
                    dataModule().insertCircuits("P1", {{*room.Amb, laid, result->V_XNcircric - laid}});
            }
        // The window is built anew after the insertions, since its plan is fixed when it is built.
        Tamb served = insertionWindow("P1");
        QCOMPARE(served.findChild<QTableWidget*>("StringGrid1")->rowCount(), 0);
        QVERIFY(!served.findChild<QTableWidget*>("StringGrid1")->isEnabled());
        QCOMPARE(served.findChild<QLabel*>("LabelErrore")->text(), text(3109_msg));
        QVERIFY(served.findChild<QRadioButton*>("InserimentoSingolo")->isChecked());
        QVERIFY(!served.findChild<QRadioButton*>("InserimentoMultiplo")->isEnabled());
    }

    void newManifoldIsNamedByTheDesigner() {
        // Manifolds are added once a supply temperature is chosen.
        GeneralData general = *dataModule().generalData();
        // Without a supply temperature, the command does not add a manifold.
        general.Temp_progetto = 40;
        QVERIFY(dataModule().postGeneralData(general));
        // Surrounding spaces are trimmed, so "  P2  " is stored as P2.
        answerInputBox("  P2  ");
        runOn(NodeKind::ManifoldsFolder, {}, Nuovo1);
        const std::optional<Manifold> added = dataModule().manifold("P2");
        QVERIFY(added);
        QCOMPARE(added->Codice, std::string("P2"));
        QCOMPARE(added->IdFiglio, std::int64_t(-1));
        QCOMPARE(window->currentNodeKind(), NodeKind::Manifold);
        QCOMPARE(window->pages().Notebook1->currentIndex(), int(Collettore));

        answerInputBox("pt"); // another letter case of an existing one
        runOn(NodeKind::ManifoldsFolder, {}, Nuovo1);
        // The message quotes the code as typed, in lower case, between "Manifold " and the
        // catalogue text.
        QCOMPARE(messages().back(), "Manifold pt " + msg(3083_msg)); // one space between
        // A blank answer adds nothing and raises no message: PT, P1 and P2 remain, and the only
        // message is the duplicate one.
        answerInputBox("   ");
        runOn(NodeKind::ManifoldsFolder, {}, Nuovo1);
        QCOMPARE(dataModule().manifolds().size(), std::size_t(3));
        QCOMPARE(messages().size(), std::size_t(1));
    }

    // A code already in use is refused whether or not its manifold has circuits. An empty answer
    // and the unchanged code are refused too. " P3 " is trimmed and accepted.
    void renameManifold_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected"); // the code P1's circuits end on
        QTest::newRow("onto a manifold with circuits") << "PT" << "P1";
        QTest::newRow("onto a manifold without circuits") << "P2" << "P1";
        QTest::newRow("empty") << "" << "P1";
        QTest::newRow("unchanged") << "P1" << "P1";
        QTest::newRow("valid") << " P3 " << "P3";
    }

    void renameManifold() {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        // P2 is added for every row, so there are three manifolds before the rename and the same
        // three codes, one renamed, after it.
        QCOMPARE(dataModule().addManifold("P2", ""), TDMPannNew::NewManifold::Added);
        answerInputBox(answer);
        // On manifold P1, the popup item Cancellacircuitiselezionati1 opens the input box for the
        // new code.
        runOn(NodeKind::Manifold, "P1", Cancellacircuitiselezionati1);
        const bool renamed = expected != "P1";
        // A refusal raises the 1489 message box text; a successful rename raises nothing.
        QCOMPARE(messages().empty(), renamed);
        if (!renamed)
            QCOMPARE(messages().back(), messageBoxText(1489_msg));
        // All five of P1's circuits follow the manifold to its new code, or stay on P1.
        QCOMPARE(circuitsOn(expected.toStdString()).size(), std::size_t(5));
        QCOMPARE(dataModule().manifolds().size(), std::size_t(3));
        QVERIFY(dataModule().manifold(expected.toStdString()));
        QCOMPARE(window->currentNodeKind(), NodeKind::Manifold);
        // The tree's current node is the manifold under its final code.
        QCOMPARE(window->findChild<QTreeView*>("dxDBTreeList1")->currentIndex().data(kNodeKeyRole).toString(), expected);
    }

    void deleteCircuitsAndManifolds() {
        // From its node: no question.
        const Circuit first = circuitsOn("P1").front();
        // Deleting from the circuit's own node asks nothing, also removes the circuit's passages,
        // and moves the selection to its manifold.
        runOn(NodeKind::Circuit, QString::number(first.id_circuito), Cancella1);
        QVERIFY((**ui).questions.empty());
        QCOMPARE(circuitsOn("P1").size(), std::size_t(4));
        QVERIFY(dataModule().passagesOfCircuit(first.id_circuito).empty());
        QCOMPARE(window->currentNodeKind(), NodeKind::Manifold);

        // From the list: asked, and No keeps them.
        RecordGrid* list = window->pages().ListView1;
        QCOMPARE(list->rowCount(), 4);
        // Rows 0 and 1 are selected together, so the question covers two circuits.
        list->selectRow(0);
        list->selectionModel()->select(list->model()->index(1, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        (**ui).answer = false;
        // The question names the manifold; with the answer No, all four circuits remain.
        window->deleteSelectedCircuits();
        QCOMPARE((**ui).questions.back(), msg(3770_msg) + " P1.");
        QCOMPARE(circuitsOn("P1").size(), std::size_t(4));
        (**ui).answer = true;
        list->setFocus();
        // The Delete key on the list runs the same deletion; with the answer Yes, both selected
        // circuits go and the list shrinks to two.
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE((**ui).questions.size(), std::size_t(2));
        QCOMPARE(circuitsOn("P1").size(), std::size_t(2));
        QCOMPARE(list->rowCount(), 2);
        // Deleting from the list recalculates at once.
        QVERIFY(!dataModule().recalculationPending());

        // The manifold, asked, with its circuits.
        runOn(NodeKind::Manifold, "P1", Cancella1);
        // Deleting the manifold asks first and takes its remaining circuits with it; its node can
        // no longer be selected.
        QCOMPARE((**ui).questions.back(), msg(3774_msg) + " P1 " + msg(3775_msg));
        QVERIFY(!dataModule().manifold("P1"));
        QVERIFY(circuitsOn("P1").empty());
        QVERIFY(!window->selectNode(NodeKind::Manifold, "P1"));
    }

    // One extra circuit in room 1 (on PT) and in room 7 (on P1): the fit on
    // PT takes back only room 1's, the one on the project room 7's too, and
    // each says what it did; a fixed circuit over the count stays.
    void fitCircuitsToTheSizing() {
        // Counts a room's circuits across all manifolds.
        auto countOf = [](std::int64_t Amb) { return dataModule().circuitsOfRoom(Amb).size(); };
        const std::size_t room1 = countOf(1), room7 = countOf(7);
        // Base 10 puts each extra circuit after the room's own; front() takes the single id
        // returned.
        const Id extra1 = dataModule().insertCircuits("PT", {{1, 10, 1}}).front();
        const Id extra7 = dataModule().insertCircuits("P1", {{7, 10, 1}}).front();

        // The fit on PT touches only PT's rooms: room 1 returns to its count, while room 7 on P1
        // keeps its extra circuit.
        runOn(NodeKind::Manifold, "PT", FitCircuits);
        QCOMPARE(countOf(1), room1);
        QCOMPARE(countOf(7), room7 + 1);
        // The report starts with the 99504 text and gives the number removed after the 99506 text.
        const std::string removedOne = msg(99506_msg) + ": 1";
        QVERIFY(messages().back().starts_with(msg(99504_msg)));
        QVERIFY(messages().back().find(removedOne) != std::string::npos);
        QVERIFY(!dataModule().circuitsOfRoom(7).empty());

        // From the root node, the fit covers the whole project, so room 7's extra goes too and
        // neither extra id survives.
        runOn(NodeKind::Root, {}, FitCircuits);
        QCOMPARE(countOf(7), room7);
        for (const Circuit& c : dataModule().circuits())
            QVERIFY(c.id_circuito != extra1 && c.id_circuito != extra7);

        // Fixed by the designer, the extra circuit stays and the report says so.
        const Id fixed = dataModule().insertCircuits("PT", {{2, 10, 1}}).front();
        // The override marks the circuit as set by the designer, so the fit on room 2 keeps it and
        // reports it after the 99507 text.
        dataModule().storeCircuitOverride(fixed, 2, 0, 200, 0, "01100");
        runOn(NodeKind::Room, "2", FitCircuits);
        QVERIFY(messages().back().find(msg(99507_msg) + ": 1") != std::string::npos);
        const std::vector<Circuit> kept = dataModule().circuitsOfRoom(2);
        QVERIFY(std::any_of(kept.begin(), kept.end(), [&](const Circuit& c) { return c.id_circuito == fixed; }));
    }

    // A run of circuit 1 (room 1): its own room is not offered; a length
    // that is no number or negative is refused and nothing is written; a
    // stored run is calculated at once.
    void circuitRunGrid() {
        // The first circuit on PT, whose room is room 1.
        const Circuit circuit = circuitsOn("PT").front();
        QVERIFY(window->selectNode(NodeKind::Circuit, QString::number(circuit.id_circuito)));
        SupplyRunGrid* runs = window->pages().DBGrid1;
        const int before = runs->grid()->rowCount();
        // nbInsert appends an empty row at the end of the grid.
        runs->navigatorButton("nbInsert")->click();
        const int row = runs->grid()->rowCount() - 1;
        QComboBox* room = runs->roomChoice(row);
        // The room choice leaves out the circuit's own room; choosing room 3 fills column 1 with
        // that room's description.
        QCOMPARE(room->findData(QVariant::fromValue<std::int64_t>(circuit.Codamb)), -1);
        room->setCurrentIndex(room->findData(QVariant::fromValue<std::int64_t>(3)));
        QCOMPARE(runs->grid()->item(row, 1)->text(), QString::fromStdString(dataModule().room(3)->Desc));
        const std::size_t stored = dataModule().passagesOfCircuit(circuit.id_circuito).size();
        // Text that is not a number and a negative length each raise their own message, followed
        // by the typed text. post() returns false and no passage is written.
        for (const auto& [typed, message] : {std::pair{"abc", 80301_msg}, std::pair{"-2", 88002_msg}}) {
            runs->grid()->item(row, 2)->setText(typed);
            QVERIFY(!runs->post());
            QCOMPARE(messages().back(), msg(message) + ": " + typed);
            QCOMPARE(dataModule().passagesOfCircuit(circuit.id_circuito).size(), stored);
        }
        // A comma works as the decimal separator, so "2,5" is stored as 2.5.
        runs->grid()->item(row, 2)->setText("2,5");
        QTest::keyClick(runs->grid(), Qt::Key_Return); // Enter stores it
        const std::vector<Passage> after = dataModule().passagesOfCircuit(circuit.id_circuito);
        QCOMPARE(after.size(), stored + 1);
        QCOMPARE(after.back().Codamb, std::int64_t(3));
        QCOMPARE(after.back().Lunghezza, 2.5);
        // The stored run belongs to the circuit's room, recorded as Ad_amb, and the circuit is
        // recalculated at once.
        QCOMPARE(after.back().Ad_amb, circuit.Codamb);
        QVERIFY(!dataModule().recalculationPending());
        // The row count is polled, because the grid is refreshed after the store.
        QTRY_COMPARE(runs->grid()->rowCount(), before + 1);
        savePage(window->pages().Notebook1->currentWidget(), "grid_DBGrid1");

        // Deleting asks first.
        runs->grid()->setCurrentCell(runs->grid()->rowCount() - 1, 2);
        // nbDelete asks with the 88000 text, and the last row's run is gone afterwards.
        runs->navigatorButton("nbDelete")->click();
        QCOMPARE((**ui).questions.back(), msg(88000_msg));
        QCOMPARE(dataModule().passagesOfCircuit(circuit.id_circuito).size(), stored);
    }

    void defaultRunGrid() {
        QVERIFY(window->selectNode(NodeKind::Room, "2"));
        // The default runs of room 2 are shown in an editable grid.
        SupplyRunGrid* runs = window->pages().DBGrid5;
        QVERIFY(!runs->isReadOnly());
        // A row left empty is dropped on leaving.
        runs->navigatorButton("nbInsert")->click();
        QCOMPARE(runs->grid()->rowCount(), 1);
        // post() succeeds on an empty row and drops it instead of storing it.
        QVERIFY(runs->post());
        QCOMPARE(runs->grid()->rowCount(), 0);
        runs->navigatorButton("nbInsert")->click();
        QComboBox* room = runs->roomChoice(0);
        QCOMPARE(room->findData(QVariant::fromValue<std::int64_t>(2)), -1); // not the room itself
        room->setCurrentIndex(room->findData(QVariant::fromValue<std::int64_t>(5)));
        runs->grid()->item(0, 2)->setText("3");
        // Moving focus to the height field stores the row. Unlike circuit runs, default runs leave
        // the recalculation pending.
        window->pages().dxDBEdit1->setFocus(); // leaving stores it
        const std::vector<DefaultPassage> stored = dataModule().defaultPassagesOfRoom(2);
        QCOMPARE(stored.size(), std::size_t(1));
        QCOMPARE(stored[0].DA1, std::int64_t(5));
        QCOMPARE(stored[0].LL, 3.0);
        QVERIFY(dataModule().recalculationPending());
        savePage(window->pages().Notebook1->currentWidget(), "grid_DBGrid5");

        // The room list shows numbers and names; dropping it down keeps the
        // new row (its list is a window of its own); Tab goes to the length.
        runs->navigatorButton("nbInsert")->click();
        const int fresh = runs->grid()->rowCount() - 1;
        QComboBox* list = runs->roomChoice(fresh);
        // Each entry reads "<number> - <description>".
        QCOMPARE(list->itemText(list->findData(QVariant::fromValue<std::int64_t>(5))),
                 "5 - " + QString::fromStdString(dataModule().room(5)->Desc));
        window->activateWindow();
        list->setFocus();
        list->showPopup();
        // The popup opens as a window of its own and takes the focus; the new row must survive
        // both that focus change and the popup closing.
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() != window.get());
        QCOMPARE(runs->grid()->rowCount(), fresh + 1);
        list->hidePopup();
        QCOMPARE(runs->grid()->rowCount(), fresh + 1);
        list->setCurrentIndex(list->findData(QVariant::fromValue<std::int64_t>(4)));
        runs->grid()->setCurrentCell(fresh, 0);
        // Tab from the room choice moves to the length column of the same row.
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(runs->grid()->currentRow(), fresh);
        QCOMPARE(runs->grid()->currentColumn(), 2);
    }

    void manifoldHeightIsRecalculated() {
        QVERIFY(window->selectNode(NodeKind::Room, "3"));
        // The room's height field, whose value is stored in Adduzione.
        QLineEdit* height = window->pages().dxDBEdit1;
        height->setFocus();
        height->selectAll();
        // The comma is read as a decimal point; Return stores the value and recalculates at once.
        QTest::keyClicks(height, "1,8");
        QTest::keyClick(height, Qt::Key_Return);
        QCOMPARE(dataModule().room(3)->Adduzione, 1.8);
        QVERIFY(!dataModule().recalculationPending());
        // Not a number: said so, the stored height back on screen.
        height->selectAll();
        QTest::keyClicks(height, "abc");
        QTest::keyClick(height, Qt::Key_Return);
        // A non-number is refused with the 80301 message. The stored value stays, and the field
        // shows it again with two decimals.
        QCOMPARE(messages().back(), msg(80301_msg) + ": abc");
        QCOMPARE(dataModule().room(3)->Adduzione, 1.8);
        QCOMPARE(height->text(), QString("1.80"));
        // Still being typed when the window closes: stored all the same.
        height->selectAll();
        QTest::keyClicks(height, "2,1");
        // Closing the window stores the text still being typed before close() returns true.
        QVERIFY(window->close());
        QCOMPARE(dataModule().room(3)->Adduzione, 2.1);
    }

    // Buttons and items open windows only where one is registered.
    void hookedCommandsFollowTheRegistry() {
        for (const char* name : {"SpeedButton2", "SpeedButton3", "SpeedButton4"})
            QVERIFY(window->findChild<QPushButton*>(name)->isEnabled());
        // A menu built on its own with a default PopupState leaves the supply temperature item
        // disabled while Nuovo1 is enabled; setting supplyTemperatureWindow enables it.
        TreePopupMenu menu;
        PopupState state;
        QVERIFY(menu.prepare(NodeKind::Manifold, state));
        QVERIFY(!menu.item(Cambiatemperaturadimandata1)->isEnabled());
        QVERIFY(menu.item(Nuovo1)->isEnabled());
        state.supplyTemperatureWindow = true;
        menu.prepare(NodeKind::Manifold, state);
        QVERIFY(menu.item(Cambiatemperaturadimandata1)->isEnabled());

        // On the main window the item opens the TFtemp dialog, and SpeedButton4 on a room opens
        // TFamb_modifica.
        runOn(NodeKind::Manifold, "PT", Cambiatemperaturadimandata1);
        QCOMPARE(dialogs.shown.back(), QString("TFtemp"));
        QVERIFY(window->selectNode(NodeKind::Room, "1"));
        window->findChild<QPushButton*>("SpeedButton4")->click();
        QCOMPARE(dialogs.shown.back(), QString("TFamb_modifica"));
        const Id circuit = circuitsOn("PT").front().id_circuito;
        QVERIFY(window->selectNode(NodeKind::Circuit, QString::number(circuit)));
        // A length fixed in the window, then OK: the page shows what was stored.
        dialogs.then([](QDialog& dialog) {
            auto& fixing = static_cast<TF_circmod&>(dialog);
            fixing.lengthMode()->setChecked(true);
            fixing.totalLength()->setText(QString::number(fixing.totalLength()->text().toDouble() + 10));
            fixing.ricalcola();
            fixing.accept();
        });
        const std::string before = window->currentCircuit()->cod_modifiche;
        window->findChild<QPushButton*>("SpeedButton3")->click();
        QCOMPARE(dialogs.shown.back(), QString("TF_circmod"));
        std::string stored;
        // The stored value is read from the data module, so the page's current circuit is checked
        // against what was actually written.
        for (const Circuit& c : dataModule().circuits())
            if (c.id_circuito == circuit)
                stored = c.cod_modifiche;
        QVERIFY(stored != before);
        QCOMPARE(window->currentCircuit()->cod_modifiche, stored);
        // The bare "..." buttons say what they open.
        QCOMPARE(window->findChild<QPushButton*>("SpeedButton3")->toolTip(), QString::fromStdString(msg(99618_msg)));
        for (const char* name : {"SpeedButton2", "SpeedButton4"})
            QCOMPARE(window->findChild<QPushButton*>(name)->toolTip(), QString::fromStdString(msg(99617_msg)));
    }
};

// QTEST_MAIN provides main(), creates the application and runs the slots. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(CircuitCommandsTest)
#include "test_circuit_commands.moc"
