// The tree's pop-up menu, the room commands and the room and catalog dialogs,
// driven through the main window on a copy of the demo project. The catalog,
// data and program-data databases are private copies: the dialogs write them.

#include "DialogScript.h"
#include "DemoCopy.h"
#include "Screenshots.h"
#include "TestSupport.h"

#include "app/Messages.h"
#include "app/Process.h"
#include "app/Startup.h"
#include "calc/RecalculationPass.h"
#include "calc/TFMax.h"
#include "data/Database.h"
#include "data/DialogTables.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "ui/InputBox.h"
#include "ui/TFCoerenza_pavimenti.h"
#include "ui/TFFiltra_sistemi.h"
#include "ui/FloorLibraryDialog.h"
#include "ui/MaterialArchiveDialog.h"
#include "ui/TFMainNew.h"
#include "ui/TF_29.h"
#include "ui/TFcalcr.h"
#include "ui/TFdescrizioni.h"
#include "ui/TFlistpav.h"
#include "ui/TInseriscoAmbienti.h"
#include "ui/TTpotenza.h"
#include "ui/TableEditor.h"
#include "ui/TreePopupMenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <filesystem>

using namespace lumivara;
using namespace lumivara::ui;
namespace fs = std::filesystem;

namespace {

std::string text(MessageId id) { return msg(id); }

// Remembers what the heat-loss data were asked to do.
struct RecordingHeatLoss : HeatLossLink {
    std::vector<std::pair<std::int64_t, std::int64_t>> renumbered;
    void renumberRoom(std::int64_t oldAmb, std::int64_t newAmb) override { renumbered.emplace_back(oldAmb, newAmb); }
};

void clickOk(QDialog& dialog) { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }

} // namespace

class RoomCommandsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;
    std::unique_ptr<test::RecordedInterface> ui;
    std::unique_ptr<TFMainNew> window;
    test::DialogScript dialogs;
    RecordingHeatLoss heatLoss;

    std::vector<std::string>& messages() { return (**ui).messages; }

    void openDemo() {
        QVERIFY(window->openProjectFile(QString::fromStdString(test::copyDemo(*scratch))));
        dataModule().setHeatLoss(&heatLoss);
    }

    static void fillRoomDialog(QDialog& dialog, const char* description, double height, double total, double panel,
                               std::optional<double> power) {
        auto& rooms = static_cast<TInseriscoAmbienti&>(dialog);
        rooms.dxPickDescrizioni->setEditText(QString::fromUtf8(description));
        rooms.dxAltezza->setValue(height);
        rooms.dxSupT->setValue(total);
        rooms.dxSuppan->setValue(panel);
        rooms.dxCalcManuale->setChecked(power.has_value());
        rooms.dxPotenza->setValue(power.value_or(0));
        test::saveDialogShot(dialog);
        rooms.execute();
    }

    void runOnRoom(std::int64_t Amb, PopupItem item) {
        QVERIFY(window->selectNode(NodeKind::Room, QString::number(Amb)));
        QVERIFY(window->preparePopupMenu());
        QVERIFY(window->popupMenu()->item(item)->isEnabled());
        window->popupMenu()->item(item)->trigger();
    }

    void answerInputBox(const QString& answer) {
        dialogs.then([answer](QDialog& dialog) {
            static_cast<InputBox&>(dialog).edit()->setText(answer);
            test::saveDialogShot(dialog);
            dialog.accept();
        });
    }

