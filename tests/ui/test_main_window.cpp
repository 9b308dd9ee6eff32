#include "TestSupport.h"

#include "app/LanguageSetting.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "app/Startup.h"
#include "calc/RecalculationPass.h"
#include "data/Database.h"
#include "data/DialogTables.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "reports/TechnicalReportCommand.h"
#include "ui/NumberDisplay.h"
#include "ui/ProjectFileDialogs.h"
#include "ui/TFMainNew.h"
#include "ui/TconfLingua.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

using namespace lumivara;
using namespace lumivara::ui;

namespace {

QString text(MessageId id) { return QString::fromStdString(msg(id)); }

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;
    std::unique_ptr<test::RecordedInterface> ui;
    std::vector<QString> dialogsShown;
    std::unique_ptr<TFMainNew> window;
    QString nextFile;

    // A window on a new project with two rooms, one manifold and two circuits of room 1.
    void openProjectWithRooms() {
        nextFile = QString::fromStdString(scratch->file("house.CQVZ"));
        window->pages().newProjectChoice->setChecked(true);
        QTest::mouseClick(window->pages().executeButton, Qt::LeftButton);
        TDMPannNew& module = dataModule();
        for (std::int64_t number : {1, 2}) {
            Room room = module.newRoom();
            room.Amb = number;
            room.Desc = number == 1 ? "Soggiorno" : "Camera";
            room.SupT = 30, room.Suppan = 24, room.SupMarg = 4, room.PTot = 1500;
            QVERIFY(module.postRoom(room));
        }
        Manifold manifold = module.newManifold();
        manifold.Codice = "C1";
        module.postManifold(manifold);
        for (std::int64_t n : {1, 2}) {
            Circuit circuit{.Codamb = 1, .Codicecollettore = "C1", .Codxamb = n};
            module.writeCircuit(circuit);
        }
        dataModule().setRecalculationPending();
        window->runRecalculationPass({true, true, true, false});
        window->rebuildTree();
    }

    QLineEdit* roomEditor(const char* field) {
        return window->pages().dxDBInspector4->findChild<QLineEdit*>(QString::fromLatin1(field));
    }

    static void type(QLineEdit* edit, const QString& value) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, value);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    int page() const { return window->pages().Notebook1->currentIndex(); }

