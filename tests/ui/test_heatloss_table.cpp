// The heat-loss room table driven through the main window's power button on
// a copy of the demo project and its element file.

#include "TestSupport.h"

#include "app/Messages.h"
#include "data/TDMPannNew.h"
#include "heatloss/HeatLossTable.h"
#include "ui/HeatLossChooser.h"
#include "ui/HeatLossTableDialog.h"
#include "ui/TFMainNew.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <deque>

using namespace lumivara;
using namespace lumivara::ui;

namespace {

void saveShot(QWidget& window) {
    if (window.layout())
        window.layout()->activate();
    window.grab().save(QStringLiteral(LUMIVARA_BUILD_DIR "/dialog_%1.png").arg(window.objectName()));
}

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
    // The list choosers the table opens take these entries, in order.
    std::deque<QString> choices;

    bool chooseListEntry(QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("archiveList"));
        if (!list || choices.empty())
            return false;
        const QString wanted = choices.front();
        choices.pop_front();
        const auto found = list->findItems(wanted, Qt::MatchStartsWith);
        if (found.isEmpty())
            return false;
        list->setCurrentItem(found.front());
        dialog.accept();
        return true;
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
            saveShot(*table);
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
            choices = {QStringLiteral("Esterna Est"), QStringLiteral("Parete esterna"), QStringLiteral("Finestra")};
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
            choices = {QStringLiteral("Esterna Est")};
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

    // A click on the description of the current structure row offers the
    // structures of its type; absurd sizes are refused at entry.
    void editingCells() {
        showTableOfRoom(10, [this](HeatLossTableDialog& table) {
            QTreeWidgetItem* wall = table.tree()->topLevelItem(0)->child(0);
            const QRect cell = table.tree()->visualItemRect(wall);
            QStringList offered;
            table.setChildPresenter([&](QDialog& child) {
                auto* list = child.findChild<QListWidget*>(QStringLiteral("archiveList"));
                for (int i = 0; list && i < list->count(); ++i)
                    offered << list->item(i)->text();
                return false;
            });
            QTest::mouseClick(table.tree()->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(60, 4));
            QVERIFY(offered.isEmpty()); // the click made it current
            QTest::mouseClick(table.tree()->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(60, 4));
            QCOMPARE(offered, QStringList{QStringLiteral("Parete esterna  k = 0.28")});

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