private slots:
    void initTestCase() {
        test::startUpOnSuite();
        scratch = std::make_unique<test::ScratchFolder>();
        // Private copies of every database the dialogs write.
        for (const char* name : {"CQVZ.db", "NO_NAME.db", "data.db", "programdata.db"})
            fs::copy_file(test::suiteDir() + "/" + name, scratch->path() / name);
        fs::copy_file(scratch->path() / "CQVZ.db", scratch->path() / "working.db");
        currentFile().programFolder = scratch->path().string();
        currentFile().stateFolder = scratch->path().string();
        currentFile().catalogFile = scratch->file("working.db");
        currentFile().dataFile = scratch->file("data.db");
        programData() = Database(scratch->file("programdata.db"), Database::OpenMode::ReadWrite);
        process().language = 1;
        installProjectCalculation();
    }

    void init() {
        ui = std::make_unique<test::RecordedInterface>();
        window = std::make_unique<TFMainNew>();
        window->setDialogPresenter([this](QDialog& dialog) { dialogs.present(dialog); });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        openDemo();
        dialogs.clear();
        messages().clear();
    }

    void cleanup() {
        dataModule().setHeatLoss(nullptr);
        window.reset();
        dataModule().disconnect();
        currentFile().clearProjectFile();
        ui.reset();
    }

    void popupMenuShowsTheItemsOfTheNodeKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("enabled");
        const QString tree = "N1,Raggruppaselezione1,Espandiselezione1";
        QTest::newRow("general data") << int(NodeKind::GeneralData) << ""
            << QString("RicaricaSistema1,RicaricaRivestimento1,RicaricaMassetto1,RicaricaPassi1").split(',')
            << QStringList{QString::fromStdString(text(4044_msg)), QString::fromStdString(text(4045_msg)),
                           QString::fromStdString(text(22222_msg)), QString::fromStdString(text(66689_msg))}
            << true;
        // The demo has rooms: no "new" on the folder.
        QTest::newRow("rooms folder") << int(NodeKind::RoomsFolder) << "" << tree.split(',') << QStringList{} << true;
        const QString fit = QString::fromStdString(text(99504_msg));
        QTest::newRow("project") << int(NodeKind::Root) << ""
            << (tree + ",FitCircuits1").split(',') << QStringList{fit} << true;
        QTest::newRow("room") << int(NodeKind::Room) << "1"
            << QString("Nuovo1,Cancella1,Cancellacircuitiselezionati1,Cambiatemperaturadimandata1,FitCircuits1").split(',')
            << QStringList{QString::fromStdString(text(1741_msg)), QString::fromStdString(text(4372_msg)),
                           QString::fromStdString(text(4373_msg)), QString::fromStdString(text(66684_msg)), fit}
            << true;
        QTest::newRow("manifold") << int(NodeKind::Manifold) << "PT"
            << QString("Nuovo1,Cancella1,Cancellacircuitiselezionati1,Cambiatemperaturadimandata1,FitCircuits1").split(',')
            << QStringList{QString::fromStdString(text(3767_msg)), QString::fromStdString(text(3768_msg)),
                           QString::fromStdString(text(3852_msg)), QString::fromStdString(text(3316_msg)), fit}
            << true;
        QTest::newRow("results") << int(NodeKind::ResultsFolder) << "" << tree.split(',') << QStringList{} << true;
    }

    void popupMenuShowsTheItemsOfTheNodeKind() {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, captions);
        QFETCH(bool, enabled);
        QVERIFY(window->selectNode(NodeKind(kind), key));
        QVERIFY(window->preparePopupMenu());
        QStringList names, texts;
        for (QAction* action : window->popupMenu()->actions())
            if (action->isVisible()) {
                names << action->objectName();
                if (!action->isSeparator() && !action->objectName().contains("selezione"))
                    texts << action->text();
                if (!action->objectName().contains("selezione") && !action->isSeparator())
                    QCOMPARE(action->isEnabled(), enabled);
            }
        QCOMPARE(names, visible);
        QCOMPARE(texts, captions);
    }

    void collapseAndExpandTheSubtree() {
        QVERIFY(window->selectNode(NodeKind::Root));
        auto* tree = window->findChild<QTreeView*>("dxDBTreeList1");
        window->popupMenu()->item(Espandiselezione1)->trigger();
        QVERIFY(window->selectNode(NodeKind::Manifold, "PT"));
        QVERIFY(tree->isExpanded(tree->currentIndex()));
        QVERIFY(window->selectNode(NodeKind::Root));
        window->popupMenu()->item(Raggruppaselezione1)->trigger();
        QVERIFY(!tree->isExpanded(tree->currentIndex()));
    }

    // A new room takes 1 + the highest number, even right after that number was deleted.
    void newRoomTakesTheNextNumberAndTheDialogsValues() {
        dialogs.then([](QDialog& dialog) { fillRoomDialog(dialog, "Lavanderia", 2.7, 20, 18, 1500); });
        runOnRoom(10, Nuovo1);
        auto room = dataModule().room(11);
        QVERIFY(room);
        QCOMPARE(room->Desc, std::string("Lavanderia"));
        QCOMPARE(*room->PTot, 1500.0);
        QCOMPARE(room->Densita, 83.3);       // 1500 / 18 = 83.33 → 83.3
        QCOMPARE(room->Ventilazione, 27.0);  // 2.7 m × 20 m² × 0.5 /h, the flow, not the air changes
        QVERIFY(window->treeList().rows().size() > 0);
        QCOMPARE(window->currentNodeKind(), NodeKind::Room);
        QCOMPARE(window->pages().Notebook1->currentIndex(), int(Ambiente));

        // Delete it (asked first), then a room without manual power asks for its power.
        runOnRoom(11, Cancella1);
        QCOMPARE((**ui).questions.back(), text(6666_msg) + " 11 - Lavanderia " + text(3775_msg));
        QVERIFY(!dataModule().room(11));
        dialogs.then([](QDialog& dialog) { fillRoomDialog(dialog, "Lavanderia", 2.7, 20, 18, std::nullopt); });
        dialogs.then([](QDialog& dialog) { dialog.reject(); }); // the heat-loss table, cancelled
        dialogs.then([](QDialog& dialog) {
            static_cast<TTpotenza&>(dialog).powerEdit()->setValue(900);
            test::saveDialogShot(dialog);
            dialog.accept();
        });
        runOnRoom(10, Nuovo1);
        QCOMPARE(dialogs.shown, (std::vector<QString>{"TInseriscoAmbienti", "TInseriscoAmbienti", "U_AmbTab", "TTpotenza"}));
        QCOMPARE(messages().back(), messageBoxText(4351_msg));
        room = dataModule().room(11);
        QVERIFY(room);
        QCOMPARE(*room->PTot, 900.0);
        QCOMPARE(room->Densita, 50.0); // 900 / 18, not rounded
    }

    void roomDialogDerivesPowerDensityAndAirFlow() {
        TInseriscoAmbienti dialog;
        dialog.startNew();
        QCOMPARE(dialog.dxVentilazioneVH->value(), 0.5);
        QCOMPARE(dialog.dxAltezza->value(), 3.0);
        dialog.dxCalcManuale->setChecked(true);
        dialog.dxAltezza->setValue(2.7);
        dialog.dxSupT->setValue(20);
        QCOMPARE(dialog.dxSuppan->value(), 20.0); // the total surface is copied
        dialog.dxSuppan->setValue(18);
        dialog.dxPotenza->setValue(1500);
        QCOMPARE(dialog.dxDensita->value(), 83.3);
        QCOMPARE(dialog.dxVentilazione->value(), 27.0);
        QTest::mouseClick(dialog.dxCheckDensita, Qt::LeftButton);
        QVERIFY(!dialog.dxCheckPotenza->isChecked());
        QVERIFY(!dialog.dxPotenza->isEnabled());
        dialog.dxDensita->setValue(80);
        QCOMPARE(dialog.dxPotenza->value(), 1440.0); // 18 × 80
        dialog.dxAltezza->setValue(0);
        QCOMPARE(dialog.dxVentilazione->value(), 0.0);
        // The separator line keeps the description chosen before.
        for (int index : {0, dialog.dxPickDescrizioni->count() - 2}) {
            dialog.dxPickDescrizioni->setCurrentIndex(index);
            dialog.chooseDescription(index);
        }
        QCOMPARE(dialog.dxPickDescrizioni->currentText(), dialog.dxPickDescrizioni->itemText(0));
    }

    void roomDialogRefusesBadInputAndStaysOpen_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("panel");
        QTest::addColumn<double>("perimeter");
        QTest::addColumn<double>("power");
        QTest::addColumn<QString>("message");
        auto m = [](MessageId id) { return QString::fromStdString(text(id)); };
        QTest::newRow("no description") << "" << 20.0 << 18.0 << 0.0 << 0.0 << m(4402_msg);
        QTest::newRow("description used, other case") << "SOGGIORNO" << 20.0 << 18.0 << 0.0 << 0.0
                                                      << m(387_msg) + " SOGGIORNO " + m(3083_msg);
        QTest::newRow("0.0 total surface") << "Nuova" << 0.0 << 0.0 << 0.0 << 0.0 << m(4403_msg);
        QTest::newRow("panel above total") << "Nuova" << 20.0 << 21.0 << 0.0 << 0.0 << m(3727_msg);
        QTest::newRow("perimeter above panel") << "Nuova" << 20.0 << 10.0 << 12.0 << 0.0 << m(3728_msg);
        QTest::newRow("manual without power") << "Nuova" << 20.0 << 18.0 << 0.0 << -1.0 << m(3729_msg);
        QTest::newRow("accepted") << "Nuova" << 20.0 << 18.0 << 2.0 << 1000.0 << "";
    }

    void roomDialogRefusesBadInputAndStaysOpen() {
        QFETCH(QString, description);
        QFETCH(double, total);
        QFETCH(double, panel);
        QFETCH(double, perimeter);
        QFETCH(double, power);
        QFETCH(QString, message);
        TInseriscoAmbienti dialog;
        dialog.startNew();
        dialog.setResult(QDialog::Rejected);
        dialog.dxPickDescrizioni->setEditText(description);
        dialog.dxSupT->setValue(total);
        dialog.dxSuppan->setValue(panel);
        dialog.dxSupmarg->setValue(perimeter);
        dialog.dxCalcManuale->setChecked(power != 0);
        dialog.dxPotenza->setValue(std::max(power, 0.0));
        dialog.execute();
        QCOMPARE(dialog.result(), message.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
        if (!message.isEmpty())
            QCOMPARE(QString::fromStdString(messages().back()), message);
    }

    void renamingChangesOnlyThatRoom() {
        // Two rooms sharing a description: renaming one leaves the other.
        Room twin = *dataModule().room(7);
        twin.Desc = "Camera matrimoniale";
        dataModule().writeRoom(twin);
        answerInputBox("Camera ospiti");
        runOnRoom(7, Cancellacircuitiselezionati1);
        QCOMPARE(dataModule().room(7)->Desc, std::string("Camera ospiti"));
        QCOMPARE(dataModule().room(6)->Desc, std::string("Camera matrimoniale"));
        QVERIFY(window->findChild<QTreeView*>("dxDBTreeList1")->currentIndex().data().toString().endsWith("Camera ospiti"));
        // A name another room has, in any letter case, is refused.
        answerInputBox("cucina");
        runOnRoom(7, Cancellacircuitiselezionati1);
        QCOMPARE(messages().back(), messageBoxText(1489_msg));
        QCOMPARE(dataModule().room(7)->Desc, std::string("Camera ospiti"));
    }

    void renumberingCarriesEverythingAttached() {
        Database& db = dataModule().connection();
        auto count = [&](const char* sql, std::int64_t value) {
            return std::get<std::int64_t>(*db.scalar(sql, {value}));
        };
        // Room 1 has circuits and is the start of supply runs; give it default runs too.
        DefaultPassage run{.A1 = 1, .DA1 = 5, .LL = 2};
        dataModule().postDefaultPassage(run);
        DefaultPassage through{.A1 = 2, .DA1 = 1, .LL = 3};
        dataModule().postDefaultPassage(through);
        const auto circuits = count("SELECT COUNT(*) FROM TXCircuiti WHERE Codamb = ?", 1);
        const auto runsFrom = count("SELECT COUNT(*) FROM TXAmbcol WHERE Ad_amb = ?", 1);
        QVERIFY(circuits > 0 && runsFrom > 0);

        for (const char* refused : {"2", "0", "1.5", "abc", "-3"}) {
            answerInputBox(refused);
            runOnRoom(1, Cambiatemperaturadimandata1);
            QCOMPARE(messages().back(), messageBoxText(1489_msg));
        }
        QVERIFY(dataModule().room(1));
        answerInputBox("42");
        runOnRoom(1, Cambiatemperaturadimandata1);
        QVERIFY(!dataModule().room(1));
        QCOMPARE(dataModule().room(42)->Desc, std::string("Soggiorno"));
        QCOMPARE(count("SELECT COUNT(*) FROM TXCircuiti WHERE Codamb = ?", 42), circuits);
        QCOMPARE(count("SELECT COUNT(*) FROM TXAmbcol WHERE Ad_amb = ?", 42), runsFrom);
        QCOMPARE(count("SELECT COUNT(*) FROM TXAmbCol_defa WHERE A1 = ?", 42), std::int64_t{1});
        QCOMPARE(count("SELECT COUNT(*) FROM TXAmbCol_defa WHERE DA1 = ?", 42), std::int64_t{1});
        QCOMPARE(count("SELECT COUNT(*) FROM TXCircuiti WHERE Codamb = ?", 1), std::int64_t{0});
        QCOMPARE(count("SELECT COUNT(*) FROM TXAmbcol WHERE Ad_amb = ?1 OR Codamb = ?1", 1), std::int64_t{0});
        QCOMPARE(count("SELECT COUNT(*) FROM TXAmbCol_defa WHERE A1 = ?1 OR DA1 = ?1", 1), std::int64_t{0});
        QCOMPARE(heatLoss.renumbered, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 42}}));
        QCOMPARE(window->findChild<QTreeView*>("dxDBTreeList1")->currentIndex().data().toString(), "42 - Soggiorno");
    }

    void reloadingTheSystemKeepsOnlyOfferedSpacings() {
        // The demo system's firm offers 50 to 300 mm in steps of 50.
        Room offered = *dataModule().room(1), other = *dataModule().room(2);
        offered.FXResPasso = 150, other.FXResPasso = 75, other.FxMarPasso = 350, other.tipoPav = "B50P20C";
        dataModule().writeRoom(offered), dataModule().writeRoom(other);
        QVERIFY(window->selectNode(NodeKind::GeneralData));
        QVERIFY(window->preparePopupMenu());
        window->popupMenu()->item(RicaricaSistema1)->trigger();
        for (const Room& room : dataModule().rooms()) {
            QCOMPARE(room.tipoPav, std::string("B30P16C"));
            QCOMPARE(room.CODPANN, std::string("PB30"));
        }
        QCOMPARE(dataModule().room(1)->FXResPasso, 150.0);
        QCOMPARE(dataModule().room(2)->FXResPasso, 0.0);
        QCOMPARE(dataModule().room(2)->FxMarPasso, 0.0);
        QVERIFY(!dataModule().recalculationPending()); // recalculated at once

        // A system the catalog lacks changes no room.
        GeneralData general = *dataModule().generalData();
        general.cod_pav = "MISSING";
        { const TDMPannNew::RuleSuspension held(dataModule()); dataModule().postGeneralData(general); }
        other = *dataModule().room(2);
        other.tipoPav = "B50P20C";
        dataModule().writeRoom(other);
        QVERIFY(!dataModule().reloadRooms(TDMPannNew::RoomReload::System));
        QCOMPARE(dataModule().room(2)->tipoPav, std::string("B50P20C"));
    }

    void reloadingScreedAndSpacingsFromTheGeneralData() {
        GeneralData general = *dataModule().generalData();
        general.Spes_massetto = 60, general.PassoProgettoRes = 100, general.PassoProgettoMar = 75;
        { const TDMPannNew::RuleSuspension held(dataModule()); dataModule().postGeneralData(general); }
        QVERIFY(dataModule().reloadRooms(TDMPannNew::RoomReload::Screed));
        QVERIFY(dataModule().reloadRooms(TDMPannNew::RoomReload::Spacings));
        for (const Room& room : dataModule().rooms()) {
            QCOMPARE(room.Spes_massetto, 60.0);
            QCOMPARE(room.FXResPasso, 100.0);
            QCOMPARE(room.FxMarPasso, 0.0); // 75 is no spacing of the system
        }
    }

    void choosingAnotherSystemResetsTheDesignSpacings() {
        GeneralData general = *dataModule().generalData();
        general.PassoProgettoRes = 100, general.PassoProgettoMar = 150;
        dataModule().postGeneralData(general);
        QVERIFY(window->selectNode(NodeKind::GeneralData));
        emit window->pages().dxDBInspector7->valueEdited("cod_pav", QString("B50P20C"));
        general = *dataModule().generalData();
        QCOMPARE(general.cod_pav, std::string("B50P20C"));
        QCOMPARE(general.PassoProgettoRes, std::int64_t{0});
        QCOMPARE(general.PassoProgettoMar, std::int64_t{0});
    }

    void roomSystemChoiceClearsFixedSpacings() {
        Room room = *dataModule().room(3);
        room.FXResPasso = 100;
        dataModule().writeRoom(room);
        QVERIFY(window->selectNode(NodeKind::Room, "3"));
        emit window->pages().dxDBInspector4->valueEdited("tipoPav", QString("B50P20C"));
        room = *dataModule().room(3);
        QCOMPARE(room.tipoPav, std::string("B50P20C"));
        QCOMPARE(room.Codtubo, std::string("PEX20"));
        QCOMPARE(room.FXResPasso, 0.0);
    }

    // Editing surfaces writes back only what the dialog shows, and showing a
    // room rewrites nothing (its air flow stays).
    void editingARoomKeepsWhatTheDialogDoesNotShow() {
        Room room = *dataModule().room(4);
        room.FXResPasso = 150, room.Ventilazione = 40, room.altezza = 2.5;
        dataModule().writeRoom(room);
        QVERIFY(window->selectNode(NodeKind::Room, "4"));
        dialogs.then([](QDialog& dialog) {
            auto& rooms = static_cast<TInseriscoAmbienti&>(dialog);
            QCOMPARE(rooms.entry().airFlow, 40.0);
            rooms.dxSuppan->setValue(rooms.dxSupT->value() - 1);
            rooms.execute();
        });
        emit window->pages().dxDBInspector4->buttonClicked("Suppan");
        const Room edited = *dataModule().room(4);
        QCOMPARE(edited.Suppan, room.SupT - 1);
        QCOMPARE(edited.FXResPasso, 150.0);
        QCOMPARE(edited.Ventilazione, 40.0);
    }

    void systemFilterTicksDecideTheSystems() {
        TFFiltra_sistemi filter;
        test::saveDialogShot(filter);
        const int all = filter.systemGrid()->rowCount();
        QVERIFY(all > 0);
        filter.categoryBox()->setCurrentText("Liscio");
        QCOMPARE(filter.panelList()->count(), 1);
        QCOMPARE(filter.systemGrid()->rowCount(), 1);
        filter.panelList()->item(0)->setCheckState(Qt::Unchecked);
        filter.refreshSystems();
        QCOMPARE(filter.systemGrid()->rowCount(), 0);
        // The tick is in the catalog: a new window shows it, and every category lost the system.
        TFFiltra_sistemi again;
        QCOMPARE(again.systemGrid()->rowCount(), all - 1);
        again.categoryBox()->setCurrentText("Liscio");
        QCOMPARE(again.panelList()->item(0)->checkState(), Qt::Unchecked);
        again.panelList()->item(0)->setCheckState(Qt::Checked);
        again.refreshSystems();
        // A double-click hands the system back.
        again.systemGrid()->cellDoubleClicked(0, 0);
        QCOMPARE(again.chosenSystem(), "L30P16C");
        QCOMPARE(again.result(), int(QDialog::Accepted));
    }

    void systemButtonTakesTheChosenSystem() {
        dialogs.then([](QDialog& dialog) {
            auto& filter = static_cast<TFFiltra_sistemi&>(dialog);
            filter.sortByPipe()->setChecked(true);
            filter.refreshSystems();
            for (int r = 0; r < filter.systemGrid()->rowCount(); ++r)
                if (filter.systemGrid()->item(r, 0)->data(Qt::UserRole).toString() == "B50P16C")
                    emit filter.systemGrid()->cellDoubleClicked(r, 0);
        });
        QVERIFY(window->selectNode(NodeKind::GeneralData));
        emit window->pages().dxDBInspector7->buttonClicked("cod_pav");
        QCOMPARE(dialogs.shown, std::vector<QString>{"TFFiltra_sistemi"});
        QCOMPARE(dataModule().generalData()->cod_pav, std::string("B50P16C"));
    }

    void rollsButtonOpensTheAvailabilityWindow() {
        QString shown;
        dialogs.then([&](QDialog& dialog) { shown = dialog.objectName(); });
        QVERIFY(window->selectNode(NodeKind::GeneralData));
        emit window->pages().dxDBInspector7->buttonClicked("rotoli");
        QCOMPARE(shown, QStringLiteral("TFeditrotoli"));
    }

    // The slab-resistance buttons open the floor and ceiling library; the
    // chosen floor's resistance, as shown, goes into the general data or
    // the room, and the room's downward losses follow. Floor F0004: 1 cm
    // tiles λ 1.3, 6 cm screed λ 1.4, 20+4 clay-concrete slab C 2.78, 1.5 cm
    // gypsum plaster λ 0.40: R = 0.0077 + 0.0429 + 0.3597 + 0.0375 = 0.4478,
    // shown "0.45"; F0001 (slab on ground) shows "0.24".
    void slabResistanceButtonsTakeALibraryFloor() {
        const auto takeFloor = [this](const char* NFILE) {
            dialogs.then([NFILE](QDialog& dialog) {
                auto& library = static_cast<FloorLibraryDialog&>(dialog);
                library.select(QString::fromLatin1(NFILE));
                test::saveDialogShot(dialog);
                clickOk(dialog);
            });
        };
        QVERIFY(window->selectNode(NodeKind::GeneralData));
        dialogs.then([](QDialog& dialog) {
            // The material archive opens beside the library, once.
            auto& library = static_cast<FloorLibraryDialog&>(dialog);
            library.show();
            QTRY_COMPARE(library.findChildren<MaterialArchiveDialog*>().size(), 1);
            // Wider than the screen beside the library: kept on it.
            const QRect screen = library.screen()->availableGeometry();
            QVERIFY(screen.contains(library.findChild<MaterialArchiveDialog*>()->frameGeometry()));
            library.openMaterialArchive();
            QCOMPARE(library.findChildren<MaterialArchiveDialog*>().size(), 1);
            library.reject();
        });
        emit window->pages().dxDBInspector7->buttonClicked("Ru_sotto");
        takeFloor("F0004");
        emit window->pages().dxDBInspector7->buttonClicked("Ru_sotto");
        QCOMPARE(dialogs.shown, (std::vector<QString>{"Tigro_pann", "Tigro_pann"}));
        QCOMPARE(dataModule().generalData()->Ru_sotto, 0.45);

        const std::int64_t Amb = dataModule().rooms().front().Amb.value();
        const auto downwardLosses = [&] {
            double sum = 0;
            for (const Circuit& circuit : dataModule().circuits())
                if (circuit.Codamb == Amb)
                    sum += dataModule().calculation().results().circuit(circuit.id_circuito)->V_pot_basso;
            return sum;
        };
        QVERIFY(window->selectNode(NodeKind::Room, QString::number(Amb)));
        takeFloor("F0001");
        emit window->pages().dxDBInspector4->buttonClicked("RU_sotto");
        QCOMPARE(dataModule().room(Amb)->RU_sotto, 0.24);
        window->runRecalculationPass({});
        const double onGround = downwardLosses();
        takeFloor("F0004");
        emit window->pages().dxDBInspector4->buttonClicked("RU_sotto");
        QCOMPARE(dataModule().room(Amb)->RU_sotto, 0.45);
        window->runRecalculationPass({});
        // More resistance below, less heat lost downwards.
        QVERIFY(downwardLosses() < onGround);
    }

    void floorTemperatureLimitIsStored() {
        dialogs.then([](QDialog& dialog) {
            auto& limit = static_cast<TF_29&>(dialog);
            limit.trackBar()->setValue(40);
            QCOMPARE(limit.valueLabel()->text(), " 40");
            // Red above the saved occupied-zone limit.
            if (floorLimits().configured().floorOccupiedSaved < 40)
                QVERIFY(limit.valueLabel()->styleSheet().contains("red"));
            test::saveDialogShot(dialog);
            clickOk(dialog);
        });
        QVERIFY(window->selectNode(NodeKind::GeneralData));
        emit window->pages().dxDBInspector7->buttonClicked("Temp_pavimento");
        QCOMPARE(dataModule().generalData()->Temp_pavimento, std::int64_t{40});
    }

    void coveringListComputesAResistance() {
        TFlistpav list;
        list.presentCalculator = [](QDialog& dialog) {
            auto& calculator = static_cast<TFcalcr&>(dialog);
            calculator.lambdaEdit()->setText("0");
            calculator.thicknessEdit()->setText("1");
            clickOk(dialog);
            test::saveDialogShot(dialog);
            calculator.lambdaEdit()->setText("0,2");
            clickOk(dialog);
        };
        test::saveDialogShot(list);
        list.editor()->grid()->setCurrentCell(3, 0);
        list.calculateResistance();
        QCOMPARE(messages(), std::vector<std::string>{messageBoxText(3076_msg)});
        // 1 cm / 100 / 0.2 W/mK = 0.05 m²K/W
        const auto rows = coveringRows(dataModule().connection());
        QCOMPARE(rows[3].Valore, 0.05);
        // A new covering, and an unreadable value refused by message.
        list.editor()->insertRow();
        const int row = list.editor()->grid()->rowCount() - 1;
        list.editor()->setCell(row, 0, "Resina");
        list.editor()->setCell(row, 1, "0,005");
        QVERIFY(list.editor()->postPending());
        QCOMPARE(coveringRows(dataModule().connection()).back().Valore, 0.005);
        list.editor()->setCell(row, 1, "x");
        QVERIFY(!list.editor()->postPending());
        QCOMPARE(coveringRows(dataModule().connection()).back().Valore, 0.005);
    }

    void descriptionListAddsInTheCurrentLanguage() {
        TFdescrizioni editor;
        const int before = editor.editor()->grid()->rowCount();
        editor.editor()->insertRow();
        editor.editor()->setCell(before, 0, "Wine cellar with a name far longer than the sixty-four characters it may hold");
        editor.accept();
        test::saveDialogShot(editor);
        const auto rows = roomDescriptions(programData(), 1);
        QCOMPARE(int(rows.size()), before + 1);
        QCOMPARE(rows.back().Descrizione.size(), std::size_t{64});
    }

    void coherenceReportListsRoomsWithUnknownCoverings() {
        Room room = *dataModule().room(2);
        room.Codriv = 999, room.Pavimento = "Sughero", room.rlambda = 0.07;
        dataModule().writeRoom(room);
        const QString path = QString::fromStdString(currentFile().projectPath);
        dialogs.then([](QDialog& dialog) {
            auto& report = static_cast<TFCoerenza_pavimenti&>(dialog);
            QCOMPARE(report.grid()->rowCount(), 1);
            QCOMPARE(report.grid()->item(0, 0)->text(), "2:Cucina");
            QCOMPARE(report.grid()->item(0, 2)->text(), "999");
            test::saveDialogShot(dialog);
        });
        QVERIFY(window->openProjectFile(path));
        QCOMPARE(dialogs.shown, std::vector<QString>{"TFCoerenza_pavimenti"});
    }
};

QTEST_MAIN(RoomCommandsTest)
#include "test_room_commands.moc"
