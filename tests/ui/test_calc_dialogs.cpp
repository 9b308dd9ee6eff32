// The calculation dialogs through their real widgets on a copy of the demo
// project: the supply-temperature window, the yields window with its chart,
// and the main window's ways to them. LUMIVARA_SHOTS=folder saves a picture
// of each window there for a look.
#include "DemoCopy.h"
#include "Screenshots.h"
#include "TestSupport.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "calc/CalculationSheet.h"
#include "calc/ProjectCalculation.h"
#include "calc/RecalculationPass.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "ui/PropertyInspector.h"
#include "ui/TFMainNew.h"
#include "ui/TF_circmod.h"
#include "ui/TFamb_modifica.h"
#include "ui/TFTipoColle.h"
#include "ui/TF_rese.h"
#include "ui/TFtemp.h"

#include <QChart>
#include <QFileInfo>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <filesystem>

using namespace lumivara;
using namespace lumivara::ui;

namespace {

// Searches the current manifold list by Codice each time and returns a copy, so a test must call
// it again after a dialog writes to see new values; an unknown code gives nullopt.
std::optional<Manifold> manifold(const std::string& code) {
    for (const Manifold& m : dataModule().manifolds())
        if (m.Codice == code)
            return m;
    return std::nullopt;
}

// Finds the button by its object name, the same names the dialogs give their buttons; Qt returns
// null when no child has that name.
QPushButton* button(QWidget& window, const char* name) { return window.findChild<QPushButton*>(name); }

// Marks the data module as needing recalculation before asking for a pass, so every call here
// starts from a pending state whatever the tests changed before.
void recalculate() {
    dataModule().setRecalculationPending();
    projectCalculation().recalculate({true, true, true, false});
}

} // namespace

// Qt Test runs init before and cleanup after every private slot, so each test gets its own fresh
// copy of the demo project and a new RecordedInterface, while initTestCase runs once for the whole
// class.
class CalcDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;
    // Records what the application shows; tests read (**ui).messages to check which message was
    // raised last or that one never appeared.
    std::unique_ptr<test::RecordedInterface> ui;

    // QVERIFY returns from this helper on failure, so a project that fails to open skips the
    // recalculation; the pass leaves the calculation state with solutions the dialogs below read.
    void openDemo() {
        QVERIFY(openProject(test::copyDemo(*scratch)));
        recalculate();
    }

