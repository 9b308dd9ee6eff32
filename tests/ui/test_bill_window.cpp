// The bill window opened from the main window's menu on a copy of the demo
// project, through its real widgets. LUMIVARA_SHOTS=folder saves a picture
// of the window there for a look.
#include "TestSupport.h"

#include "app/Process.h"
#include "data/Database.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "quantities/BillComputation.h"
#include "ui/BillArticleModel.h"
#include "ui/TFMainNew.h"
#include "ui/TFormcm.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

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

private slots:
    void initTestCase() {
        scratch = test::startUpForWindows();
        // The bill writes the working catalog: one of the test's own.
        currentFile().catalogFile = scratch->file("CQVZ.db");
    }

    void init() {
        ui = std::make_unique<test::RecordedInterface>();
        const std::string project = scratch->file("demo.CQVZ");
        fs::copy_file(test::suiteDir() + "/projects/demo.CQVZ", project, fs::copy_options::overwrite_existing);
        window = std::make_unique<TFMainNew>();
        window->setFileChooser([project](bool) { return QString::fromStdString(project); });
        window->findChild<QAction*>("Apri1")->trigger();
    }

    void cleanup() {
        window.reset();
        dataModule().disconnect();
        currentFile().clearProjectFile();
        ui.reset();
    }

    // "Computo metrico" computes the bill and shows it; the lists filter by
    // level and move articles in and out of the bill; "Stampa" runs the print.
    void menuShowsTheComputedBillAndMovesArticles() {
        QAction* command = window->findChild<QAction*>("Computometrico2");
        QVERIFY(command->isEnabled());
        bool shown = false;
        window->setDialogPresenter([&](QDialog& dialog) {
            auto* bill = qobject_cast<TFormcm*>(&dialog);
            QVERIFY(bill);
            shown = true;
            Database& project = dataModule().connection();
            // The demo's bill, worked out with the project's designer: net 3752.50 €.
            QCOMPARE(bill->netTotal()->text(), QStringLiteral("3752.50"));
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
            QCOMPARE(QString::number(cost, 'f', 2), bill->netTotal()->text());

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
            QVERIFY(bill->netTotal()->text() != QStringLiteral("3752.50"));
            bill->activeList()->setCurrentIndex(active.index(rowOf(active, code), 0));
            bill->findChild<QPushButton*>("Togli")->click();
            QCOMPARE(rowOf(active, code), -1);
            QCOMPARE(addedInProject(code), std::int64_t{0});
            QCOMPARE(bill->netTotal()->text(), QStringLiteral("3752.50"));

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
        command->trigger();
        QVERIFY(shown);
    }
};

QTEST_MAIN(BillWindowTest)
#include "test_bill_window.moc"