private slots:
    void initTestCase() {
        scratch = test::startUpForWindows();
        process().language = 1;
    }

    void init() {
        ui = std::make_unique<test::RecordedInterface>();
        window = std::make_unique<TFMainNew>();
        window->setFileChooser([this](bool) { return nextFile; });
        window->setDialogPresenter([this](QDialog& dialog) { dialogsShown.push_back(dialog.objectName()); });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() {
        window.reset();
        dataModule().disconnect();
        currentFile().clearProjectFile();
        ui.reset();
        dialogsShown.clear();
    }

    void startsOnTheStartPageWithMenusDisabled() {
        QCOMPARE(page(), int(Tabellare_inizio));
        QCOMPARE(window->windowTitle(), text(3763_msg));
        QVERIFY(window->findChild<QWidget*>("Panel12")->isVisible());
        QVERIFY(!window->findChild<QAction*>("Relazionetecnica1")->isEnabled());
        QVERIFY(!window->findChild<QAction*>("Computometrico2")->isEnabled());
        QVERIFY(window->findChild<QAction*>("Nuovo2")->isEnabled());
        QCOMPARE(window->findChild<QAction*>("Apri1")->shortcut(), QKeySequence("Ctrl+O"));
        QCOMPARE(window->findChild<QMenu*>("File1")->title(), "&" + text(349_msg));

        window->findChild<QAction*>("Ambienti1")->trigger();
        QCOMPARE((**ui).helpPages.size(), std::size_t(1));
        QVERIFY((**ui).helpPages[0].ends_with("/Helpenglish/Guida_Lumivara/PR000900.htm"));

        auto* grid = window->pages().StringGrid_ultimifile;
        QVERIFY(!grid->isVisible());
        window->pages().recentProjectsChoice->setChecked(true);
        QVERIFY(grid->isVisible() && grid->isEnabled());
    }

    void newProjectFromTheStartPageShowsItsGeneralData() {
        openProjectWithRooms();
        QCOMPARE(page(), int(DatiGen));
        QCOMPARE(window->currentNodeKind(), NodeKind::GeneralData);
        QVERIFY(window->findChild<QLabel*>("Label10")->text().endsWith(nextFile));
        QVERIFY(!window->findChild<QWidget*>("Panel12")->isVisible());
        QVERIFY(window->pages().dxDBInspector7->value("cod_pav").toString().size() > 0);
        QVERIFY(!dataModule().recalculationPending()); // the opening ran the pass
    }

    void treeIdsGrowOverRebuildsAndFixedIdsStay() {
        openProjectWithRooms();
        auto generated = [&] {
            std::vector<int> ids;
            for (const TreeNode& node : window->treeList().rows())
                if (node.idPadre > 4)
                    ids.push_back(node.idPadre);
            return ids;
        };
        const std::vector<int> first = generated();
        window->rebuildTree();
        const std::vector<int> second = generated();
        QCOMPARE(first.size(), second.size());
        QVERIFY(second.front() > first.back());
        for (int fixed : {0, 1, 2, 3, 4})
            QVERIFY(window->treeList().find(fixed));
        QCOMPARE(window->treeList().find(0)->idFiglio, -1);
    }

    void treeContentRules() {
        TabTreeList tree;
        TreeContent content;
        content.rooms = {{1, "Bagno"}};
        content.manifolds = {"C1", "", "C3"};
        tree.rebuild(content);
        QVERIFY(!tree.find(4)); // no circuit: no results folder
        QCOMPARE(tree.rows().front().idPadre, 0);
        QCOMPARE(tree.rows()[3].idPadre, 51); // the first generated id
        int manifolds = 0;
        for (const TreeNode& node : tree.rows())
            manifolds += node.idImage == NodeKind::Manifold;
        QCOMPARE(manifolds, 2); // the empty name is skipped, the one after it shown

        content.circuits = {{7, "C3", 1, 1, false}, {8, "C3", 1, 2, true}};
        tree.rebuild(content);
        std::vector<QString> circuits;
        for (const TreeNode& node : tree.rows())
            if (node.idImage == NodeKind::Circuit)
                circuits.push_back(node.Descrizione);
        QCOMPARE(circuits, std::vector<QString>{"=> 1 Bagno ( 1 )"}); // the short circuit is left out
        QVERIFY(tree.find(4));
    }

    void everyNodeKindShowsItsPageAndRecord() {
        openProjectWithRooms();
        const auto circuits = dataModule().circuits();
        const QString circuitKey = QString::number(circuits.back().id_circuito);
        struct Case {
            NodeKind kind;
            QString key;
            Page page;
        };
        const Case cases[] = {
            {NodeKind::Root, {}, Tabellare_inizio},  {NodeKind::GeneralData, {}, DatiGen},
            {NodeKind::RoomsFolder, {}, Ambienti},   {NodeKind::Room, "2", Ambiente},
            {NodeKind::ManifoldsFolder, {}, Collettori}, {NodeKind::Manifold, "C1", Collettore},
            {NodeKind::Circuit, circuitKey, Circuiti}, {NodeKind::ResultsFolder, {}, Risultati},
            {NodeKind::ResultRoom, "1", Risultati},
        };
        for (const Case& c : cases) {
            QVERIFY2(window->selectNode(c.kind, c.key), qPrintable(QString::number(int(c.kind))));
            QCOMPARE(page(), int(c.page));
        }
        // Each page shows the record its node designates.
        window->selectNode(NodeKind::Room, "2");
        QCOMPARE(window->pages().dxDBInspector4->value("Desc").toString(), "Camera");
        QCOMPARE(window->pages().dxDBTreeList2->rowCount(), 0 + 2);
        window->selectNode(NodeKind::Manifold, "C1");
        QCOMPARE(window->pages().dxDBInspector5->value("Codice").toString(), "C1");
        QVERIFY(window->pages().Panel_listview->isVisible());
        QCOMPARE(window->pages().ListView1->rowCount(), 2);
        QCOMPARE(window->pages().ListView1->cellText(1, "Desc"), "Soggiorno");
        window->selectNode(NodeKind::Circuit, circuitKey);
        QVERIFY(!window->pages().Panel_listview->isVisible());
        QCOMPARE(window->pages().dxDBInspector2->value("Desc").toString(), "Soggiorno");
        window->selectNode(NodeKind::ResultRoom, "2");
        QCOMPARE(window->pages().dxDBInspector3->value("Desc").toString(), "Camera");
        // The results list selects its circuit's room.
        window->pages().dxDBTreeList5->setCurrentCell(0, 0);
        QCOMPARE(window->pages().dxDBInspector3->value("Desc").toString(), "Soggiorno");
    }

    void roomEditIsStoredAndRecalculatedOnLeavingForTheRooms() {
        openProjectWithRooms();
        auto floorTemperature = [&] {
            window->selectNode(NodeKind::ResultRoom, "1");
            return window->pages().dxDBInspector8->value("V_ResTemp").toDouble();
        };
        const double before = floorTemperature();
        QVERIFY(before > 20);
        QVERIFY(!window->pages().dxDBTreeList5->cellText(0, "V_ResTemp").isEmpty());

        window->selectNode(NodeKind::Room, "1");
        type(roomEditor("Temper_ambiente"), "24,5");
        QCOMPARE(dataModule().room(1)->Temper_ambiente, 24.5);
        QVERIFY(dataModule().recalculationPending()); // only flagged while a room is focused

        window->selectNode(NodeKind::RoomsFolder);
        QVERIFY(!dataModule().recalculationPending());
        QCOMPARE(window->pages().dxDBTreeList2->cellText(0, "Temper_ambiente"), "24.5");
        QVERIFY(floorTemperature() > before);
        QVERIFY(dialogsShown.empty());
    }

    // An edit on the room page leaves the pass for later; going straight to
    // the results runs it first. Results on screen while a pass waits say so.
    void resultsEnteredAfterARoomEditAreFresh() {
        openProjectWithRooms();
        auto* pending = window->findChild<QLabel*>("resultsPending");
        window->selectNode(NodeKind::ResultRoom, "1");
        const double before = window->pages().dxDBInspector8->value("V_ResTemp").toDouble();
        QVERIFY(before > 20);
        QVERIFY(!pending->isVisible());

        window->selectNode(NodeKind::Room, "1");
        type(roomEditor("Temper_ambiente"), "24,5");
        QVERIFY(dataModule().recalculationPending());
        window->selectNode(NodeKind::ResultRoom, "1");
        QVERIFY(!dataModule().recalculationPending());
        QVERIFY(window->pages().dxDBInspector8->value("V_ResTemp").toDouble() > before);

        dataModule().setRecalculationPending();
        window->showPendingNotice();
        QVERIFY(pending->isVisible());
        QCOMPARE(pending->text(), text(81011_msg));
        window->selectNode(NodeKind::ResultsFolder);
        QVERIFY(!pending->isVisible());
    }

    // The demo firm allows 14 outlets per manifold.
    void generalDataRefusesMoreOutletsThanTheFirmAllows() {
        openProjectWithRooms();
        auto* outlets = window->pages().dxDBInspector7->findChild<QLineEdit*>("usc_colle");
        const QString before = outlets->text();
        type(outlets, "99");
        QCOMPARE(QString::fromStdString((**ui).messages.back()), text(81000_msg) + " 14");
        QCOMPARE(outlets->text(), before);
        QCOMPARE(dataModule().generalData()->usc_colle, std::int64_t(12));
    }

    void refusedRoomShowsTheMessageAndKeepsTheEdit() {
        openProjectWithRooms();
        window->selectNode(NodeKind::Room, "1");
        ui.get()->operator*().messages.clear();
        type(roomEditor("Temper_ambiente"), "35");
        QCOMPARE((**ui).messages.size(), std::size_t(1));
        QCOMPARE(roomEditor("Temper_ambiente")->text(), "35.0");
        QCOMPARE(dataModule().room(1)->Temper_ambiente, 20.0);

        type(roomEditor("Temper_ambiente"), "abc");
        QCOMPARE(QString::fromStdString((**ui).messages.back()), text(80301_msg) + ": abc");
    }

    void languageClickRetranslatesAndOkStoresIt() {
        openProjectWithRooms();
        TconfLingua dialog([this] { window->formShow(); }, window.get());
        dialog.chooseLanguage(0);
        QCOMPARE(process().language, 0);
        QCOMPARE(window->findChild<QMenu*>("File1")->title(), "&" + text(349_msg));
        QCOMPARE(window->findChild<QLabel*>("Label4")->text(), text(526_msg));
        QCOMPARE(window->pages().dxDBInspector7->captionText("TempAmb"), text(2471_msg));
        QCOMPARE(window->treeList().find(1)->Descrizione, text(526_msg));
        QCOMPARE(dialog.windowTitle(), text(504_msg));
        QVERIFY(dialog.storeChoice());
        QCOMPARE(readStoredLanguage(languageConfigPath()), std::optional<int>(0));
        dialog.chooseLanguage(1);
        QVERIFY(window->findChild<QLabel*>("Label4")->text() != QString());
        QCOMPARE(window->findChild<QLabel*>("Label4")->text(), text(526_msg));
    }

    // The designer's room descriptions go back to the shipped ones only once
    // the designer says yes.
    void restoringTheShippedListsAsksFirst() {
        const auto shipped = roomDescriptions(programData(), 1).size();
        RoomDescription own{0, "Taverna"};
        storeRoomDescription(programData(), own, 1);
        QAction* restore = window->findChild<QAction*>("RipristinaElenchi1");
        QVERIFY(restore->isEnabled());
        (*ui)->answer = false;
        restore->trigger();
        QCOMPARE(roomDescriptions(programData(), 1).size(), shipped + 1);
        (*ui)->answer = true;
        restore->trigger();
        QCOMPARE(roomDescriptions(programData(), 1).size(), shipped);
        QCOMPARE((*ui)->questions.size(), 2u);
        QCOMPARE((*ui)->messages, std::vector<std::string>{messageBoxText(99402_msg)});
    }

    void recentProjectReopensFromTheMenuAndTheStartPage() {
        openProjectWithRooms();
        const QString first = nextFile;
        nextFile = QString::fromStdString(scratch->file("other.CQVZ"));
        window->newProjectCommand();
        QCOMPARE(QString::fromStdString(currentFile().projectPath), nextFile);

        QAction* entry = nullptr;
        for (QAction* action : window->findChild<QMenu*>("File1")->actions())
            if (action->data().toString() == first)
                entry = action;
        QVERIFY(entry);
        entry->trigger();
        QCOMPARE(QString::fromStdString(currentFile().projectPath), first);
        QCOMPARE(dataModule().rooms().size(), std::size_t(2));

        auto* grid = window->pages().StringGrid_ultimifile;
        window->pages().recentProjectsChoice->setChecked(true);
        grid->setCurrentCell(0, 0);
        QFile::remove(grid->item(0, 0)->text());
        window->executeStartChoice();
        QCOMPARE(QString::fromStdString((**ui).messages.back()), text(3084_msg));
    }

    void closingPutsTheOpenProjectFirstInTheRecentList() {
        openProjectWithRooms();
        window->close();
        QFile list(QString::fromStdString(currentFile().recentProjectsFile()));
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(list.readLine()).trimmed(), nextFile);
    }

    void openingAFileThatIsNotAProjectChangesNothing() {
        openProjectWithRooms();
        const std::string open = currentFile().projectPath;
        nextFile = QString::fromStdString(scratch->file("notes.CQVZ"));
        QFile notes(nextFile);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a project");
        notes.close();
        (**ui).messages.clear();
        window->openProjectCommand();
        QCOMPARE(currentFile().projectPath, open);
        QCOMPARE((**ui).messages.size(), std::size_t(1));
    }

    void aNewProjectAsksBeforeReplacingAFileAndItsHeatLossFile() {
        openProjectWithRooms();
        const std::string companion = heatLossCompanionOf(nextFile.toStdString());
        QFile elements(QString::fromStdString(companion));
        QVERIFY(elements.open(QIODevice::WriteOnly));
        elements.write("the designer's heat-loss elements");
        elements.close();

        (**ui).answer = false;
        (**ui).questions.clear();
        window->newProjectCommand();
        QCOMPARE((**ui).questions.size(), std::size_t(1));
        QVERIFY((**ui).questions[0].find(nextFile.toStdString()) != std::string::npos);
        QVERIFY((**ui).questions[0].find(companion) != std::string::npos);
        QCOMPARE(dataModule().rooms().size(), std::size_t(2));
        QVERIFY(QFile::exists(QString::fromStdString(companion)));

        (**ui).answer = true;
        window->newProjectCommand();
        QVERIFY(dataModule().rooms().empty());
        QVERIFY(!QFile::exists(QString::fromStdString(companion)));
    }

    // Root may write any file: without a write permission bit the program
    // treats it as read-only all the same.
    void aReadOnlyProjectIsOpenedThroughACopyWhereTheUserChooses() {
        openProjectWithRooms();
        const QString original = nextFile;
        QFile::setPermissions(original, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        const QByteArray before = [&] {
            QFile file(original);
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        dataModule().disconnect();
        currentFile().clearProjectFile();

        (**ui).answer = false;
        QVERIFY(!window->openProjectFile(original));
        QVERIFY(!dataModule().isConnected());

        (**ui).answer = true;
        nextFile = QString::fromStdString(scratch->file("copy.CQVZ"));
        QVERIFY(window->openProjectFile(original));
        QCOMPARE(QString::fromStdString(currentFile().projectPath), nextFile);
        QVERIFY(QFileInfo(nextFile).isWritable());
        QCOMPARE(dataModule().rooms().size(), std::size_t(2));
        QFile file(original);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QFile::setPermissions(original, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void anOpenThatFailsHalfWayLeavesTheStartPage() {
        openProjectWithRooms();
        const std::string damaged = scratch->file("damaged.CQVZ");
        {
            Database file(damaged, Database::OpenMode::Create);
            file.exec("CREATE TABLE TXprogetto (ID INTEGER); CREATE TABLE TXAmbienti (Amb INTEGER);");
        }
        (**ui).messages.clear();
        QVERIFY(!window->openProjectFile(QString::fromStdString(damaged)));
        QCOMPARE((**ui).messages.size(), std::size_t(1));
        QVERIFY(!dataModule().isConnected());
        QCOMPARE(page(), int(Tabellare_inizio));
        QVERIFY(window->treeList().rows().empty());
        QVERIFY(window->findChild<QWidget*>("Panel12")->isVisible());
    }

    void editionRows() {
        struct Case {
            const char* edition;
            bool director, revision, revisionDate, madeBy2;
        };
        for (const Case& c : {Case{"CQVZ", false, true, true, true}, Case{"KORVEL", true, true, false, false},
                              Case{"MIRADOR_ESP", true, false, false, true}}) {
            window->pages().applyEdition(c.edition);
            PropertyInspector* header = window->pages().dxDBInspector6;
            QCOMPARE(header->isRowHidden("Direttoredellopera"), !c.director);
            QCOMPARE(header->isRowHidden("Revisione"), !c.revision);
            QCOMPARE(header->isRowHidden("DataRevisione"), !c.revisionDate);
            QCOMPARE(header->isRowHidden("Realizzato2"), !c.madeBy2);
        }
    }

    void numbersShowNoNegativeZero() {
        QCOMPARE(displayNumber(-0.3, 0), "0");
        QCOMPARE(displayNumber(-0.04, 1), "0.0");
        QCOMPARE(displayNumber(-0.6, 0), "-1");
        QCOMPARE(displayNumber(20, 1), "20.0");
    }

    void fileDialogFilter() {
        const ProjectFileFilter filter = projectFileFilter("CQVZ", "Progetti");
        QCOMPARE(filter.defaultSuffix, "CQVZ");
        for (const char* pattern : {"*.CQV*", "*.cqv*", "*.cQv*"})
            QVERIFY2(filter.filter.contains(pattern), pattern);
        QVERIFY(filter.filter.startsWith("Progetti ("));
        QCOMPARE(projectFileFilter("OSTRAVIN", "P").defaultSuffix, "KVW");
    }

    // The demo project: every page with its results, saved as pictures for a look.
    QString openDemo() {
        const QString path = QString::fromStdString(scratch->file("demo.CQVZ"));
        QFile::remove(path);
        if (!QFile::copy(QString::fromStdString(test::suiteDir() + "/projects/demo.CQVZ"), path))
            return {};
        return window->openProjectFile(path) ? path : QString();
    }

    void demoProjectOnEveryPage() {
        QVERIFY(!openDemo().isEmpty());
        QVERIFY(window->treeList().find(4)); // the demo has circuits: results folder
        const auto circuits = dataModule().circuits();
        QVERIFY(!circuits.empty());
        const Circuit& circuit = circuits.front();
        const std::pair<NodeKind, QString> nodes[] = {
            {NodeKind::Root, {}}, {NodeKind::GeneralData, {}}, {NodeKind::RoomsFolder, {}},
            {NodeKind::Room, QString::number(circuit.Codamb)}, {NodeKind::ManifoldsFolder, {}},
            {NodeKind::Manifold, QString::fromStdString(circuit.Codicecollettore)},
            {NodeKind::Circuit, QString::number(circuit.id_circuito)},
            {NodeKind::ResultRoom, QString::number(circuit.Codamb)}};
        for (const auto& [kind, key] : nodes) {
            QVERIFY(window->selectNode(kind, key));
            QCOMPARE(page(), pageOfKind(kind));
            const QString name = window->pages().Notebook1->currentWidget()->objectName();
            QVERIFY(window->grab().save(QStringLiteral(LUMIVARA_BUILD_DIR "/page_%1_%2.png").arg(page()).arg(name)));
        }
        // The manifold page lists its circuits with their results.
        window->selectNode(NodeKind::Manifold, QString::fromStdString(circuit.Codicecollettore));
        QVERIFY(window->pages().ListView1->rowCount() > 0);
        QVERIFY(!window->pages().ListView1->cellText(0, "length").isEmpty());
        QVERIFY(!window->pages().manifoldTotals["V_Potenza_Tot"]->text().isEmpty());
    }

    void technicalReportOpensItsDocument() {
        QVERIFY(!openDemo().isEmpty());
        QAction* report = window->findChild<QAction*>("Relazionetecnica1");
        QVERIFY(report->isEnabled());
        report->trigger();
        QCOMPARE((**ui).documents, std::vector<std::string>{technicalReportPath()});
        QVERIFY(QFileInfo(QString::fromStdString(technicalReportPath())).size() > 0);
    }

    void circuitsRemovedAsTooShortAreListedOnce() {
        QVERIFY(!openDemo().isEmpty());
        for (int i = 0; i < 2; ++i) {
            Circuit tiny{.Codamb = 3, .Codicecollettore = "PT", .id_circuito = 100 + i, .cod_modifiche = "01100",
                         .FXResPasso = 100, .FXSupRicR = 0.2};
            dataModule().writeCircuit(tiny);
        }
        dataModule().setRecalculationPending();
        window->selectNode(NodeKind::RoomsFolder);
        QCOMPARE(dialogsShown, std::vector<QString>{"TF_brevi"});
        QCOMPARE(dataModule().circuitsOfRoom(3).size(), std::size_t(1));
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
