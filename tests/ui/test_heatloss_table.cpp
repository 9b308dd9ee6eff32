// The heat-loss room table driven through the main window's power button on
// a copy of the demo project and its element file.

#include "Screenshots.h"
#include "TestSupport.h"
#include "cli/CliRun.h"

#include "app/Messages.h"
#include "data/TDMPannNew.h"
#include "heatloss/HeatLossFiles.h"
#include "heatloss/HeatLossTable.h"
#include "ui/ExposureDialog.h"
#include "ui/HeatLossChooser.h"
#include "ui/HeatLossTableDialog.h"
#include "ui/InputBox.h"
#include "ui/StructureDialog.h"
#include "ui/TFMainNew.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <deque>

using namespace lumivara;
using namespace lumivara::ui;

namespace {

std::vector<std::string> descriptionsOf(std::int64_t Amb) {
    std::vector<std::string> texts;
    for (const ElementRow* row : heatLossTable().rowsOfRoom(Amb))
        texts.push_back(row->Descrizione);
    return texts;
}

} // namespace

class HeatLossTableTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;
    std::unique_ptr<test::RecordedInterface> ui;
    std::unique_ptr<TFMainNew> window;
    QString project;
    std::function<void(HeatLossTableDialog&)> onTable;
    // The choosers the table opens take these entries, in order.
    std::deque<QString> choices;

    // The structure window or the exposure window: the entry starting with the
    // next choice becomes current and the window is accepted.
    bool chooseListEntry(QDialog& dialog) {
        if (choices.empty())
            return false;
        const QString wanted = choices.front();
        choices.pop_front();
        if (auto* list = dialog.findChild<QTableWidget*>(QStringLiteral("structureList"))) {
            const auto found = list->findItems(wanted, Qt::MatchStartsWith);
            if (found.isEmpty())
                return false;
            list->setCurrentItem(found.front());
        } else if (auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("exposureList"))) {
            const auto found = tree->findItems(wanted, Qt::MatchStartsWith);
            if (found.isEmpty())
                return false;
            tree->setCurrentItem(found.front());
        } else {
            return false;
        }
        dialog.accept();
        return true;
    }

    // Adds "Esterna ventosa" on a new increment row, meeting the refusals on
    // the way, and leaves it current.
    void driveExposureWindow(ExposureDialog& dialog) {
        dialog.show();
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("outsideTemperature"))->text(),
                 QStringLiteral("-5"));
        QComboBox* increment = dialog.incrementSelector();
        const int rowsBefore = increment->count();
        // The separator cannot be chosen.
        const int separator = increment->findData(ExposureDialog::kSeparator);
        QCOMPARE(separator, rowsBefore - 2);
        QCOMPARE(increment->itemText(0), messageText(1421_msg)); // first row: south
        emit increment->activated(separator);
        QCOMPARE(increment->currentIndex(), -1);

        auto* add = dialog.findChild<QPushButton*>(QStringLiteral("addButton"));
        auto* description = dialog.findChild<QLineEdit*>(QStringLiteral("description"));
        description->setText(QStringLiteral("Esterna ventosa"));
        add->click(); // no type, no increment
        QCOMPARE((**ui).messages.back(), messageBoxText(4378_msg));

        dialog.findChild<QComboBox*>(QStringLiteral("type"))->setCurrentIndex(0); // outside air
        emit increment->activated(increment->findData(ExposureDialog::kAddIncrement));
        QCOMPARE(increment->count(), rowsBefore + 1);
        QCOMPARE(increment->currentText(), QStringLiteral("Vento forte"));
        add->click();
        QTreeWidgetItem* added = dialog.list()->currentItem();
        QVERIFY(added);
        QCOMPARE(added->text(ExposureDialog::Description), QStringLiteral("Esterna ventosa"));
        QCOMPARE(added->text(ExposureDialog::Increment), QStringLiteral("Vento forte"));
        QCOMPARE(added->text(ExposureDialog::Temperature), QStringLiteral("10"));
        const std::int64_t Codice = added->data(ExposureDialog::Description, Qt::UserRole + 1).toLongLong();
        add->click();
        QCOMPARE((**ui).messages.back(), messageBoxText(4377_msg));

        // A second one, deleted again after the question.
        description->setText(QStringLiteral("Da togliere"));
        add->click();
        const int listed = dialog.list()->topLevelItemCount();
        dialog.findChild<QPushButton*>(QStringLiteral("deleteButton"))->click();
        QCOMPARE(dialog.list()->topLevelItemCount(), listed - 1);
        test::saveDialogShot(dialog);
        dialog.select(Codice);
    }

    void showTableOfRoom(std::int64_t Amb, std::function<void(HeatLossTableDialog&)> handler) {
        QVERIFY(window->selectNode(NodeKind::Room, QString::number(Amb)));
        onTable = std::move(handler);
        window->totalPowerCommand();
    }

