// A file given on the window's command line (a double click in the file
// manager) that is not a project is refused, and the program stays usable.

#include "TestSupport.h"

#include "app/Messages.h"
#include "app/Process.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "ui/TFMainNew.h"

#include <QAction>
#include <QFile>
#include <QStackedWidget>
#include <QTest>

using namespace lumivara;
using namespace lumivara::ui;

class StartArgumentTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;

private slots:
    void initTestCase() {
        scratch = test::startUpForWindows();
        process().language = 1;
    }

    void aFileThatIsNoProjectIsRefusedAndTheWindowStaysUsable() {
        test::RecordedInterface ui;
        const QString notes = QString::fromStdString(scratch->file("notes.CQVZ"));
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Meeting with the client on Monday\n");
        file.close();

        TFMainNew window(notes);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(ui->messages.size(), std::size_t(1));
        QCOMPARE(ui->messages[0], msg(90001_msg));
        QVERIFY(!dataModule().isConnected());
        QCOMPARE(window.pages().Notebook1->currentIndex(), int(Tabellare_inizio));
        QVERIFY(!window.findChild<QAction*>("Relazionetecnica1")->isEnabled());

        // The demo opens afterwards as usual.
        const QString demo = QString::fromStdString(scratch->file("demo.CQVZ"));
        QVERIFY(QFile::copy(QString::fromStdString(test::suiteDir() + "/projects/demo.CQVZ"), demo));
        QVERIFY(window.openProjectFile(demo));
        QVERIFY(window.findChild<QAction*>("RelazionetecnicaPDF1")->isEnabled());
        dataModule().disconnect();
        currentFile().clearProjectFile();
    }
};

QTEST_MAIN(StartArgumentTest)
#include "test_start_argument.moc"
