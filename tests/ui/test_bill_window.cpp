// The bill window opened from the main window's menu on a copy of the demo
// project, through its real widgets. LUMIVARA_SHOTS=folder saves a picture
// of the window there for a look.
#include "DemoCopy.h"
#include "TestSupport.h"

#include "app/FirmDetails.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "data/Database.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "quantities/BillComputation.h"
#include "reports/PdfCopy.h"
#include "reports/TdPrint.h"
#include "ui/BillAlternativesPanel.h"
#include "ui/BillArticleModel.h"
#include "ui/Captions.h"
#include "ui/TFMainNew.h"
#include "ui/TForm_cmW.h"
#include "ui/TFormcm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>
#include <set>

using namespace lumivara;
using namespace lumivara::ui;
namespace fs = std::filesystem;

namespace {

std::set<std::int64_t> levels(const BillArticleModel& model) {
    std::set<std::int64_t> out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.insert(model.article(row).Livellon);
    return out;
}

int rowOf(const BillArticleModel& model, const std::string& code) {
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.article(row).row.Codice == code)
            return row;
    return -1;
}

std::set<std::string> codes(const BillArticleModel& model) {
    std::set<std::string> out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.insert(model.article(row).row.Codice);
    return out;
}

bool anyStartsWith(const std::set<std::string>& codes, const std::string& start) {
    for (const auto& code : codes)
        if (code.starts_with(start))
            return true;
    return false;
}

// The column of the active list that shows `column`.
int shownColumn(const BillArticleModel& model, BillArticleModel::Column column) {
    for (int c = 0; c < model.columnCount(); ++c)
        if (model.column(c) == column)
            return c;
    return -1;
}

std::int64_t addedInProject(const std::string& code) {
    const auto added = dataModule().connection().scalar("SELECT aggiunti FROM TX_CM_TMP WHERE Codice = ?", {code});
    return added ? std::get<std::int64_t>(*added) : -1;
}

} // namespace

class BillWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;
    std::unique_ptr<test::RecordedInterface> ui;
    std::unique_ptr<TFMainNew> window;
    // The windows the bill window opens, by name, and what a test does with them.
    std::vector<QString> opened;
    std::function<void(TFormcm&)> onBill;
    std::function<void(QDialog&)> onOther;

    // "Computo metrico" through the menu; `test` runs on the shown window.
    void openBill(std::function<void(TFormcm&)> test) {
        bool shown = false;
        onBill = [&shown, test = std::move(test)](TFormcm& bill) {
            shown = true;
            test(bill);
        };
        window->findChild<QAction*>("Computometrico2")->trigger();
        QVERIFY(shown);
    }

    static void changeCatalog(const std::string& sql, const std::vector<SqlValue>& values = {}) {
        dataModule().connection().exec(sql, values);
    }

