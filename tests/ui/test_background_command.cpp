// The technical report from the window runs on a worker behind a progress
// window: the bar moves through the report's steps while the window's own
// event loop keeps running, and a cancel part-way through leaves the project
// file byte for byte as it was, ready for the next run.

#include "TestSupport.h"
#include "calc/ProjectFiles.h"

#include "app/Messages.h"
#include "app/Process.h"
#include "data/ProjectOpen.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "reports/TechnicalReportCommand.h"
#include "ui/TFMainNew.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>

using namespace lumivara;
using namespace lumivara::ui;

namespace {

QByteArray bytesOf(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ShownStep {
    QString caption;
    int percent;
    bool cancellable = true;   // the cancel button enabled as it showed
};

} // namespace

class BackgroundCommandTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;
    std::unique_ptr<test::RecordedInterface> ui;
    std::unique_ptr<TFMainNew> window;
    std::string largeProject;
    std::vector<ShownStep> steps;
    int ticksWhileWorking = 0;

    void openCopyOf(const std::string& source, const std::string& name) {
        const std::string path = scratch->file(name);
        QFile::remove(QString::fromStdString(path));
        QVERIFY(QFile::copy(QString::fromStdString(source), QString::fromStdString(path)));
        QVERIFY(window->openProjectFile(QString::fromStdString(path)));
        QFile::remove(QString::fromStdString(technicalReportPath()));
    }

    // Records every step the progress window shows and, with `cancelAt`,
    // presses Cancel once the bar reaches it in that step; counts the ticks
    // of a timer of the window's thread while the command runs.
    void watchProgress(std::optional<ShownStep> cancelAt = std::nullopt) {
        window->setBackgroundPresenter([this, cancelAt](QDialog& progress) {
            progress.show();
            auto* bar = progress.findChild<QProgressBar*>("bar");
            auto* caption = progress.findChild<QLabel*>("caption");
            auto* cancel = progress.findChild<QPushButton*>("cancel");
            QObject::connect(bar, &QProgressBar::valueChanged, &progress, [=, this](int value) {
                steps.push_back({caption->text(), value, cancel->isEnabled()});
                if (cancelAt && caption->text() == cancelAt->caption && value >= cancelAt->percent &&
                    cancel->isEnabled())
                    cancel->click();
            });
            auto* ticker = new QTimer(&progress);
            QObject::connect(ticker, &QTimer::timeout, &progress, [this] { ++ticksWhileWorking; });
            ticker->start(10);
        });
    }


private slots:
    void initTestCase() {
        scratch = test::startUpForWindows();
        process().language = 1;
        // The generated large project: its roll assignment runs long enough
        // for a cancel to land in the middle of it.
        largeProject = scratch->file("large-source.CQVZ");
        QVERIFY(newProject(largeProject));
        test::writeLargeProject(dataModule(), 42);
        // Calculated once, as an open would: the window's open then has nothing to remove.
        RunRecalculationPass(dataModule(), {true, true, true, false});
        dataModule().disconnect();
        currentFile().clearProjectFile();
    }

    void init() {
        ui = std::make_unique<test::RecordedInterface>();
        (**ui).answer = false; // do not open the finished document
        window = std::make_unique<TFMainNew>();
        window->setWindowPresenter([](QWidget&) {});
        window->setDialogPresenter([](QDialog&) {});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        steps.clear();
        ticksWhileWorking = 0;
    }

    void cleanup() {
        window.reset();
        dataModule().disconnect();
        currentFile().clearProjectFile();
        ui.reset();
    }

