// The PDF copy of the technical report from the window: the report is
// written beside the project, then converted behind a progress window that
// keeps the program responsive and can cancel; without LibreOffice the
// command says so.

#include "TestSupport.h"

#include "app/Messages.h"
#include "app/Process.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "reports/PdfCopy.h"
#include "reports/TechnicalReportCommand.h"
#include "ui/PdfCopyProgress.h"
#include "ui/TFMainNew.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cstdlib>

using namespace lumivara;
using namespace lumivara::ui;

// Each test opens a fresh demo copy, and the PDF file chooser always answers with the fixed target
// path.
class PdfCopyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;
    std::unique_ptr<test::RecordedInterface> ui;
    std::unique_ptr<TFMainNew> window;
    QString target;
    // PATH as found at start; cleanup() restores it after a test has replaced it.
    std::string savedPath;

    // An old copy is removed first because QFile::copy does not overwrite.
    void openDemo() {
        const QString path = QString::fromStdString(scratch->file("demo.CQVZ"));
        QFile::remove(path);
        QVERIFY(QFile::copy(QString::fromStdString(test::suiteDir() + "/projects/demo.CQVZ"), path));
        QVERIFY(window->openProjectFile(path));
    }

    void savePdf() { window->findChild<QAction*>("RelazionetecnicaPDF1")->trigger(); }

    // Messages are matched by their start only, so text after the expected part is allowed.
    static bool hasMessage(const std::vector<std::string>& messages, const std::string& start) {
        for (const auto& message : messages)
            if (message.starts_with(start))
                return true;
        return false;
    }

private slots:
    void initTestCase() {
        scratch = test::startUpForWindows();
        process().language = 1;
        savedPath = std::getenv("PATH");
    }

    void init() {
        ui = std::make_unique<test::RecordedInterface>();
        window = std::make_unique<TFMainNew>();
        // The target name contains spaces, so paths must be passed whole.
        target = QString::fromStdString(scratch->file("for the client.pdf"));
        QFile::remove(target);
        // The suggested name is ignored; every PDF goes to target.
        window->setPdfFileChooser([this](const QString&) { return target; });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        openDemo();
        // Removed so a test can tell whether the command itself wrote the standard report.
        QFile::remove(QString::fromStdString(technicalReportPath()));
    }

    void cleanup() {
        ::setenv("PATH", savedPath.c_str(), 1);
        window.reset();
        dataModule().disconnect();
        currentFile().clearProjectFile();
        ui.reset();
    }

    // The RTF of a PDF copy is written beside it, under its name.
    void withoutLibreOfficeTheReportIsWrittenAndTheCommandSaysSo() {
        ::setenv("PATH", scratch->file("no programs here").c_str(), 1);
        // PATH points to a folder that does not exist, so no converter can be found.
        savePdf();
        // The RTF takes the PDF's folder and base name. The standard report path and the PDF stay
        // absent, and message 94001 names the RTF.
        const std::string rtf = scratch->file("for the client.rtf");
        QVERIFY(QFileInfo(QString::fromStdString(rtf)).size() > 0);
        QVERIFY(!QFileInfo::exists(QString::fromStdString(technicalReportPath())));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(hasMessage((**ui).messages, msg(94001_msg) + " " + rtf));
    }

    void aChosenFileBecomesThePdfCopy() {
        // An empty result from findPdfConverter means no converter was found, so the test is
        // skipped.
        if (findPdfConverter().empty())
            QSKIP("LibreOffice is not installed");
        savePdf();
        QFile pdf(target);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A real PDF starts with these four bytes.
        QCOMPARE(pdf.read(4), QByteArray("%PDF"));
        QVERIFY(QFileInfo::exists(QString::fromStdString(scratch->file("for the client.rtf"))));
        QVERIFY(hasMessage((**ui).messages, msg(81_msg) + " " + target.toStdString()));
        // Asked for a PDF, the user is offered the PDF, not the RTF.
        QCOMPARE((**ui).documents, std::vector<std::string>{target.toStdString()});
    }

    void aCancelEndsTheConversionAndLeavesNoCopy() {
        const std::string converter = findPdfConverter();
        if (converter.empty())
            QSKIP("LibreOffice is not installed");
        // Writes the report first, so the job has an RTF to convert.
        window->findChild<QAction*>("Relazionetecnica1")->trigger();
        PdfCopyJob job(converter, technicalReportPath(), target.toStdString());
        QElapsedTimer clock;
        clock.start();
        // The presenter shows the dialog and clicks its push button after 200 ms, as a user
        // cancelling would.
        const bool written = runPdfCopy(job, window.get(), [](QProgressDialog& progress) {
            progress.show();
            QTimer::singleShot(200, &progress, [&progress] { progress.findChild<QPushButton*>()->click(); });
        });
        // A cancelled run returns false and leaves no target, without message 94002.
        QVERIFY(!written);
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(!hasMessage((**ui).messages, msg(94002_msg)));
        // Finishing well under five seconds shows the cancel stopped the conversion rather than
        // waiting for it to end.
        QVERIFY(clock.elapsed() < 5000);
    }
};

QTEST_MAIN(PdfCopyTest)
#include "test_pdf_copy.moc"
