// The bill print options and the attachments dialog through their real
// widgets, on a copy of the demo project and of the program-data database.
// LUMIVARA_SHOTS=folder saves a picture of each dialog there for a look.
#include "DemoCopy.h"
#include "Screenshots.h"
#include "TestSupport.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "data/BillAttachments.h"
#include "data/Database.h"
#include "data/OfferHeader.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "quantities/BillComputation.h"
#include "ui/BillPrintCommand.h"
#include "ui/TAllegatiRTF.h"
#include "ui/TF_opzioni_stampa_cm.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

using namespace lumivara;
using namespace lumivara::ui;
namespace fs = std::filesystem;

namespace {

} // namespace

class BillPrintOptionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;
    std::unique_ptr<test::RecordedInterface> ui;
    std::string programDataPath, folder, picked;
    FirmSettings firm;

    // The options dialog, with the attachments dialog answered by `answer`
    // as soon as it runs.
    std::unique_ptr<TF_opzioni_stampa_cm> optionsDialog(Database& programData,
                                                         std::function<void(TAllegatiRTF&)> answer = {}) {
        auto dialog = std::make_unique<TF_opzioni_stampa_cm>(dataModule(), firm, programData, folder);
        connect(dialog.get(), &TF_opzioni_stampa_cm::attachmentsDialogShown, dialog.get(), [answer](TAllegatiRTF* shown) {
            QTimer::singleShot(0, shown, [answer, shown] { answer(*shown); });
        });
        return dialog;
    }

    static void clickOk(QWidget& window) {
        QTest::mouseClick(window.findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        scratch = test::startUpForWindows();
        // The bill writes the working catalog: one of the test's own, beside other test processes.
        currentFile().catalogFile = scratch->file("CQVZ.db");
    }

    void init() {
        ui = std::make_unique<test::RecordedInterface>();
        const std::string project = test::copyDemo(*scratch);
        QVERIFY(openProject(project));
        programDataPath = scratch->file("programdata.db");
        fs::copy_file(test::suiteDir() + "/programdata.db", programDataPath, fs::copy_options::overwrite_existing);
        {
            Database programData(programDataPath);
            saveAttachments(programData, {}); // without the edition's own sheet
        }
        folder = scratch->file("Allegati");
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::create_directories(scratch->file("picked"));
        picked = scratch->file("picked/sheet.jpeg");
        QVERIFY(writeFileAtomically(picked, "jpeg bytes"));
        firm = FirmSettings{};
    }

    void cleanup() {
        dataModule().disconnect();
        currentFile().clearProjectFile();
        ui.reset();
    }

    void optionsFollowTheFirmSettingsAndEditTheHeader() {
        struct Case {
            bool vatVisible, executiveVisible, discountAndTransport, attachmentTable;
        };
        for (const Case c : {Case{true, true, true, true}, Case{false, false, false, false}}) {
            firm.computo_IVA_vis = c.vatVisible;
            firm.computo_di_massimastampa = c.executiveVisible;
            firm.ScontoTrasporto = c.discountAndTransport;
            Database programData(programDataPath);
            if (!c.attachmentTable)
                programData.exec("DROP TABLE JPGInfotecniche");
            auto dialog = optionsDialog(programData);
            QCOMPARE(!dialog->vat()->isHidden(), c.vatVisible);
            QCOMPARE(!dialog->executive()->isHidden(), c.executiveVisible);
            QCOMPARE(!dialog->discount()->parentWidget()->isHidden(), c.discountAndTransport);
            QCOMPARE(!dialog->transport()->parentWidget()->isHidden(), c.discountAndTransport);
            QCOMPARE(!dialog->attachments()->isHidden(), c.attachmentTable);
            // Defaults: short and long description; prices, whole packs and VAT
            // checked; the installer's rolls page left out.
            QVERIFY(dialog->shortAndLong()->isChecked());
            QVERIFY(!dialog->rolls()->isChecked());
            QVERIFY(dialog->prices()->isChecked() && dialog->executive()->isChecked() && dialog->vat()->isChecked());
        }
        firm.ScontoTrasporto = true;
        Database programData(programDataPath);
        auto dialog = optionsDialog(programData);
        test::saveShotWhenAsked(*dialog, "TF_opzioni_stampa_cm");
        dialog->discount()->setValue(12.5);
        dialog->transport()->setValue(80);
        dialog->shortOnly()->setChecked(true);
        dialog->prices()->setChecked(false);
        dialog->rolls()->setChecked(true);
        // The offer: typed here, kept in the project header.
        dialog->findChild<QLineEdit*>("Numero_offerta")->setText(QStringLiteral("2026/7"));
        dialog->findChild<QSpinBox*>("Validita_offerta")->setValue(60);
        dialog->findChild<QPlainTextEdit*>("Indirizzo_committente")->setPlainText(QStringLiteral("Via Verdi 7\nMilano"));
        dialog->findChild<QDateEdit*>("Data_offerta")->setDate(QDate(2026, 12, 10));
        clickOk(*dialog);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dataModule().header()->Sconto, 12.5);
        QCOMPARE(dataModule().header()->Trasporto, 80.0);
        const BillPrintOptions options = dialog->options();
        QCOMPARE(options.descriptionKind, 1);
        QVERIFY(!options.showPrices && options.showVAT && options.executiveQuantities && options.printRolls);
        QVERIFY(options.attachments.empty());
        const OfferHeader offer = readOfferHeader(dataModule().connection());
        QCOMPARE(offer.Numero_offerta, std::string("2026/7"));
        QCOMPARE(offer.Validita_offerta, std::int64_t{60});
        QCOMPARE(offer.Indirizzo_committente, std::string("Via Verdi 7\nMilano"));
        QCOMPARE(offer.Data_offerta, std::string("2026-12-10"));
        QCOMPARE(dataModule().header()->Committente, std::string("Famiglia Bellini")); // the rest of the header kept
    }

    void cancelledAttachmentsKeepTheOptionsOpenAndAreSaved() {
        Database programData(programDataPath);
        auto dialog = optionsDialog(programData, [this](TAllegatiRTF& attachments) {
            QVERIFY(attachments.addFile(QString::fromStdString(picked)));
            QTest::mouseClick(attachments.findChild<QPushButton*>("Button_Annulla"), Qt::LeftButton);
        });
        dialog->attachments()->setChecked(true);
        clickOk(*dialog);
        QCOMPARE(dialog->result(), int(QDialog::Rejected)); // never closed: still open for another try
        const std::vector<AttachmentRow> stored = loadAttachments(programData);
        QCOMPARE(stored.size(), std::size_t{1});
        // Stored without its extension, and found again as the ".jpeg" it is.
        QCOMPARE(stored[0].nomeImmagineJPG, std::string("sheet"));
        QCOMPARE(stored[0].Categoria, std::string("sheet"));
        QVERIFY(fileExists(folder + "/sheet.jpeg"));
    }

    void chosenAttachmentsReachTheOptionsInIdOrder() {
        Database programData(programDataPath);
        saveAttachments(programData, {{0, "Pipes", "pipe", false}, {0, "Boards", "board", false}});
        auto dialog = optionsDialog(programData, [this](TAllegatiRTF& attachments) {
            QCOMPARE(attachments.grid()->rowCount(), 2);
            QCOMPARE(attachments.grid()->item(0, 1)->text(), QStringLiteral("Boards")); // by category
            attachments.grid()->item(0, 0)->setCheckState(Qt::Checked);
            attachments.grid()->item(1, 0)->setCheckState(Qt::Checked);
            QVERIFY(attachments.addFile(QString::fromStdString(picked)));
            // A different file of the same name: refused (the question answered no), nothing added.
            (*ui)->answer = false;
            const std::string other = scratch->file("sheet.jpeg");
            QVERIFY(writeFileAtomically(other, "other bytes"));
            QVERIFY(!attachments.addFile(QString::fromStdString(other)));
            QCOMPARE((*ui)->questions.size(), std::size_t{1});
            // A picture already in the folder is taken as it is.
            QVERIFY(attachments.addFile(QString::fromStdString(folder + "/sheet.jpeg")));
            test::saveShotWhenAsked(attachments, "TAllegatiRTF");
            attachments.grid()->setCurrentCell(3, 1);
            QTest::mouseClick(attachments.findChild<QPushButton*>("Button_Cancella"), Qt::LeftButton);
            QTest::mouseClick(attachments.findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
        });
        dialog->attachments()->setChecked(true);
        clickOk(*dialog);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->options().attachments, (std::vector<std::string>{"pipe", "board", "sheet"}));
        std::string bytes;
        QVERIFY(readFile(folder + "/sheet.jpeg", bytes));
        QCOMPARE(bytes, std::string("jpeg bytes"));
        QCOMPARE(loadAttachments(programData).size(), std::size_t{3});
    }

    void printCommandWritesTheDocumentBesideTheProject() {
        TDMPannNew& module = dataModule();
        module.setRecalculationPending();
        module.calculation().recalculate({.chooseSupplyTemperature = true, .writeManifoldResults = true,
                                          .allowTreeRebuild = true, .rebuildTreeOnDeletion = false});
        quantities::runBillCommand(module.connection(), quantities::billInputFromCalculation(module));
        const std::string document = scratch->file("demo_CM.rtf");
        fs::remove(document);
        // Cancelled options print nothing; confirmed ones write the document and offer it.
        for (const char* button : {"Button_Annulla", "Button_OK"}) {
            QTimer::singleShot(0, [button] {
                QWidget* options = QApplication::activeModalWidget();
                QVERIFY(options && options->objectName() == QStringLiteral("TF_opzioni_stampa_cm"));
                QTest::mouseClick(options->findChild<QPushButton*>(button), Qt::LeftButton);
            });
            QCOMPARE(runBillPrintCommand(nullptr), std::string(button) == "Button_OK");
            QCOMPARE(fs::exists(document), std::string(button) == "Button_OK");
        }
        QCOMPARE((*ui)->documents, std::vector<std::string>{document});
        std::string rtf;
        QVERIFY(readFile(document, rtf));
        QVERIFY(rtf.find("\\jpegblip") != std::string::npos);
    }

    void readOnlyProgramDataStillPrintsThisChoice() {
        {
            Database writable(programDataPath);
            saveAttachments(writable, {{0, "Pipes", "pipe", false}});
        }
        Database programData(programDataPath, Database::OpenMode::ReadOnly);
        auto dialog = optionsDialog(programData, [this](TAllegatiRTF& attachments) {
            QVERIFY(attachments.addFile(QString::fromStdString(picked)));
            QTest::mouseClick(attachments.findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
        });
        dialog->attachments()->setChecked(true);
        clickOk(*dialog);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->options().attachments, std::vector<std::string>{"sheet"});
        QCOMPARE((*ui)->messages, std::vector<std::string>{messageBoxText(93011_msg)});
        QCOMPARE(loadAttachments(programData).size(), std::size_t{1}); // the stored rows kept
    }
};

QTEST_MAIN(BillPrintOptionsTest)
#include "test_bill_print_options.moc"
