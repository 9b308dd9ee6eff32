// The roll window, its printout and the roll availability window through
// their real widgets: typed data stand-alone, and the demo project through
// the main window's menu command.
#include "DemoCopy.h"
#include "TestSupport.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "calc/RecalculationPass.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "reports/ConvertPrintout.h"
#include "rolls/RollStock.h"
#include "ui/TFMainNew.h"
#include "ui/TFRotoli.h"
#include "ui/TFeditrotoli.h"
#include "ui/TPRN_rotoli.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <filesystem>

using namespace lumivara;
using namespace lumivara::ui;

namespace {

QTableWidget* grid(QWidget& window, const char* name) { return window.findChild<QTableWidget*>(name); }
QLineEdit* edit(QWidget& window, const char* name) { return window.findChild<QLineEdit*>(name); }

QString cell(QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

void setCell(QTableWidget* table, int row, int column, const QString& text) {
    table->setItem(row, column, new QTableWidgetItem(text));
}

// Counts, roll lengths and circuit lengths typed as a user would.
void type(TFRotoli& window, const QStringList& rollLengths, const QStringList& circuitLengths) {
    edit(window, "Edit2")->setText(QString::number(rollLengths.size()));
    edit(window, "Edit1")->setText(QString::number(circuitLengths.size()));
    for (int k = 0; k < rollLengths.size(); ++k)
        setCell(grid(window, "gridRisorse"), 0, k, rollLengths[k]);
    for (int row = 0; row < circuitLengths.size(); ++row)
        setCell(grid(window, "gridCirc"), row, 0, circuitLengths[row]);
}

// The filled cells of the result grid, as "row,column: text".
QStringList filledResults(TFRotoli& window) {
    QStringList filled;
    QTableWidget* results = grid(window, "gridrisultati");
    for (int row = 0; row < results->rowCount(); ++row)
        for (int column = 0; column < results->columnCount(); ++column)
            if (!cell(results, row, column).isEmpty())
                filled << QStringLiteral("%1,%2:%3").arg(row).arg(column).arg(cell(results, row, column));
    return filled;
}

std::string readText(const std::string& path) {
    std::string text;
    readFile(path, text);
    return text;
}

} // namespace

class RollWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;
    std::unique_ptr<test::RecordedInterface> ui;

    void openDemo() {
        QVERIFY(openProject(test::copyDemo(*scratch)));
    }

private slots:
    void initTestCase() {
        scratch = test::startUpForWindows();
        process().language = 1;
    }

    void init() { ui = std::make_unique<test::RecordedInterface>(); }

    void cleanup() {
        if (dataModule().isConnected())
            dataModule().disconnect();
        currentFile().clearProjectFile();
        ui.reset();
    }

    void calculatePutsTheThreeCircuitsOnOneLongRoll() {
        TFRotoli window;
        type(window, {"100", "200"}, {"70", "60", "50"});
        QVERIFY(window.calculate());
        // 70 + 60 + 50 = 180 m on one 200 m roll (offcut 20) beats three 100 m rolls (offcut 120).
        const QStringList filled = filledResults(window);
        QCOMPARE(filled.size(), 1);
        QVERIFY(filled.front().startsWith("0,1:"));
        QStringList ids = filled.front().mid(4).split(' ', Qt::SkipEmptyParts);
        ids.sort();
        QCOMPARE(ids, QStringList({"1", "2", "3"}));
        QCOMPARE(rolls::totalOffcut(window.result().rolls), std::int64_t{20});

        // No circuits at all is a valid, empty packing.
        edit(window, "Edit1")->setText("0");
        QVERIFY(window.calculate());
        QVERIFY(filledResults(window).isEmpty());
    }

    void countChangeKeepsIdentifiersAndNumbersNewRows() {
        TFRotoli window;
        QTableWidget* circuits = grid(window, "gridCirc");
        for (int row = 0; row < 3; ++row)
            setCell(circuits, row, 1, QString::number(70 + row));
        edit(window, "Edit1")->setText("5");
        QCOMPARE(circuits->rowCount(), 5);
        QCOMPARE(cell(circuits, 0, 1), QStringLiteral("70"));
        QCOMPARE(cell(circuits, 2, 1), QStringLiteral("72"));
        QCOMPARE(cell(circuits, 3, 1), QStringLiteral("   4"));
        QCOMPARE(cell(circuits, 4, 1), QStringLiteral("   5"));
        QCOMPARE(grid(window, "gridRisorse")->columnCount(), 3);

        // Retyping the count ("1" on the way to "12") loses no typed circuit;
        // a smaller count cuts the rows once it is confirmed.
        edit(window, "Edit1")->setText("1");
        edit(window, "Edit1")->setText("12");
        QCOMPARE(circuits->rowCount(), 12);
        QCOMPARE(cell(circuits, 2, 1), QStringLiteral("72"));
        edit(window, "Edit1")->setText("2");
        QCOMPARE(circuits->rowCount(), 12);
        emit edit(window, "Edit1")->editingFinished();
        QCOMPARE(circuits->rowCount(), 2);

        auto* close = window.findChild<QPushButton*>("Chiudi");
        QVERIFY(close);
        close->click();
        QCOMPARE(static_cast<QDialog&>(window).result(), int(QDialog::Accepted));
    }

    void showingRenumbersAndCalculatesOnlyWithARollLength() {
        TFRotoli empty;
        setCell(grid(empty, "gridCirc"), 0, 0, "50");
        empty.show();
        QVERIFY(filledResults(empty).isEmpty());
        QVERIFY((*ui)->messages.empty()); // nothing was read, so nothing refused
        empty.hide();

        TFRotoli window;
        type(window, {"100"}, {"70", "60", "50", "30"});
        setCell(grid(window, "gridCirc"), 0, 1, "99");
        window.show();
        QCOMPARE(cell(grid(window, "gridCirc"), 0, 1), QStringLiteral(" 1"));
        // 70+30 | 60 | 50 on three 100 m rolls: 0 + 40 + 50 = 90 m.
        QCOMPARE(rolls::totalOffcut(window.result().rolls), std::int64_t{90});
        QCOMPARE(filledResults(window).size(), 3);
        window.hide();
    }