    void theReportMovesTheBarThroughItsSteps() {
        openCopyOf(test::suiteDir() + "/projects/demo.CQVZ", "demo.CQVZ");
        watchProgress();
        window->findChild<QAction*>("Relazionetecnica1")->trigger();
        QVERIFY(QFileInfo(QString::fromStdString(technicalReportPath())).size() > 0);
        QVERIFY(!steps.empty());
        QVERIFY(std::is_sorted(steps.begin(), steps.end(),
                               [](const ShownStep& a, const ShownStep& b) { return a.percent < b.percent; }));
        const auto shown = [this](MessageId caption) {
            return std::any_of(steps.begin(), steps.end(), [&](const ShownStep& step) {
                return step.caption == QString::fromStdString(msg(caption));
            });
        };
        QVERIFY(shown(98051_msg));
        QVERIFY(shown(98053_msg));
        // The document is made once the project is written: Cancel is offered until then only.
        const auto committed =
            std::find_if(steps.begin(), steps.end(), [](const ShownStep& step) { return !step.cancellable; });
        QVERIFY(committed != steps.end());
        QCOMPARE(committed->caption, QString::fromStdString(msg(98053_msg)));
        QVERIFY(std::none_of(committed, steps.end(), [](const ShownStep& step) { return step.cancellable; }));
        QVERIFY(steps.back().percent >= 90);
        QVERIFY(window->findChild<QDialog*>("backgroundProgress") == nullptr ||
                !window->findChild<QDialog*>("backgroundProgress")->isVisible());
    }

    void aCancelDuringTheRollsLeavesTheProjectAsItWas() {
        openCopyOf(largeProject, "large.CQVZ");
        // Stored manifold results out of date: the report's calculation
        // writes them back, and that belongs to what a cancel undoes.
        dataModule().connection().exec("UPDATE TXCollettori SET Portata = 0");
        const std::string path = currentFile().projectPath;
        const QByteArray before = bytesOf(path);
        QVERIFY(!before.isEmpty());

        watchProgress(ShownStep{QString::fromStdString(msg(98051_msg)), 30});
        window->findChild<QAction*>("Relazionetecnica1")->trigger();

        QVERIFY(!steps.empty());
        QVERIFY(std::any_of(steps.begin(), steps.end(), [](const ShownStep& step) { return step.percent >= 30; }));
        // The window's own timer went on firing while the worker calculated.
        QVERIFY(ticksWhileWorking > 0);
        QCOMPARE((**ui).messages.back(), messageBoxText(98056_msg));
        QVERIFY(!QFileInfo::exists(QString::fromStdString(technicalReportPath())));
        QVERIFY(!QFileInfo::exists(QString::fromStdString(path + "-journal")));
        QVERIFY(bytesOf(path) == before);

        // Nothing of the cancelled run is left open: the next report runs to the end and stores its rolls.
        watchProgress();
        window->findChild<QAction*>("Relazionetecnica1")->trigger();
        QVERIFY(QFileInfo(QString::fromStdString(technicalReportPath())).size() > 0);
        QVERIFY(bytesOf(path) != before);
    }

    // A circuit of a few metres, removed by the report's calculation: listed
    // only by the report that keeps its removal.
    void removedCircuitsAreListedOnlyWhenTheReportStands() {
        openCopyOf(largeProject, "short.CQVZ");
        Circuit tiny;
        tiny.id_circuito = 900000;
        tiny.Codamb = dataModule().rooms().front().Amb.value();
        tiny.Codicecollettore = dataModule().manifolds().front().Codice;
        tiny.cod_modifiche = "01100";
        tiny.FXSupRicR = 0.2;
        tiny.FXResPasso = 100;
        dataModule().writeCircuit(tiny);
        const auto stored = [&] {
            const std::vector<Circuit> circuits = dataModule().circuits();
            return std::any_of(circuits.begin(), circuits.end(),
                               [&](const Circuit& c) { return c.id_circuito == tiny.id_circuito; });
        };
        std::vector<QString> presented;
        window->setDialogPresenter([&presented](QDialog& dialog) { presented.push_back(dialog.objectName()); });

        watchProgress(ShownStep{QString::fromStdString(msg(98051_msg)), 30});
        window->findChild<QAction*>("Relazionetecnica1")->trigger();
        QCOMPARE((**ui).messages.back(), messageBoxText(98056_msg));
        QVERIFY(presented.empty());
        QVERIFY(stored());

        watchProgress();
        window->findChild<QAction*>("Relazionetecnica1")->trigger();
        QVERIFY(QFileInfo(QString::fromStdString(technicalReportPath())).size() > 0);
        QCOMPARE(presented, std::vector<QString>{QStringLiteral("TF_brevi")});
        QVERIFY(!stored());
    }
};

QTEST_MAIN(BackgroundCommandTest)
#include "test_background_command.moc"
