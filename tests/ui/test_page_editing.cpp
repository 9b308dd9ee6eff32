// Editing on the main window's pages as a designer does it, through the real
// widgets: typed values replace the old ones, values outside their range are
// refused in the user's language, coverings are chosen from a list, dates can
// stay empty; and the windows the commands open (conversion, help, progress).

#include "TestSupport.h"

#include "app/Messages.h"
#include "app/Process.h"
#include "calc/CoveringPresets.h"
#include "calc/RecalculationPass.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "reports/TechnicalReportCommand.h"
#include "ui/HelpViewer.h"
#include "ui/ProgressWindow.h"
#include "ui/ProjectFileDialogs.h"
#include "ui/ResultValues.h"
#include "ui/QtUserInterface.h"
#include "ui/TFMainNew.h"
#include "ui/TconfLingua.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>

using namespace lumivara;
using namespace lumivara::ui;

namespace {

// Looks the message up again on each call, so the text matches whatever language `process()` holds
// at that moment; the German check after the refusal cases relies on this.
QString text(MessageId id) { return QString::fromStdString(msg(id)); }

} // namespace

// Each test slot gets a fresh main window with a fresh copy of the demo project, built in init()
// and torn down in cleanup(), so edits made by one test never reach the next.
class PageEditingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;
    // Collects what the program shows the user, such as messages and offered documents; reached
    // through shown().
    std::unique_ptr<test::RecordedInterface> ui;
    // Object names of the windows passed to the window presenter, in the order they were shown;
    // emptied in cleanup().
    std::vector<QString> windowsShown;
    std::unique_ptr<TFMainNew> window;

    // The first dereference goes through the unique_ptr and the second through the
    // RecordedInterface. Messages pile up there until a test clears them.
    test::RecordingUserInterface& shown() { return **ui; }

    // Any earlier copy is removed first because QFile::copy does not overwrite, so every test
    // starts from the suite's untouched demo. The && stops before opening if the copy failed.
    bool openDemo() {
        const QString path = QString::fromStdString(scratch->file("demo.CQVZ"));
        QFile::remove(path);
        return QFile::copy(QString::fromStdString(test::suiteDir() + "/projects/demo.CQVZ"), path) &&
               window->openProjectFile(path);
    }

    // Inspector editors are named after their record fields, so the field name finds the line
    // edit; a misspelled field gives null.
    QLineEdit* editor(PropertyInspector* inspector, const char* field) {
        return inspector->findChild<QLineEdit*>(QString::fromLatin1(field));
    }

    // Clicks into the editor as a user does (the click gives the focus), types and confirms.
    static void clickAndType(QLineEdit* edit, const QString& value) {
        // The click lands 2 pixels from the left edge at mid height, inside the text area.
        // processEvents lets the focus change arrive before the keys are sent.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
        QCoreApplication::processEvents();
        QTest::keyClicks(edit, value);
        // Return confirms the value, which starts the range check and the post of the record.
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    // Runs once for the whole class, so every slot shares one scratch folder for its project
    // copies.
    void initTestCase() {
        scratch = test::startUpForWindows();
    }

    // Language 1 gives the English texts that the English expectations below compare against.
    // Tests that switch language rely on this reset.
    void init() {
        process().language = 1;
        ui = std::make_unique<test::RecordedInterface>();
        window = std::make_unique<TFMainNew>();
        // Modal dialogs are swallowed so that no test blocks waiting for a click.
        window->setDialogPresenter([](QDialog&) {});
        window->setWindowPresenter([this](QWidget& shownWindow) {
            windowsShown.push_back(shownWindow.objectName());
            shownWindow.show();
        });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(openDemo());
        // Opening the project can itself produce messages; clearing them here leaves each test
        // only its own.
        shown().messages.clear();
    }

    // The window is destroyed while the data module is still connected. The recorder is reset
    // last, so it outlives everything that could still report to it.
    void cleanup() {
        window.reset();
        dataModule().disconnect();
        currentFile().clearProjectFile();
        ui.reset();
        windowsShown.clear();
    }

    // The stored screed thickness is shown with no decimals. Getting exactly 55 after typing
    // proves the click selected the old text rather than adding to it.
    void typingReplacesTheValue() {
        window->selectNode(NodeKind::Room, "1");
        QLineEdit* screed = editor(window->pages().dxDBInspector4, "Spes_massetto");
        QCOMPARE(screed->text(), QString::number(dataModule().room(1)->Spes_massetto, 'f', 0));
        clickAndType(screed, "55");
        QCOMPARE(dataModule().room(1)->Spes_massetto, 55.0);
        QCOMPARE(screed->text(), "55");

        window->selectNode(NodeKind::GeneralData);
        QLineEdit* below = editor(window->pages().dxDBInspector7, "Tsot");
        // Read before Tsot is posted, so the comparison below catches a post that overwrites the
        // calculated supply temperature.
        const double supply = dataModule().generalData()->Temp_progetto;
        QVERIFY(supply > 0); // chosen by the pass when the project opened
        clickAndType(below, "15");
        QCOMPARE(dataModule().generalData()->Tsot, 15.0);
        // Posting the general data keeps what the calculation wrote into them.
        QCOMPARE(dataModule().generalData()->Temp_progetto, supply);
        // Both values were in range, so nothing may have been said.
        QVERIFY(shown().messages.empty());
    }

    // Each refused value leaves the record and the editor as stored, with the
    // message in the language chosen.
    void valuesOutsideTheirRangeAreRefusedInTheUsersLanguage() {
        // Language 4 gives the German texts; formShow() applies them to the pages already built.
        process().language = 4;
        window->formShow();
        struct Case {
            NodeKind kind;
            QString key;
            PropertyInspector* inspector;
            const char* field;
            const char* typed;
        };
        // One value per field that its range refuses: a negative area, temperatures of 1510 and a
        // zero pressure.
        const Case cases[] = {
            {NodeKind::Room, "1", window->pages().dxDBInspector4, "SupMarg", "-3"},
            {NodeKind::Room, "1", window->pages().dxDBInspector4, "TSot", "1510"},
            {NodeKind::GeneralData, {}, window->pages().dxDBInspector7, "Tsot", "1510"},
            {NodeKind::GeneralData, {}, window->pages().dxDBInspector7, "MaxPa", "0"},
        };
        for (const Case& c : cases) {
            window->selectNode(c.kind, c.key);
            QLineEdit* edit = editor(c.inspector, c.field);
            const QString before = edit->text();
            shown().messages.clear();
            clickAndType(edit, QString::fromLatin1(c.typed));
            // Exactly one message per refused value: the generic out-of-range text together with
            // the field's own caption.
            QCOMPARE(shown().messages.size(), std::size_t(1));
            const QString message = QString::fromStdString(shown().messages.front());
            QVERIFY2(message.contains(text(83000_msg)), qPrintable(message));
            QVERIFY(message.contains(c.inspector->captionText(c.field)));
            QCOMPARE(edit->text(), before);
        }
        QCOMPARE(text(83000_msg), QStringLiteral("Wert außerhalb des zulässigen Bereichs"));
        // A value put back stays selected while its editor keeps the focus:
        // typing again replaces it.
        QLineEdit* pressure = editor(window->pages().dxDBInspector7, "MaxPa");
        // No click here: MaxPa was the last case, so it still has the focus with its restored text
        // selected, and "2400" replaces that text.
        QTest::keyClicks(pressure, "2400");
        QTest::keyClick(pressure, Qt::Key_Return);
        QCOMPARE(dataModule().generalData()->MaxPa, 2400.0);
        // A click into the editor that kept the focus starts a new value too.
        clickAndType(pressure, "2300");
        QCOMPARE(dataModule().generalData()->MaxPa, 2300.0);
        // None of the refused values reached the records.
        QVERIFY(dataModule().room(1)->SupMarg >= 0);
        QVERIFY(dataModule().room(1)->TSot < 100);
        QVERIFY(dataModule().generalData()->Tsot < 100);

        // A perimeter area beyond the panel area is the room check's: the
        // edit stays, marked, and nothing is stored.
        window->selectNode(NodeKind::Room, "1");
        // 900 is in the range of the field itself. It fails only the room's check, so the field is
        // marked rather than put back, yet the record stays as it was.
        const double stored = dataModule().room(1)->SupMarg;
        clickAndType(editor(window->pages().dxDBInspector4, "SupMarg"), "900");
        QVERIFY(window->pages().dxDBInspector4->isMarkedRefused("SupMarg"));
        QCOMPARE(dataModule().room(1)->SupMarg, stored);
    }

    // The room checks keep their own Italian texts; an English user reads
    // them in English, in the message box and on the marked row.
    void aRefusedRoomSaysWhyInEnglish() {
        // A room temperature of 35 passes the field's range but fails the room check, which
        // reports it in English with language 1.
        window->selectNode(NodeKind::Room, "1");
        const double stored = dataModule().room(1)->Temper_ambiente;
        QLineEdit* temperature = editor(window->pages().dxDBInspector4, "Temper_ambiente");
        clickAndType(temperature, "35");
        const std::vector<std::string> expected{"Room temperature above 33 °C"};
        // Exactly this one message: the check's reason and nothing more.
        QCOMPARE(shown().messages, expected);
        QVERIFY(window->pages().dxDBInspector4->isMarkedRefused("Temper_ambiente"));
        // The marked row carries the same reason as its tooltip.
        QCOMPARE(temperature->toolTip(), QStringLiteral("Room temperature above 33 °C"));
        QCOMPARE(dataModule().room(1)->Temper_ambiente, stored);
    }

    void choosingACoveringChangesTheRoomsResistanceAndResults() {
        const Circuit circuit = dataModule().circuitsOfRoom(1).front();
        // Recomputed on each call from the current calculation results of the room's first
        // circuit.
        auto results = [&] { return circuitResultValues(dataModule().calculation().results(), circuit.id_circuito); };
        const QVariantMap before = results();
        window->selectNode(NodeKind::Room, "1");
        auto* covering = window->pages().dxDBInspector4->findChild<QComboBox*>("Rivestimento");
        // Starts from code 5, so choosing code 1 is a real change.
        QVERIFY(covering->count() >= 8);
        QCOMPARE(covering->currentData().toLongLong(), 5); // parquet 10 mm
        const int tiles = covering->findData(QVariant::fromValue<qlonglong>(1));
        // setCurrentIndex does not emit activated, which Qt sends only for user choices. It is
        // emitted by hand so the handler runs as it would for a user.
        covering->setCurrentIndex(tiles);
        emit covering->activated(tiles);
        const Room room = *dataModule().room(1);
        QCOMPARE(room.Codriv, 1);
        QCOMPARE(room.rlambda, 0.01); // ceramic tiles of the data database
        // The room keeps the data database's text; the list shows it in English.
        QCOMPARE(QString::fromStdString(room.Pavimento), QStringLiteral("Piastrelle ceramiche"));
        QCOMPARE(covering->itemText(tiles), QStringLiteral("Ceramic tiles"));
        // Tiles conduct better: the same output needs cooler water, so the
        // circuit's water and flow figures move.
        window->selectNode(NodeKind::RoomsFolder);
        QVERIFY(results() != before);

        // The circuits page's covering text can be typed; the covering's rule
        // writes its own description again on the post.
        window->selectNode(NodeKind::Circuit, QString::number(circuit.id_circuito));
        // The covering text on the circuit page is editable. After "Gres" is posted, both the
        // record and the editor hold the covering's own description again.
        QLineEdit* floor = editor(window->pages().dxDBInspector2, "Pavimento");
        QVERIFY(!floor->isReadOnly());
        clickAndType(floor, "Gres");
        QCOMPARE(dataModule().room(1)->Pavimento, room.Pavimento);
        QCOMPARE(floor->text(), QString::fromStdString(room.Pavimento));
    }

    // An empty date must stay empty on display rather than fill in a default.
    void datesStayEmptyUntilChosenAndCanBeCleared() {
        window->selectNode(NodeKind::GeneralData);
        PropertyInspector* header = window->pages().dxDBInspector6;
        QLineEdit* revision = editor(header, "DataRevisione");
        QVERIFY(dataModule().header()->DataRevisione.empty());
        QCOMPARE(revision->text(), QString()); // not today's date

        // The date is typed in day/month/year form and stored in ISO form.
        clickAndType(revision, QDate::currentDate().toString("dd/MM/yyyy"));
        QCOMPARE(QString::fromStdString(dataModule().header()->DataRevisione), QDate::currentDate().toString(Qt::ISODate));
        // clear() does not emit textEdited because the change comes from code. The signal is
        // emitted by hand, as the clear button would send it.
        revision->clear();
        emit revision->textEdited(QString()); // the line's clear button
        QVERIFY(dataModule().header()->DataRevisione.empty());

        // The day does not exist in that month. The message names the typed text after the
        // invalid-date text, and the editor goes back to empty because the stored date is still
        // empty.
        clickAndType(revision, "31/02/2026");
        QCOMPARE(QString::fromStdString(shown().messages.back()), text(83001_msg) + ": 31/02/2026");
        QCOMPARE(revision->text(), QString());
    }

    void roomsGridEditsTemperatureAndBathroom() {
        window->selectNode(NodeKind::RoomsFolder);
        RecordGrid* grid = window->pages().dxDBTreeList2;
        // The first column's header comes from message 2060, so it follows the language.
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), text(2060_msg));
        // The grid is searched by record key, not by position; row stays -1 if room 2 is missing.
        int row = -1;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->keyOfRow(r).toLongLong() == 2)
                row = r;
        QVERIFY(row >= 0);
        const int wc = grid->columnOf("Wc");
        // The bathroom column shows only a check box, with no text.
        QCOMPARE(grid->item(row, wc)->text(), QString());
        QCOMPARE(grid->item(row, wc)->checkState(), Qt::Unchecked);
        grid->item(row, wc)->setCheckState(Qt::Checked);
        // Lets the posting of the check-state change finish before the record is read.
        QCoreApplication::processEvents();
        QVERIFY(dataModule().room(2)->Wc);

        const int temperature = grid->columnOf("Temper_ambiente");
        // The row is found again by key, so the test does not rely on row order staying the same
        // after the bathroom post.
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->keyOfRow(r).toLongLong() == 2)
                row = r;
        grid->setCurrentCell(row, temperature);
        // editItem opens the cell's delegate editor, a spin box named after its field.
        grid->editItem(grid->item(row, temperature));
        auto* spin = grid->findChild<QDoubleSpinBox*>("Temper_ambienteSpin");
        QVERIFY(spin);
        spin->setValue(22.5);
        // The delegate writes the spin box value into the record when commitData arrives.
        emit grid->itemDelegate()->commitData(spin); // as leaving the cell does
        QCOMPARE(dataModule().room(2)->Temper_ambiente, 22.5);
        // 22.5 is shown with its decimal.
        QCOMPARE(grid->cellText(row, "Temper_ambiente"), "22.5");
    }

    void manifoldsComeInCodeOrderAndTheirOutletsAreStored() {
        Manifold first = dataModule().newManifold();
        first.Codice = "A0";
        // Posted after P1 and PT already exist, yet the tree and grid sort manifolds by code, so
        // A0 comes first.
        dataModule().postManifold(first); // stored last, listed first
        window->rebuildTree();
        std::vector<QString> treeOrder;
        for (const TreeNode& node : window->treeList().rows())
            if (node.idImage == NodeKind::Manifold)
                treeOrder.push_back(node.Descrizione);
        QCOMPARE(treeOrder, (std::vector<QString>{"A0", "P1", "PT"}));
        window->selectNode(NodeKind::ManifoldsFolder);
        QCOMPARE(window->pages().dxDBTreeList3->cellText(0, "Codice"), "A0");

        // With applyEdition("NIVOLA") the double-outlet row must be visible before it is edited.
        window->pages().applyEdition("NIVOLA");
        window->selectNode(NodeKind::Manifold, "PT");
        PropertyInspector* manifold = window->pages().dxDBInspector5;
        QVERIFY(!manifold->isRowHidden("NattacchiDoppi"));
        clickAndType(editor(manifold, "NattacchiDoppi"), "1");
        clickAndType(editor(manifold, "NattacchiBassaTemperatura"), "2");
        // 99 outlets is refused, leaving the 2 typed just before.
        clickAndType(editor(manifold, "NattacchiBassaTemperatura"), "99");
        for (const Manifold& stored : dataModule().manifolds())
            if (stored.Codice == "PT") {
                QCOMPARE(stored.NattacchiDoppi, 1);
                QCOMPARE(stored.NattacchiBassaTemperatura, 2);
            }
        // Only the 99 was refused; 1 and 2 produced no message.
        QCOMPARE(shown().messages.size(), std::size_t(1)); // 99 outlets refused
    }

    // The report command opens just the conversion window, offers the written report as the one
    // document, and leaves a non-empty file.
    void technicalReportConvertsInItsWindow() {
        window->findChild<QAction*>("Relazionetecnica1")->trigger();
        QCOMPARE(windowsShown, std::vector<QString>{"ConversionWindow"});
        QCOMPARE(shown().documents, std::vector<std::string>{technicalReportPath()});
        QVERIFY(QFileInfo(QString::fromStdString(technicalReportPath())).size() > 0);
    }

    // Opening again chooses the supply temperature it stored the first time:
    // nothing changed, nothing to say.
    void reopeningDoesNotAnnounceAnUnchangedSupplyTemperature() {
        // Reopens the very file currently open, so nothing in the project has changed.
        const QString path = QString::fromStdString(currentFile().projectPath);
        QVERIFY(window->openProjectFile(path));
        for (const std::string& message : shown().messages)
            QVERIFY2(message.find(msg(3994_msg)) == std::string::npos, message.c_str());
    }

    void languageClickResetsTheCoveringResistance() {
        Room room = *dataModule().room(1);
        // Carpet raises the project's design covering resistance to 0.15 m² K/W.
        room.Codriv = 8; // thick carpet, 0.15 m² K/W, raises the design resistance
        QVERIFY(dataModule().postRoom(room));
        QCOMPARE(designCoveringResistance(), 0.15);
        // The dialog calls back formShow() once a language is chosen, so the pages get rebuilt.
        TconfLingua dialog([this] { window->formShow(); }, window.get());
        dialog.chooseLanguage(0);
        // Choosing a language puts the design resistance back to 0.1, even though the room still
        // has carpet.
        QCOMPARE(designCoveringResistance(), 0.1);
        // Captions without a message of their own follow the language too.
        window->selectNode(NodeKind::ResultsFolder);
        QCOMPARE(window->pages().dxDBTreeList5->horizontalHeaderItem(1)->text(), text(387_msg));
        QCOMPARE(window->pages().dxDBInspector3->captionText("V_warner"), text(4395_msg));
        QCOMPARE(window->pages().dxDBInspector4->captionText("Ventilazione"), text(1365_msg) + " [m³/h]:");
    }

    // The viewer loads a page from the suite's help folder. Its title ends with the page's own
    // title, and a missing page makes showPage return false and report message 83008 followed by
    // the path.
    void helpOpensInTheProgramsOwnViewer() {
        HelpViewer viewer;
        const QString page = QString::fromStdString(test::suiteDir()) + "/Helpenglish/Guida_Lumivara/PR000900.htm";
        QVERIFY(viewer.showPage(page));
        QVERIFY(viewer.isVisible());
        QVERIFY(viewer.browser()->toPlainText().contains("Rooms"));
        QVERIFY(viewer.windowTitle().endsWith(viewer.browser()->documentTitle()));
        QVERIFY(!viewer.showPage(page + ".missing"));
        QCOMPARE(QString::fromStdString(shown().messages.back()), text(83008_msg) + " " + page + ".missing");
    }

    // Progress values above 100 are held at 100, e.g. 130 shows as 100. An empty text with 100
    // closes the window, so current() returns null again.
    void progressWindowAdvancesAndCloses() {
        QtUserInterface front;
        front.progress(msg(83004_msg), 30);
        ProgressWindow* progress = ProgressWindow::current();
        QVERIFY(progress && progress->isVisible());
        QCOMPARE(progress->bar()->value(), 30);
        front.progress(msg(83004_msg), 130);
        QCOMPARE(progress->bar()->value(), 100);
        front.progress("", 100);
        QVERIFY(!ProgressWindow::current());
    }

    void theProjectsFolderOffersTheDemo() {
        const std::string suite = process().suiteRoot;
        // Points the suite at the scratch folder, which holds only a projects folder with the
        // demo.
        process().suiteRoot = scratch->path().string(); // a suite of its own
        QDir().mkpath(QString::fromStdString(scratch->file("projects")));
        QFile::copy(QString::fromStdString(test::suiteDir() + "/projects/demo.CQVZ"),
                    QString::fromStdString(scratch->file("projects/demo.CQVZ")));
        process().language = 4;
        const QString folder = projectsFolder();
        // The old root is restored before any check, so a failing QVERIFY, which returns at once,
        // cannot leave the suite root changed.
        process().suiteRoot = suite;
        // In German the projects folder is named Projekte, and it must contain the demo copied
        // into the scratch projects folder.
        QVERIFY(folder.endsWith("/Projekte"));
        QVERIFY(QFileInfo::exists(folder + "/demo.CQVZ"));
    }

    // Every page in English and German, saved for a designer's look.
    void everyPageInEnglishAndGerman() {
        // Room, manifold and circuit are all taken from the first circuit, so every page shows
        // connected records.
        const Circuit circuit = dataModule().circuits().front();
        const std::pair<NodeKind, QString> nodes[] = {
            {NodeKind::GeneralData, {}}, {NodeKind::RoomsFolder, {}},
            {NodeKind::Room, QString::number(circuit.Codamb)}, {NodeKind::ManifoldsFolder, {}},
            {NodeKind::Manifold, QString::fromStdString(circuit.Codicecollettore)},
            {NodeKind::Circuit, QString::number(circuit.id_circuito)},
            {NodeKind::ResultRoom, QString::number(circuit.Codamb)}};
        for (const auto& [language, code] : {std::pair{1, "en"}, std::pair{4, "de"}}) {
            process().language = language;
            window->formShow();
            for (const auto& [kind, key] : nodes) {
                QVERIFY(window->selectNode(kind, key));
                const QString name = window->pages().Notebook1->currentWidget()->objectName();
                // One screenshot per language and page, named by language code and the page's
                // object name.
                QVERIFY(window->grab().save(QStringLiteral(LUMIVARA_BUILD_DIR "/pages_%1_%2.png").arg(code, name)));
            }
            // The values keep their decimals in the other language.
            RecordGrid* results = window->pages().dxDBTreeList5;
            // Result temperatures keep a point as decimal separator in German too.
            for (int r = 0; r < results->rowCount(); ++r)
                QVERIFY(results->cellText(r, "V_ResTemp").contains(QLatin1Char('.')));
            // The first entry of the design step list comes from message 66686 in the current
            // language.
            QCOMPARE(window->pages().dxDBInspector7->findChild<QComboBox*>("PassoProgettoRes")->itemText(0), text(66686_msg));
        }
    }
};

// QTEST_MAIN creates the application and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(PageEditingTest)
#include "test_page_editing.moc"