private slots:
    // The scratch folder lives for the whole run and holds each demo copy and output file; the
    // language setting fixes the text of the messages and catalog strings compared below.
    void initTestCase() {
        scratch = test::startUpForWindows();
        process().language = 1;
    }

    void init() {
        ui = std::make_unique<test::RecordedInterface>();
        openDemo();
    }

    // Releases the data module and the project file so the next init opens a clean copy, then
    // drops the recorded interface.
    void cleanup() {
        dataModule().disconnect();
        currentFile().clearProjectFile();
        ui.reset();
    }

    // OK writes the edited temperature only to the manifold the window was opened for, plus the
    // design temperature and combo choice in the general data; Tutti writes it to every manifold.
    void supplyWindowAppliesToOneManifoldThenToAll() {
        ProjectCalculation& calc = projectCalculationState();
        TFtemp window(dataModule(), calc, "PT");
        test::saveShotWhenAsked(window, "TFtemp");
        // It fits a 1366 × 768 screen less a 40-pixel panel, title bar included.
        QVERIFY(window.width() <= 1366 && window.height() <= 768 - 40 - 30);
        // The layout's minimum size must fit as well, so the window can be shrunk to the screen
        // and not only its current size.
        QVERIFY(window.minimumSizeHint().width() <= 1366 && window.minimumSizeHint().height() <= 768 - 40 - 30);
        QVERIFY(window.solutionGrid()->rowCount() > 0);
        // Column 2 of the solution grid holds each solution's supply temperature, row 0 being the
        // first solution.
        QCOMPARE(window.solutionGrid()->item(0, 2)->text().toDouble(), calc.solutions.front().supplyTemperature);

        // Double-clicking the last solution takes its temperature.
        const int last = window.solutionGrid()->rowCount() - 1;
        // Emitting the signal runs the same handler a real double-click would, without needing the
        // cell's screen position.
        emit window.solutionGrid()->cellDoubleClicked(last, 2);
        QCOMPARE(window.EditVdes()->text(), window.solutionGrid()->item(last, 2)->text());

        // Index 3 of this combo is stored as Rlambda_preventivo 3, checked after OK.
        window.ComboBox_RLPrev()->setCurrentIndex(3);
        window.EditVdes()->setText("42,0"); // a comma is read as the decimal separator
        // Taken before OK to prove that P1, a different manifold, keeps its temperature.
        const double before = manifold("P1")->Th2o;
        QTest::mouseClick(button(window, "Button_OK"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(manifold("PT")->Th2o, 42.0);
        QCOMPARE(manifold("P1")->Th2o, before);
        QCOMPARE(dataModule().generalData()->Temp_progetto, 42.0);
        QCOMPARE(dataModule().generalData()->Rlambda_preventivo, std::int64_t{3});
        QVERIFY(dataModule().recalculationPending());

        // A new window on the same data reads the stored choice back into the combo, so index 3
        // shows again.
        TFtemp all(dataModule(), calc, "PT");
        QCOMPARE(all.ComboBox_RLPrev()->currentIndex(), 3);
        all.EditVdes()->setText("41");
        QTest::mouseClick(button(all, "Button_Tutti"), Qt::LeftButton);
        QCOMPARE(manifold("PT")->Th2o, 41.0);
        QCOMPARE(manifold("P1")->Th2o, 41.0);
    }

    // A zero temperature makes OK reject the dialog, and neither the design temperature nor the
    // manifold's water temperature is touched.
    void zeroTemperatureCancelsAndWritesNothing() {
        const double design = dataModule().generalData()->Temp_progetto, water = manifold("PT")->Th2o;
        TFtemp window(dataModule(), projectCalculationState(), "PT");
        window.EditVdes()->setText("0");
        QTest::mouseClick(button(window, "Button_OK"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(dataModule().generalData()->Temp_progetto, design);
        QCOMPARE(manifold("PT")->Th2o, water);
    }

    // Aggiorna recalculates the room grid for the typed temperature as a preview; rejecting the
    // window afterwards leaves the project supply temperature at its opening value.
    void aggiornaRecomputesTheRoomGrid() {
        const double opening = projectCalculationState().projectSupplyTemperature;
        TFtemp window(dataModule(), projectCalculationState(), "PT");
        QTableWidget* rooms = window.roomGrid();
        QCOMPARE(rooms->columnCount(), 15);
        QVERIFY(rooms->rowCount() >= 10);
        // Collects column 11 of every room row, the output the preview must change.
        auto outputs = [&] {
            QStringList column;
            for (int r = 0; r < rooms->rowCount(); ++r)
                column << rooms->item(r, 11)->text();
            return column;
        };
        const QStringList warm = outputs();
        window.EditVdes()->setText("33");
        QTest::mouseClick(button(window, "Button_Aggiorna"), Qt::LeftButton);
        QVERIFY(warm != outputs());
        // Aggiorna also rewrites the edit with one decimal, so "33" becomes "33.0".
        QCOMPARE(window.EditVdes()->text(), QStringLiteral("33.0"));
        QVERIFY(dataModule().recalculationPending()); // the working results hold the preview
        window.reject();
        QCOMPARE(projectCalculationState().projectSupplyTemperature, opening);
    }

    // In TakeFirstSolution mode aggiorna replaces whatever was typed, here 35, with the first
    // solution's supply temperature.
    void takingTheFirstSolutionCopiesItIntoTheEdit() {
        ProjectCalculation& calc = projectCalculationState();
        TFtemp window(dataModule(), calc, "PT", TFtemp::Mode::TakeFirstSolution);
        window.EditVdes()->setText("35");
        window.aggiorna();
        QCOMPARE(window.EditVdes()->text().toDouble(), calc.solutions.front().supplyTemperature);
    }

    // Double-clicking column 3 of a room row flips that room's cambia_rivestimento, found by the
    // id in column 0, and column 14 shows "*" while it is set; a second double-click restores
    // both.
    void doubleClickTogglesTheCoveringChangeMark() {
        TFtemp window(dataModule(), projectCalculationState(), "PT");
        QTableWidget* rooms = window.roomGrid();
        const std::int64_t Amb = rooms->item(0, 0)->text().toLongLong();
        const bool was = dataModule().room(Amb)->cambia_rivestimento;
        emit rooms->cellDoubleClicked(0, 3);
        QCOMPARE(dataModule().room(Amb)->cambia_rivestimento, !was);
        QCOMPARE(rooms->item(0, 14)->text(), was ? QString() : QStringLiteral("*"));
        emit rooms->cellDoubleClicked(0, 3);
        QCOMPARE(dataModule().room(Amb)->cambia_rivestimento, was);
        QCOMPARE(rooms->item(0, 14)->text(), was ? QStringLiteral("*") : QString());
    }

    // The design room is sized with the spacings of the solution nearest the
    // chosen temperature: choosing another solution changes them.
    void aChosenTemperatureGivesTheDesignRoomItsSpacings() {
        ProjectCalculation& calc = projectCalculationState();
        // Copied because the recalculation below can rebuild calc.solutions; other points into
        // this copy and stays valid.
        const std::vector<SupplySolution> solutions = calc.solutions;
        QVERIFY(solutions.size() >= 2);
        const SupplySolution* other = nullptr;
        // other is the first solution whose occupied spacing differs from the first solution's, so
        // choosing it must change the design spacings.
        for (const SupplySolution& s : solutions)
            if (s.occupiedSpacing != solutions.front().occupiedSpacing && !other)
                other = &s;
        QVERIFY(other);
        // An empty manifold code, with applyToAllManifolds called directly, sets the temperature
        // on every manifold without going through a button.
        TFtemp window(dataModule(), calc, "");
        window.EditVdes()->setText(QString::number(other->supplyTemperature, 'f', 1));
        window.applyToAllManifolds();
        recalculate();
        const WorkRoom* design = calc.arrays.room(calc.design.room);
        QVERIFY(design);
        // Strict < keeps the earlier solution on a tie; with solutions at 35, 40 and 45 and 40.0
        // chosen, nearest is the 40 solution.
        const SupplySolution* nearest = &calc.solutions.front();
        for (const SupplySolution& s : calc.solutions)
            if (std::abs(s.supplyTemperature - other->supplyTemperature) <
                std::abs(nearest->supplyTemperature - other->supplyTemperature))
                nearest = &s;
        QCOMPARE(calculationSheet().environment.designOccupiedSpacing, nearest->occupiedSpacing);
        QCOMPARE(design->results().occupiedSpacing, nearest->occupiedSpacing);
    }

    // 41.4 °C chosen for all manifolds with another theoretical category,
    // without "Aggiorna": neither the pass that follows nor opening the
    // project again chooses automatically for the design of that category.
    void aChosenTemperatureSurvivesThePassAndReopening() {
        (**ui).messages.clear(); // the demo's first opening chose 39.5 °C
        // Tutti with combo index 3 and 41.4 fixes both the design temperature and the category for
        // every manifold.
        TFtemp window(dataModule(), projectCalculationState(), "PT");
        window.ComboBox_RLPrev()->setCurrentIndex(3);
        window.EditVdes()->setText("41.4");
        QTest::mouseClick(button(window, "Button_Tutti"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        const std::string path = currentFile().projectPath;
        // Pass 0 checks the recalculation right after the dialog; pass 1 reopens the saved project
        // from disk and checks again.
        for (int opening = 0; opening < 2; ++opening) {
            if (opening == 1)
                QVERIFY(openProject(path));
            recalculate();
            // rfind with position 0 tests for a prefix: no message shown since the clear may begin
            // with the text of message 3994.
            for (const std::string& shown : (**ui).messages)
                QVERIFY2(shown.rfind(msg(3994_msg), 0) != 0, shown.c_str());
            QCOMPARE(dataModule().generalData()->Temp_progetto, 41.4);
            QCOMPARE(dataModule().generalData()->Rlambda_preventivo, std::int64_t{3});
            QCOMPARE(manifold("PT")->Th2o, 41.4);
            QCOMPARE(manifold("P1")->Th2o, 41.4);
        }
    }

    // The window is given an output path and the file is read right after construction; its lines
    // are split on CRLF with empty ones dropped.
    void yieldsGridEqualsTheFileAndTheChartFollowsTheTable() {
        const std::string path = scratch->file("rese_out.txt");
        TF_rese window(*dataModule().generalData(), path);
        std::string text;
        QVERIFY(readFile(path, text));
        QStringList lines = QString::fromStdString(text).split("\r\n", Qt::SkipEmptyParts);
        // The first line is a header, so the file has one more line than the grid has rows.
        QCOMPARE(lines.size(), window.grid()->rowCount() + 1);
        for (int r = 0; r < window.grid()->rowCount(); ++r) {
            // Each row's first 11 semicolon-separated fields, trimmed, must equal the grid cells
            // of that row.
            const QStringList cells = lines[r + 1].split(';');
            for (int c = 0; c < 11; ++c)
                QCOMPARE(window.grid()->item(r, c)->text(), cells[c].trimmed());
        }

        QVERIFY(window.resistanceChoice()->count() >= 2);
        // Choosing an item must switch the shown chart to the covering resistance stored as that
        // item's data.
        window.resistanceChoice()->setCurrentIndex(2);
        const CharacteristicChart& chart = window.shownChart();
        QCOMPARE(chart.coveringResistance, window.resistanceChoice()->itemData(2).toDouble());
        QVERIFY(!chart.lines.empty());
        const QList<QAbstractSeries*> series = window.chartView()->chart()->series();
        QCOMPARE(series.size(), qsizetype(chart.lines.size() + 2)); // lines and the two limit curves
        // Series i draws chart line i; every point must lie on y = kH·x within 1e-9.
        for (std::size_t i = 0; i < chart.lines.size(); ++i) {
            const CharacteristicLine& line = chart.lines[i];
            const auto points = static_cast<QLineSeries*>(series[qsizetype(i)])->points();
            QVERIFY(points.size() >= 2);
            for (const QPointF& p : points)
                QVERIFY(std::abs(p.y() - line.kH * p.x()) < 1e-9);
            // The line ends at its farther limit, where the lower of q_G and Δθ_H,G stands.
            const QPointF end = points.back();
            // The limit point is built as (Δθ, q), matching the chart's x and y axes.
            const QPointF limit(line.perimeterLimit.deltaTheta, line.perimeterLimit.q);
            // The line's last x is the larger Δθ of its occupied and perimeter limits.
            QVERIFY(std::abs(end.x() - std::max(line.occupiedLimit.deltaTheta, limit.x())) < 1e-9);
        }
        test::saveShotWhenAsked(window, "TF_rese");
        // When the variable is set the chart alone is also saved as yields-chart.png in that
        // folder.
        if (!qgetenv("LUMIVARA_SHOTS").isEmpty())
            window.chartView()->grab().save(QString::fromUtf8(qgetenv("LUMIVARA_SHOTS")) + "/yields-chart.png");
    }

    // Opened with true the window shows the type row and its picture; without a name accept leaves
    // it rejected and raises message 1489.
    void manifoldWindowNeedsANameAndShowsTheType() {
        TFTipoColle window(true);
        window.inspector()->setValue("Tipo", "C100F");
        // Emitting valueEdited by hand runs the handler an editor change would, which loads the
        // warning and picture for the type.
        emit window.inspector()->valueEdited("Tipo", "C100F");
        test::saveShotWhenAsked(window, "TFTipoColle");
        // The type's warning as the catalog gives it in English.
        QCOMPARE(window.warning()->toPlainText(), QStringLiteral("Set the flow meters to the flows shown."));
        QVERIFY(!window.picture()->pixmap().isNull());
        window.accept();
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE((**ui).messages.back(), msg(1489_msg));
        // Surrounding spaces in the name are trimmed, so " P2 " gives "P2".
        window.inspector()->setValue("Nome", " P2 ");
        window.accept();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(window.name(), std::string("P2"));
        QCOMPARE(window.type(), std::string("C100F"));

        // Opened with false the type row and picture are hidden and the type comes back empty.
        TFTipoColle nameOnly(false);
        QVERIFY(nameOnly.inspector()->isRowHidden("Tipo"));
        QVERIFY(nameOnly.picture()->isHidden());
        QCOMPARE(nameOnly.type(), std::string());
        // A type without a picture of its own shows the empty one.
        QVERIFY(manifoldTypePicture("NOSUCH").endsWith("/vuota.jpg"));
        QVERIFY(QFileInfo::exists(manifoldTypePicture("NOSUCH")));
    }

    // Room 7 must not already have 250 as its spacing, so the final check proves the fixed value
    // came from this window.
    void roomWindowFixesSpacingsTheNextCalculationHonours() {
        const std::int64_t Amb = 7;
        QVERIFY(projectCalculationState().arrays.room(Amb)->results().occupiedSpacing != 250);
        TFamb_modifica window(*dataModule().room(Amb));
        test::saveShotWhenAsked(window, "TFamb_modifica");
        // The first item is "0"; 250 must be a later item.
        QCOMPARE(window.occupiedSpacing()->itemText(0), QStringLiteral("0"));
        const int at250 = window.occupiedSpacing()->findData(250);
        QVERIFY(at250 > 0);
        window.occupiedSpacing()->setCurrentIndex(at250);
        // "1,5x" does not parse, so accept keeps the window open and writes nothing; "1,5" below
        // reads the comma as a decimal separator and gives 1.5.
        window.perimeterArea()->setText("1,5x");
        window.accept();
        QCOMPARE(window.result(), int(QDialog::Rejected)); // a malformed number keeps the window open
        QCOMPARE(dataModule().room(Amb)->FXResPasso, 0.0);
        window.perimeterArea()->setText("1,5");
        window.accept();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(dataModule().room(Amb)->FXResPasso, 250.0);
        QCOMPARE(dataModule().room(Amb)->SupMarg, 1.5);
        QVERIFY(dataModule().recalculationPending());
        recalculate();
        QCOMPARE(projectCalculationState().arrays.room(Amb)->results().occupiedSpacing, 250);
    }

    // stored re-reads the circuit by id from the data module so each check sees what the window
    // wrote, giving a default Circuit if the id is gone.
    void circuitWindowFixesTheLengthAndGivesTheCircuitBack() {
        const Circuit circuit = dataModule().circuits().front();
        auto stored = [&] {
            for (const Circuit& c : dataModule().circuits())
                if (c.id_circuito == circuit.id_circuito)
                    return c;
            return Circuit{};
        };
        TF_circmod window(circuit, *dataModule().room(circuit.Codamb));
        test::saveShotWhenAsked(window, "TF_circmod");
        // Ricalcola stays disabled until length mode is checked; accepting before recalculating is
        // rejected with message 3760.
        QVERIFY(!window.ricalcolaButton()->isEnabled());
        window.lengthMode()->setChecked(true);
        QVERIFY(window.ricalcolaButton()->isEnabled());
        window.accept();
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE((**ui).messages.back(), msg(3760_msg));

        const double total = window.totalLength()->text().toDouble();
        // A total below the supply length raises message 86040 and leaves the circuit's flags
        // unchanged.
        window.totalLength()->setText("0.5"); // below the supply length
        window.ricalcola();
        QCOMPARE((**ui).messages.back(), msg(86040_msg));
        QCOMPARE(stored().cod_modifiche, circuit.cod_modifiche);

        // A longer total succeeds: the button disables again, the flags become fixedCircuitFlags
        // of the original ones and a positive area is stored.
        window.totalLength()->setText(QString::number(total + 10));
        window.ricalcola();
        QVERIFY(!window.ricalcolaButton()->isEnabled());
        QCOMPARE(stored().cod_modifiche, fixedCircuitFlags(circuit.cod_modifiche));
        QVERIFY(stored().FXSupRicR + stored().FXSupRicM > 0);
        window.accept();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(dataModule().recalculationPending());

        // Built from the stored circuit, resetToProgram clears every flag to "00000" and zeroes
        // the fixed area and spacing.
        TF_circmod again(stored(), *dataModule().room(circuit.Codamb));
        again.resetToProgram();
        QCOMPARE(stored().cod_modifiche, std::string("00000"));
        QCOMPARE(stored().FXSupRicR, 0.0);
        QCOMPARE(stored().FXResPasso, 0.0);
    }

    // The presenter records each dialog's object name instead of showing it, so the test sees
    // which dialog the main window would open.
    void mainWindowOpensTheDialogsWhereItOffersThem() {
        TFMainNew main;
        std::vector<QString> shown;
        main.setDialogPresenter([&](QDialog& dialog) { shown.push_back(dialog.objectName()); });
        main.fillFromProject();
        // The action is enabled by hand so that trigger runs its handler whatever state
        // fillFromProject left it in.
        main.findChild<QAction*>("ReseCalcolo1")->setEnabled(true);
        main.findChild<QAction*>("ReseCalcolo1")->trigger();
        QCOMPARE(shown, std::vector<QString>{"TF_rese"});

        // A finished pass that asks for the supply-temperature window must make the main window
        // present TFtemp.
        RecalculationOutcome outcome;
        outcome.ran = true;
        outcome.showSupplyTemperatureWindow = true;
        main.recalculationFinished(outcome);
        QCOMPARE(shown.back(), QStringLiteral("TFtemp"));
    }
};

// QTEST_MAIN supplies main for this test class; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(CalcDialogsTest)
#include "test_calc_dialogs.moc"