private slots:
    void initTestCase() {
        scratch = test::startUpForWindows();
        ui = std::make_unique<test::RecordedInterface>();
        window = std::make_unique<TFMainNew>();
        window->setDialogPresenter([this](QDialog& dialog) {
            auto* table = qobject_cast<HeatLossTableDialog*>(&dialog);
            if (!table || !onTable)
                return;
            table->setChildPresenter([this](QDialog& child) { return chooseListEntry(child); });
            table->show();
            onTable(*table);
            test::saveDialogShot(*table);
        });
        project = QString::fromStdString(scratch->file("demo.CQVZ"));
        for (const char* suffix : {".CQVZ", ".dat"})
            QVERIFY(QFile::copy(QString::fromStdString(test::suiteDir() + "/projects/demo") + suffix,
                                QString::fromStdString(scratch->file(std::string("demo") + suffix))));
        QVERIFY(window->openProjectFile(project));
    }

    // Room 5 from the demo's element file: PTot 700.30 W (worked by hand in
    // the command-line test of the same room).
    void demoRoomTakesItsComputedRequirement() {
        showTableOfRoom(5, [](HeatLossTableDialog& table) {
            QCOMPARE(table.tree()->topLevelItemCount(), 2); // north, ground
            QCOMPARE(table.intermittence()->value(), 1.2);
            QCOMPARE(table.ventilation()->value(), 43.2);
            QVERIFY(table.footer()->text().contains(QStringLiteral("226 W")));
            table.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        const auto room = dataModule().room(5);
        QVERIFY(room && room->PTot);
        QVERIFY(std::abs(*room->PTot - 700.30) < 0.01);
        QCOMPARE(room->Densita, 50.0); // 10 × 700.30 / 14 = 500.2 → 500
    }

    // Room 10 (20 °C, 10 m², 27 m³/h, intermittence 1.2) has a north wall
    // with a window and a roof: D = 41.58 + 70.2 + 60 = 171.78 W.
    // Added through the commands: the east exposure (f 1.10), an external
    // wall 2.7 m high (the room's height) and round(√10 × 100)/100 = 3.16 m
    // long, with a 1.2 × 1.0 window:
    //   wall 0.28 × (2.7 × 3.16 − 1.2 = 7.332) × 1.1 × 25 = 56.4564 W
    //   window 1.3 × 1.2 × 1.1 × 25 = 42.9 W            D = 271.1364 W
    //   Q_v = 1193.399 × 25 × 27/3600 = 223.762 W
    //   PTot = 1.2 × (271.1364 + 223.762) = 593.878 W; Densita 10 × 593.878 / 9 = 659.9 → 66.0
    void commandsAddAnExposureAWallAndAWindow() {
        const double balanceBefore = dataModule().calculation().results().room(10)->V_PRes;
        showTableOfRoom(10, [this](HeatLossTableDialog& table) {
            // The archive's entries as the English lists show them.
            choices = {QStringLiteral("External east"), QStringLiteral("External wall"), QStringLiteral("Window")};
            QTest::keyClick(table.tree(), Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(table.tree()->topLevelItemCount(), 3);
            QTest::keyClick(table.tree(), Qt::Key_S, Qt::ControlModifier);
            table.newOpening(windowOpening());
            QVERIFY(choices.empty());
            const ElementRow* wall = heatLossTable().row(table.tree()->currentItem()->parent()->data(
                HeatLossTableDialog::Description, Qt::UserRole + 1).toLongLong());
            QVERIFY(wall);
            QCOMPARE(wall->Larghezza, 3.16);
            QVERIFY(std::abs(wall->Superficie - 7.332) < 1e-9);
            // The same exposure twice is refused.
            choices = {QStringLiteral("External east")};
            table.newExposure();
            QCOMPARE((**ui).messages.back(), messageBoxText(4381_msg));
            table.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        const auto room = dataModule().room(10);
        QVERIFY(room && room->PTot);
        QVERIFY(std::abs(*room->PTot - 593.878) < 0.01);
        QCOMPARE(room->Densita, 66.0);
        QVERIFY(dataModule().calculation().results().room(10)->V_PRes != balanceBefore);
    }

    // OK wrote the element file at once (the rows the commands added are in
    // it before any exit); Cancel after commands that add and delete rows
    // leaves the file, the table and the room as they were.
    void okWritesTheFileAndCancelLeavesEverything() {
        const std::string elements = scratch->file("demo.dat");
        const auto written = readElementFile(elements);
        QVERIFY(std::any_of(written.begin(), written.end(), [](const ElementRow& row) {
            return row.Ambiente == 10 && row.Descrizione == "Esterna Est";
        }));
        QCOMPARE(written.size(), heatLossTable().elements.size());

        const std::string fileBefore = test::fileBytes(elements);
        const auto rowsBefore = descriptionsOf(10);
        const auto requirementBefore = dataModule().room(10)->PTot;
        showTableOfRoom(10, [&](HeatLossTableDialog& table) {
            choices = {QStringLiteral("External west")};
            table.newExposure();
            table.selectRow(heatLossTable().rowsOfRoom(10).front()->ID);
            table.deleteCurrent(); // the recorded interface answers yes
            QVERIFY(descriptionsOf(10) != rowsBefore);
            table.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
        QCOMPARE(descriptionsOf(10), rowsBefore);
        QCOMPARE(test::fileBytes(elements), fileBefore);
        QCOMPARE(dataModule().room(10)->PTot, requirementBefore);
    }

    // Every exposure turned into a neighbour at 100 °C: room 10 (20 °C)
    // gains 3.2 times what it lost at 25 K, far more than its ventilation
    // loses, so its requirement comes out below zero and is not stored.
    void aRequirementBelowZeroIsNotStored() {
        const std::vector<Exposure> saved = heatLossTable().archive.exposures;
        for (Exposure& exposure : heatLossTable().archive.exposures)
            exposure.Tipo = Interna, exposure.TConf = 100;
        const auto requirementBefore = dataModule().room(10)->PTot;
        bool stayedOpen = false;
        showTableOfRoom(10, [&](HeatLossTableDialog& table) {
            table.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            stayedOpen = table.isVisible();
            table.reject();
        });
        heatLossTable().archive.exposures = saved;
        QVERIFY(stayedOpen);
        QVERIFY((**ui).messages.back().find(msg(99012_msg)) != std::string::npos);
        QCOMPARE(dataModule().room(10)->PTot, requirementBefore);
    }

    // A click on the description of the current structure row offers the
    // structures of its type; absurd sizes are refused at entry.
    void editingCells() {
        showTableOfRoom(10, [this](HeatLossTableDialog& table) {
            QTreeWidgetItem* wall = table.tree()->topLevelItem(0)->child(0);
            const QRect cell = table.tree()->visualItemRect(wall);
            QStringList offered;
            table.setChildPresenter([&](QDialog& child) {
                auto* list = child.findChild<QTableWidget*>(QStringLiteral("structureList"));
                for (int i = 0; list && i < list->rowCount(); ++i)
                    offered << list->item(i, StructureDialog::Description)->text();
                return false;
            });
            QTest::mouseClick(table.tree()->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(60, 4));
            QVERIFY(offered.isEmpty()); // the click made it current
            QTest::mouseClick(table.tree()->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(60, 4));
            QCOMPARE(offered, QStringList{QStringLiteral("External wall")});

            const std::int64_t id = wall->data(HeatLossTableDialog::Description, Qt::UserRole + 1).toLongLong();
            const double before = heatLossTable().row(id)->Altezza;
            for (const char* typed : {"-2", "nan", "abc"}) {
                wall->setText(HeatLossTableDialog::Height, QString::fromLatin1(typed));
                QCOMPARE(heatLossTable().row(id)->Altezza, before);
                QCOMPARE((**ui).messages.back(), messageBoxText(91001_msg));
            }
            wall->setText(HeatLossTableDialog::Height, QStringLiteral("3,0"));
            QCOMPARE(heatLossTable().row(id)->Altezza, 3.0);
            table.reject();
        });
    }

    // The exposure window: a new exposure on a new increment row (1.25),
    // refusals of missing fields, a duplicate and the separator, a delete;
    // the new exposure then heads a branch of the room's table.
    void exposureWindowAddsAnExposureOnANewIncrement() {
        showTableOfRoom(10, [this](HeatLossTableDialog& table) {
            int shown = 0;
            table.setChildPresenter([&](QDialog& child) {
                if (auto* box = qobject_cast<InputBox*>(&child)) {
                    box->edit()->setText(box->edit()->text() == QStringLiteral("1") ? QStringLiteral("1,25")
                                                                                  : QStringLiteral("Vento forte"));
                    return true;
                }
                auto* exposures = qobject_cast<ExposureDialog*>(&child);
                if (!exposures)
                    return false;
                ++shown;
                driveExposureWindow(*exposures);
                return true;
            });
            table.newExposure();
            QCOMPARE(shown, 1);
            QVERIFY(!QTest::currentTestFailed());
            QVERIFY(!table.tree()->findItems(QStringLiteral("Esterna ventosa"), Qt::MatchExactly).isEmpty());
            table.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
        const auto& increments = heatLossTable().increments;
        QCOMPARE(increments.back().Descrizione, std::string("Vento forte"));
        QCOMPARE(increments.back().Valore, 1.25);
        QCOMPARE(std::get<double>(*dataModule().connection().scalar(
                     "SELECT Valore FROM TXincr_esp WHERE Descrizione = 'Vento forte'")),
                 1.25);
    }

    // Reopening the project saves the table beside it and reads it back.
    void theTableIsFoundAsLeftAfterReopening() {
        const auto before = descriptionsOf(10);
        QVERIFY(window->openProjectFile(project));
        QCOMPARE(descriptionsOf(10), before);
        QVERIFY(std::find(before.begin(), before.end(), "Esterna Est") != before.end());
    }

    void cleanupTestCase() {
        window.reset();
        ui.reset();
    }
};

QTEST_MAIN(HeatLossTableTest)
#include "test_heatloss_table.moc"