private slots:
    void initTestCase() {
        scratch = test::startUpForWindows();
        // The bill writes the working catalog: one of the test's own.
        currentFile().catalogFile = scratch->file("CQVZ.db");
    }

    void init() {
        ui = std::make_unique<test::RecordedInterface>();
        const std::string project = test::copyDemo(*scratch);
        window = std::make_unique<TFMainNew>();
        window->setFileChooser([project](bool) { return QString::fromStdString(project); });
        window->findChild<QAction*>("Apri1")->trigger();
        opened.clear();
        onOther = nullptr;
        window->setDialogPresenter([this](QDialog& dialog) {
            if (auto* bill = qobject_cast<TFormcm*>(&dialog))
                return onBill(*bill);
            opened.push_back(dialog.objectName());
            if (onOther)
                onOther(dialog);
        });
    }

    void cleanup() {
        // The working catalog is the test's own and outlives each test: the
        // rule cases get their warnings back as the catalog ships them.
        changeCatalog("UPDATE catalog.AQVZCASI SET Nwarning = NULL WHERE Codice IN ('ADDM10', 'MCF05')");
        window.reset();
        dataModule().disconnect();
        currentFile().clearProjectFile();
        ui.reset();
    }

    // "Computo metrico" computes the bill and shows it; the lists filter by
    // level and move articles in and out of the bill; "Stampa" runs the print.
    void menuShowsTheComputedBillAndMovesArticles() {
        QVERIFY(window->findChild<QAction*>("Computometrico2")->isEnabled());
        openBill([&](TFormcm& billWindow) {
            TFormcm* bill = &billWindow;
            Database& project = dataModule().connection();
            // The demo's bill, worked out with the project's designer: net 3786.50 €
            // (30 kg of screed additive at 3.40).
            QCOMPARE(bill->netTotal()->text(), QStringLiteral("3786.50 €"));
            QCOMPARE(bill->warningCount()->text(),
                     QStringLiteral("Warning : %1").arg(quantities::billWarnings(project).size()));
            QVERIFY(!bill->updateButton()->isEnabled());
            if (const QByteArray folder = qgetenv("LUMIVARA_SHOTS"); !folder.isEmpty()) {
                bill->show();
                QTest::qWait(50);
                bill->grab().save(QString::fromUtf8(folder) + "/TFormcm.png");
            }
            // The demo's edition: the active list without its code column, with offcuts.
            QVERIFY(bill->activeList()->isColumnHidden(BillArticleModel::Code));
            QVERIFY(!bill->activeList()->isColumnHidden(BillArticleModel::Offcut));
            BillArticleModel& available = bill->availableModel();
            BillArticleModel& active = bill->activeModel();
            double cost = 0;
            for (int row = 0; row < active.rowCount(); ++row)
                cost += quantities::articleCosts(active.article(row).row)->Costo;
            QCOMPARE(QString::number(cost, 'f', 2) + QStringLiteral(" €"), bill->netTotal()->text());

            // No filter down: levels 1 to 12; one down: its level; another takes its place.
            const int all = available.rowCount();
            QVERIFY(levels(available).size() > 2 && *levels(available).begin() >= 1 && *levels(available).rbegin() <= 12);
            auto* first = bill->findChild<QToolButton*>("Filtro1");
            auto* second = bill->findChild<QToolButton*>("Filtro2");
            QVERIFY(!first->isHidden() && !first->text().isEmpty());
            first->click();
            QCOMPARE(levels(available), std::set<std::int64_t>{1});
            second->click();
            QVERIFY(!first->isChecked());
            QCOMPARE(levels(available), std::set<std::int64_t>{2});
            second->click();
            QCOMPARE(available.rowCount(), all);

            // "==>" puts an article outside the bill into it with one unit added, "<==" takes it out again.
            int pick = -1;
            for (int row = 0; row < available.rowCount() && pick < 0; ++row)
                if (available.article(row).row.selez == 0)
                    pick = row;
            QVERIFY(pick >= 0);
            const std::string code = available.article(pick).row.Codice;
            QVERIFY(rowOf(active, code) < 0);
            bill->availableList()->setCurrentIndex(available.index(pick, 0));
            bill->findChild<QPushButton*>("Aggiungi")->click();
            QVERIFY(rowOf(active, code) >= 0);
            QCOMPARE(addedInProject(code), std::int64_t{1});
            QVERIFY(bill->netTotal()->text() != QStringLiteral("3786.50 €"));
            bill->activeList()->setCurrentIndex(active.index(rowOf(active, code), 0));
            bill->findChild<QPushButton*>("Togli")->click();
            QCOMPARE(rowOf(active, code), -1);
            QCOMPARE(addedInProject(code), std::int64_t{0});
            QCOMPARE(bill->netTotal()->text(), QStringLiteral("3786.50 €"));

            bool printOffered = false;
            QTimer::singleShot(0, [&] {
                QWidget* options = QApplication::activeModalWidget();
                printOffered = options && options->objectName() == QStringLiteral("TF_opzioni_stampa_cm");
                if (options)
                    QTest::mouseClick(options->findChild<QPushButton*>("Button_Annulla"), Qt::LeftButton);
            });
            bill->findChild<QPushButton*>("Stampa")->click();
            QVERIFY(printOffered);
        });
    }
    // An addition typed in the active list is posted through the package
    // rounding and the totals follow; a row can be neither deleted nor
    // inserted; a click shows the article's hint.
    void editsRoundToPackagesAndRowsStay() {
        openBill([&](TFormcm& bill) {
            bill.show();
            QVERIFY(QTest::qWaitForWindowExposed(&bill));
            BillArticleModel& active = bill.activeModel();
            QTableView* list = bill.activeList();
            const int row = rowOf(active, "PB30");
            QVERIFY(row >= 0);
            // The demo's panel PB30: need 133 m², packs of 10, 140 billed at 9.80 (1372.00).
            // 8 added: e = 140 - 133 - 8 = -1 < 0, one pack more: 150, e = 9, within [0, 10).
            // Net: 3786.50 - 1372.00 + 150 x 9.80 = 3884.50.
            const QModelIndex added = active.index(row, shownColumn(active, BillArticleModel::Added));
            list->setCurrentIndex(added);
            list->edit(added);
            auto* editor = list->findChild<QSpinBox*>("AGGIUNTI");
            QVERIFY(editor);
            editor->setValue(8);
            QTest::keyClick(editor, Qt::Key_Return);
            QTRY_COMPARE(bill.netTotal()->text(), QStringLiteral("3884.50 €"));
            const int edited = rowOf(active, "PB30");
            QCOMPARE(active.article(edited).row.QT, std::int64_t{150});
            QCOMPARE(active.data(active.index(edited, shownColumn(active, BillArticleModel::Units)), Qt::DisplayRole),
                     QVariant(qlonglong{150}));
            QCOMPARE(active.data(active.index(edited, shownColumn(active, BillArticleModel::Cost)), Qt::DisplayRole),
                     QVariant(QStringLiteral("1470.00")));
            QCOMPARE(addedInProject("PB30"), std::int64_t{8});

            // Delete is refused with its message; Insert does nothing.
            const int rows = active.rowCount();
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Delete);
            QCOMPARE((**ui).messages.back(), std::string("Cancellazione non permessa"));
            const std::size_t messages = (**ui).messages.size();
            QTest::keyClick(list, Qt::Key_Insert);
            QCOMPARE(active.rowCount(), rows);
            QCOMPARE((**ui).messages.size(), messages);

            // The hints: with the unit price in the available list.
            const QString name = QString::fromStdString(active.article(edited).dbREVE);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(active.index(edited, shownColumn(active, BillArticleModel::Unit))).center());
            QCOMPARE(list->toolTip(), QStringLiteral("art.PB30: ") + name);
            BillArticleModel& available = bill.availableModel();
            QTableView* availableList = bill.availableList();
            QTest::mouseClick(availableList->viewport(), Qt::LeftButton, {},
                              availableList->visualRect(available.index(rowOf(available, "PB30"), 1)).center());
            QCOMPARE(availableList->toolTip(), QStringLiteral("art.PB30( 9.80 ): ") + name);

            // "Solo attivi" off: every article of the listed levels, to add to any of them.
            bill.findChild<QCheckBox*>("SoloAttivi")->click();
            QCOMPARE(active.rowCount(), available.rowCount());
        });
    }

    // A change of alternative waits for AGGIORNA, which then bills the
    // other article; the warnings window lists the cases that warn; the roll
    // stock window opens through the dispatcher and enables AGGIORNA.
    void alternativesWarningsAndRollStock() {
        // Two rule cases of the catalog copy get a warning: the screed
        // additive (billed in the demo) and the 5-way manifold with flow meters
        // (billed only with the second manifold alternative).
        changeCatalog("UPDATE catalog.AQVZCASI SET Nwarning = 'Dose per m3 di massetto' WHERE Codice = 'ADDM10'");
        changeCatalog("UPDATE catalog.AQVZCASI SET Nwarning = 'Verificare le portate' WHERE Codice = 'MCF05'");
        std::vector<std::vector<QString>> listed;
        onOther = [&](QDialog& dialog) {
            if (auto* warnings = qobject_cast<TForm_cmW*>(&dialog)) {
                QTableWidget* grid = warnings->grid();
                QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Warning"));
                std::vector<QString> rows;
                for (int r = 0; r < grid->rowCount(); ++r)
                    rows.push_back(grid->item(r, 0)->text() + "|" + grid->item(r, 2)->text());
                listed.push_back(rows);
            }
        };
        openBill([&](TFormcm& bill) {
            QCOMPARE(bill.warningCount()->text(), QStringLiteral("Warning : 1"));
            auto* showWarnings = bill.findChild<QPushButton*>("ElencoWarning");
            showWarnings->click();

            // The demo's three groups, each showing its chosen alternative.
            const auto& boxes = bill.alternatives().choices();
            QCOMPARE(boxes.size(), std::size_t{3});
            QComboBox* manifolds = bill.findChild<QComboBox*>("Alternativa_COLLETTORE");
            QVERIFY(manifolds);
            QCOMPARE(manifolds->currentText(), QStringLiteral("Manifold with lockshields")); // in English
            QCOMPARE(manifolds->count(), 2);
            QTest::keyClick(manifolds, Qt::Key_Down);
            QVERIFY(bill.updateButton()->isEnabled());
            QVERIFY(anyStartsWith(codes(bill.activeModel()), "MCD"));

            bill.updateButton()->click();
            const std::set<std::string> billed = codes(bill.activeModel());
            QVERIFY(billed.contains("MCF05") && billed.contains("MCF08"));
            QVERIFY(!anyStartsWith(billed, "MCD"));
            QVERIFY(!bill.updateButton()->isEnabled());
            QCOMPARE(bill.findChild<QComboBox*>("Alternativa_COLLETTORE")->currentText(),
                     QStringLiteral("Manifold with flow meters"));
            QCOMPARE(bill.warningCount()->text(), QStringLiteral("Warning : 2"));
            showWarnings->click();

            bill.findChild<QPushButton*>("Rotoli")->click();
            QCOMPARE(opened.back(), QStringLiteral("TFeditrotoli"));
            QVERIFY(bill.updateButton()->isEnabled());
        });
        // By short description: "Additivo ..." before "Collettore ...".
        const std::vector<std::vector<QString>> expected{
            {"ADDM10|Dose per m3 di massetto"}, {"ADDM10|Dose per m3 di massetto", "MCF05|Verificare le portate"}};
        QCOMPARE(listed, expected);
    }

    // "Firm details" stores the firm's identity; the totals then speak its currency.
    void firmDetailsAreStoredAndTheTotalsShowTheCurrency() {
        onOther = [&](QDialog& dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("FirmDetailsDialog"));
            dialog.findChild<QLineEdit*>("Nome")->setText(QStringLiteral("  Idrotermica Rossi "));
            dialog.findChild<QPlainTextEdit*>("Indirizzo")->setPlainText(QStringLiteral("Via Roma 1\n20100 Milano"));
            dialog.findChild<QLineEdit*>("Valuta")->setText(QStringLiteral("CHF"));
            QTest::mouseClick(dialog.findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
        };
        openBill([&](TFormcm& bill) {
            QVERIFY(bill.netTotal()->text().endsWith(QStringLiteral(" €")));
            bill.findChild<QPushButton*>("DatiDitta")->click();
            QVERIFY(bill.netTotal()->text().endsWith(QStringLiteral(" CHF")));
        });
        const FirmDetails firm = readFirmDetails();
        writeFirmDetails(FirmDetails{});
        QCOMPARE(firm.name, std::string("Idrotermica Rossi"));
        QCOMPARE(firm.address, std::string("Via Roma 1\n20100 Milano"));
        QCOMPARE(firm.currency, std::string("CHF"));
    }

    // The edition that lists by code bills the chosen alternative at once.
    void oneEditionRecomputesAtTheChoice() {
        const std::string savedEdition = process().editionCode;
        process().editionCode = "QUASSINO";
        openBill([&](TFormcm& bill) {
            QTest::keyClick(bill.findChild<QComboBox*>("Alternativa_COLLETTORE"), Qt::Key_Down);
            const std::set<std::string> billed = codes(bill.activeModel());
            QVERIFY(billed.contains("MCF05") && !anyStartsWith(billed, "MCD"));
            QVERIFY(!bill.updateButton()->isEnabled());
        });
        process().editionCode = savedEdition;
    }

    // A rule query that fails halfway: its message, and the window still
    // shows the bill it had (the core undid everything the run wrote).
    void aFailingRunKeepsTheBillShown() {
        const char* step = "SELECT MAX(Passo) FROM catalog.AQVYQuery WHERE Nome = 'Qcm_agg2A'";
        openBill([&](TFormcm& bill) {
            const std::set<std::string> before = codes(bill.activeModel());
            Database& project = dataModule().connection();
            const std::int64_t last = std::get<std::int64_t>(*project.scalar(step));
            const std::string text = std::get<std::string>(
                *project.scalar("SELECT Testo FROM catalog.AQVYQuery WHERE Nome = 'Qcm_agg2A' AND Passo = ?", {last}));
            changeCatalog("UPDATE catalog.AQVYQuery SET Testo = 'UPDATE no_such_table SET x = 1' "
                          "WHERE Nome = 'Qcm_agg2A' AND Passo = ?",
                          {last});
            bill.findChild<QPushButton*>("Rotoli")->click();
            const std::size_t messages = (**ui).messages.size();
            bill.updateButton()->click();
            changeCatalog("UPDATE catalog.AQVYQuery SET Testo = ? WHERE Nome = 'Qcm_agg2A' AND Passo = ?", {text, last});
            QCOMPARE((**ui).messages.size(), messages + 1);
            QVERIFY(QString::fromStdString((**ui).messages.back()).contains("no_such_table"));
            QCOMPARE(bill.netTotal()->text(), QStringLiteral("3786.50 €"));
            QCOMPARE(codes(bill.activeModel()), before);
            QVERIFY(bill.updateButton()->isEnabled());
            QCOMPARE(quantities::readTotals(project).TNetto, 3786.50);
        });
    }

    // At its normal size the window shows every column of both lists
    // whole (headings and figures; descriptions wrap), without a horizontal
    // scroll, the available list 20 : 80.
    void listsFitTheWindow() {
        openBill([&](TFormcm& bill) {
            bill.show();
            QVERIFY(QTest::qWaitForWindowExposed(&bill));
            QCOMPARE(bill.size(), QSize(TFormcm::kNormalWidth, TFormcm::kNormalHeight));
            for (QTableView* list : {bill.availableList(), bill.activeList()}) {
                QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
                QHeaderView* header = list->horizontalHeader();
                for (int c = 0; c < header->count(); ++c) {
                    if (list->isColumnHidden(c))
                        continue;
                    const QString heading = list->model()->headerData(c, Qt::Horizontal).toString();
                    QVERIFY2(header->sectionSize(c) >= header->fontMetrics().horizontalAdvance(heading) + 8,
                             qPrintable(heading));
                    const auto& model = *static_cast<const BillArticleModel*>(list->model());
                    if (model.column(c) == BillArticleModel::ShortDescription)
                        continue;
                    for (int row = 0; row < model.rowCount(); ++row) {
                        const QString text = model.data(model.index(row, c), Qt::DisplayRole).toString();
                        QVERIFY2(header->sectionSize(c) >= list->fontMetrics().horizontalAdvance(text) + 8,
                                 qPrintable(heading + ": " + text));
                    }
                }
            }
            QHeaderView* available = bill.availableList()->horizontalHeader();
            const int width = bill.availableList()->viewport()->width();
            QVERIFY(std::abs(available->sectionSize(0) - width / 5) <= 2);
            QCOMPARE(available->sectionSize(0) + available->sectionSize(1), width);
            if (const QByteArray folder = qgetenv("LUMIVARA_SHOTS"); !folder.isEmpty())
                bill.grab().save(QString::fromUtf8(folder) + "/TFormcm-normal.png");
        });
    }

    // "Salva come PDF": the bill document is written beside the PDF, under
    // its name, with the options chosen, then converted; without LibreOffice
    // the command says so and the RTF stays.
    void pdfCopyOfTheBill() {
        const QString target = QString::fromStdString(scratch->file("bill for the client.pdf"));
        const std::string rtf = scratch->file("bill for the client.rtf");
        QFile::remove(target);
        window->setPdfFileChooser([&](const QString&) { return target; });
        const std::string path = std::getenv("PATH");
        auto savePdf = [&](TFormcm& bill) {
            QTimer::singleShot(0, [] {
                if (QWidget* options = QApplication::activeModalWidget())
                    QTest::mouseClick(options->findChild<QPushButton*>("Button_OK"), Qt::LeftButton);
            });
            bill.findChild<QPushButton*>("StampaPDF")->click();
        };
        openBill([&](TFormcm& bill) {
            ::setenv("PATH", scratch->file("no programs here").c_str(), 1);
            savePdf(bill);
            ::setenv("PATH", path.c_str(), 1);
            QVERIFY(fs::file_size(rtf) > 0);
            QVERIFY(!QFileInfo::exists(target));
            QCOMPARE((**ui).messages.back(), msg(94001_msg) + " " + rtf);
            if (findPdfConverter().empty())
                return;
            savePdf(bill);
            QFile pdf(target);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QCOMPARE(pdf.read(4), QByteArray("%PDF"));
            QCOMPARE((**ui).documents.back(), target.toStdString());
        });
        if (findPdfConverter().empty())
            QSKIP("LibreOffice is not installed: the copy itself was not tried");
    }

    // The export buttons write the stored bill where the user chooses (the
    // extension added when missing) and say so; a folder that does not
    // exist gets the message naming the path, and no file.
    void exportsFromTheWindow() {
        openBill([&](TFormcm& bill) {
            QString target;
            std::vector<QString> filters;
            bill.setExportFileChooser([&](const QString& filter, const QString&) {
                filters.push_back(filter);
                return target;
            });
            const std::pair<const char*, QByteArray> exports[] = {{"csv", "\xEF\xBB\xBF"}, {"xlsx", "PK\x03\x04"}};
            for (const auto& [extension, start] : exports) {
                target = QString::fromStdString(scratch->file(std::string("bill for the client ") + extension));
                const QString written = target + "." + extension;
                QFile::remove(written);
                bill.findChild<QPushButton*>(QStringLiteral("Esporta_") + extension)->click();
                QFile file(written);
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(written));
                QVERIFY(file.read(start.size()) == start);
                QCOMPARE((**ui).messages.back(), msg(81_msg) + " " + written.toStdString());
                QVERIFY(filters.back().endsWith(QStringLiteral("(*.") + extension + ")"));
            }
            QVERIFY(QFile(QString::fromStdString(scratch->file("bill for the client csv.csv"))).size() > 0);
            target = QString::fromStdString(scratch->file("no such folder/bill.csv"));
            bill.findChild<QPushButton*>("Esporta_csv")->click();
            QVERIFY((**ui).messages.back().starts_with(msg(3650_msg)));
            QVERIFY(!fs::exists(scratch->file("no such folder")));
        });
    }

    void editionVariants_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("codeShown");
        QTest::addColumn<bool>("offcutShown");
        QTest::addColumn<bool>("amountLabelShown");
        QTest::addColumn<bool>("executiveCaptioned");
        // Empty: the heading of its message.
        QTest::addColumn<QString>("contentHeading");
        QTest::addColumn<bool>("layoutExports");
        QTest::newRow("demo edition") << "CQVZ" << 0 << false << true << true << true << QString() << false;
        QTest::newRow("by code") << "QUASSINO" << 0 << true << false << false << false << QString() << false;
        QTest::newRow("u.e. in Spanish") << "BRUNAX" << 2 << false << true << true << true << "u.e." << false;
        QTest::newRow("conf otherwise") << "BRUNAX" << 1 << false << true << true << true << QString() << false;
        QTest::newRow("page-layout exports") << "ODRAN" << 0 << false << true << true << true << QString() << true;
    }

    // What the editions change in the window, on the demo's catalog.
    void editionVariants() {
        QFETCH(QString, edition);
        QFETCH(int, language);
        const std::string savedEdition = process().editionCode;
        const int savedLanguage = process().language;
        process().editionCode = edition.toStdString();
        process().language = language;
        TFormcm bill({});
        const QString executive = messageText(3408_msg);
        process().editionCode = savedEdition;
        process().language = savedLanguage;
        // Headings are read as the list draws them.
        const QString content = messageText(3404_msg);
        QFETCH(bool, codeShown);
        QFETCH(bool, offcutShown);
        QFETCH(bool, amountLabelShown);
        QFETCH(bool, executiveCaptioned);
        QFETCH(QString, contentHeading);
        QCOMPARE(!bill.activeList()->isColumnHidden(BillArticleModel::Code), codeShown);
        QCOMPARE(!bill.activeList()->isColumnHidden(BillArticleModel::Offcut), offcutShown);
        QCOMPARE(!bill.findChild<QLabel*>("Label_importo")->isHidden(), amountLabelShown);
        QCOMPARE(bill.findChild<QGroupBox*>("Esecutivo")->title(), executiveCaptioned ? executive : QString());
        QCOMPARE(bill.activeModel().headerData(BillArticleModel::Content, Qt::Horizontal, Qt::DisplayRole).toString(),
                 contentHeading.isEmpty() ? content : contentHeading);
        QFETCH(bool, layoutExports);
        QCOMPARE(!bill.findChild<QPushButton*>("Esporta_db")->isHidden(), layoutExports);
        QCOMPARE(bill.findChild<QPushButton*>("Esporta_db")->text(), QStringLiteral("mbd"));
        QCOMPARE(!bill.findChild<QPushButton*>("Esporta_txt")->isHidden(), layoutExports);
        QVERIFY(!bill.findChild<QPushButton*>("Esporta_csv")->isHidden());
        QVERIFY(!bill.findChild<QPushButton*>("Esporta_xlsx")->isHidden());
        // Tax and gross totals are kept hidden in every edition.
        QVERIFY(bill.findChild<QLabel*>("TIVA")->isHidden() && bill.findChild<QLabel*>("TLordo")->isHidden());
    }
};

QTEST_MAIN(BillWindowTest)
#include "test_bill_window.moc"