    void refusedValuesNameTheirCellAndKeepTheResult() {
        struct Case {
            const char* what;
            const char* editName; // a count, or nullptr for a cell
            int row, column;      // -1: the roll-length grid's column
            QString text;
            MessageId problem;
        };
        const Case cases[] = {
            {"length not a number", nullptr, 1, 0, "6O", 89005_msg},
            {"length of zero", nullptr, 0, 0, "0", 89006_msg},
            {"identifier with a decimal", nullptr, 2, 1, "2.5", 89005_msg},
            {"roll length negative", nullptr, -1, 1, "-200", 89006_msg},
            {"too many circuits", "Edit1", 0, 0, "2001", 89007_msg},
            {"no roll length", "Edit2", 0, 0, "0", 89008_msg},
        };
        for (const Case& c : cases) {
            (*ui)->messages.clear();
            TFRotoli window;
            type(window, {"100", "200"}, {"70", "60", "50"});
            QVERIFY(window.calculate());
            const QStringList before = filledResults(window);
            if (c.editName)
                edit(window, c.editName)->setText(c.text);
            else if (c.row < 0)
                setCell(grid(window, "gridRisorse"), 0, c.column, c.text);
            else
                setCell(grid(window, "gridCirc"), c.row, c.column, c.text);
            QVERIFY2(!window.calculate(), c.what);
            QCOMPARE(filledResults(window), before);
            QCOMPARE((*ui)->messages.size(), std::size_t{1});
            QVERIFY2((*ui)->messages.front().starts_with(msg(c.problem)), c.what);
            if (!c.editName && c.problem != 89007_msg)
                QVERIFY2((*ui)->messages.front().find("'" + c.text.toStdString() + "'") != std::string::npos, c.what);
        }
    }

    void moreThanFiftyRollsOfOneLengthAreAllShown() {
        TFRotoli window;
        QStringList lengths;
        for (int i = 0; i < 60; ++i)
            lengths << "80";
        type(window, {"100"}, lengths);
        QVERIFY(window.calculate());
        QCOMPARE(window.result().rolls.size(), std::size_t{60});
        QCOMPARE(filledResults(window).size(), 60);
        QVERIFY(grid(window, "gridrisultati")->rowCount() >= 60);
    }

    void assignmentOnlyPrintoutListsTheRollsFromOne() {
        openDemo();
        TFRotoli window;
        type(window, {"100"}, {"70", "60", "50", "30"});
        QVERIFY(window.calculate());
        window.presentOptions = [](QDialog& dialog) {
            auto& options = static_cast<TPRN_rotoli&>(dialog);
            QCOMPARE(options.choice(), RollPrintout::projectData); // preselected with a project open
            options.choose(RollPrintout::assignmentOnly);
            dialog.accept();
        };
        std::string output;
        window.convert = [&](const std::string& templates, const std::string& work, const std::string& file) {
            output = file;
            return ConvertPrintout(templates, work, file);
        };
        window.print();
        QCOMPARE(output, currentFile().projectFolder + "NO_WORK.rtf");
        const std::string rtf = readText(output);
        // Three 100 m rolls, numbered from 1 in the order the optimizer closed them, no pipe code.
        for (int ordinal = 1; ordinal <= 3; ++ordinal)
            QVERIFY(rtf.find("Roll " + std::to_string(ordinal) + " - Pipe  - length 100 m") != std::string::npos);
        QVERIFY(rtf.find("Roll 4") == std::string::npos);
        QVERIFY(rtf.find("PEX16") == std::string::npos);
    }

    void menuCommandShowsTheProjectsLastPipe() {
        openDemo();
        TFMainNew main;
        main.fillFromProject();
        QString shownCount;
        QStringList shownResults;
        main.setDialogPresenter([&](QDialog& dialog) {
            auto& window = static_cast<TFRotoli&>(dialog);
            window.show(); // renumbers and calculates
            shownCount = edit(window, "Edit1")->text();
            shownResults = filledResults(window);
            window.hide();
        });
        QAction* command = main.findChild<QAction*>("Provediottimizzazionedeicircuitiinrotoli1");
        command->setEnabled(true);
        command->trigger();
        // The demo's 13 circuits, all on one pipe; its usable rolls hold them in two rolls.
        QCOMPARE(shownCount, QStringLiteral("13"));
        QVERIFY(!shownResults.isEmpty());
        Statement stored = dataModule().connection().prepare("SELECT COUNT(*) FROM TXROTOLI");
        QVERIFY(stored.step());
        QCOMPARE(stored.getInt(0), std::int64_t(shownResults.size()));
    }

    void availabilityWindowStoresTheTicksOnClosing() {
        openDemo();
        Database& project = dataModule().connection();
        const std::vector<rolls::RollSize> before = rolls::rollSizes(project);
        QVERIFY(!before.empty());
        {
            TFeditrotoli window;
            QCOMPARE(window.useBoxes().size(), before.size());
            window.useBoxes().front()->setChecked(!before.front().used);
            QTest::mouseClick(window.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        }
        QCOMPARE(rolls::rollSizes(project).front().used, !before.front().used);
        rolls::setRollSizeUsed(project, before.front().row, before.front().used); // the shared catalog as it was
    }
};

QTEST_MAIN(RollWindowTest)
#include "test_roll_window.moc"
