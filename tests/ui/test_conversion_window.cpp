// The conversion window around the core converter: its captions, the
// progress of the rendering, the created document in red, and the failures
// that stay with the front end's message boxes.

#include "TestSupport.h"

#include "app/Messages.h"
#include "app/Startup.h"
#include "ui/ConversionWindow.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace lumivara;
using namespace lumivara::ui;

// Both tests share one scratch folder of templates, written once in initTestCase, and one
// recording front end installed as the process's user interface, so whatever one test leaves in
// that front end is still there for the next.
class ConversionWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir config, folder;
    // This pointer does not own the front end: the recording interface itself is moved into
    // setUserInterface, and this pointer is kept only to read what it recorded.
    test::RecordingUserInterface* frontEnd = nullptr;

    std::string path(const char* name) const { return folder.filePath(QString::fromLatin1(name)).toStdString(); }

    // QVERIFY returns from this helper alone, so the calling test goes on after a failed open and
    // fails later on the missing file.
    void write(const char* name, const QByteArray& content) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Gives "<missing>" when no label has that object name, so a comparison fails with a readable
    // value instead of dereferencing null.
    static QString labelText(const QWidget& window, const char* name) {
        auto* label = window.findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<missing>");
    }

private slots:
    void initTestCase() {
        test::startUpOnSuite();
        ::setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
        auto recording = std::make_unique<test::RecordingUserInterface>();
        // Every question the window asks is answered no; showsThePathsAndTheCreatedDocumentInRed
        // relies on this to expect no opened document.
        recording->answer = false;
        frontEnd = recording.get();
        setUserInterface(std::move(recording));
        write("INTL10.RTF", "{\\rtf1\\ansi\r\n{");
        write("LEGGE10.Rtf", "<MSK(ROW)>{\\pard |1|\\par}<FINEMASK>");
        write("stampe.lst", "<MSK(ROW)>\r\n|first|\r\n<FINEMASK>\r\n<MSK(NEXT)>\r\n|x|\r\n<FINEMASK>\r\n");
    }

    void showsThePathsAndTheCreatedDocumentInRed() {
        const std::string output = path("out.rtf");
        // The same folder is passed for both folder arguments, so the files written in
        // initTestCase serve both.
        ConversionWindow window(folder.path().toStdString(), folder.path().toStdString(), output);
        window.show();
        QCOMPARE(window.windowTitle(), QString::fromStdString(msg(903_msg)));
        QCOMPARE(labelText(window, "outputFile"), QString::fromStdString(output));
        QCOMPARE(labelText(window, "templateFolder"), folder.path());
        QCOMPARE(window.findChild<QPushButton*>("closeButton")->text(), QString::fromStdString(msg(907_msg)));
        QCOMPARE(window.findChild<QPushButton*>("runButton")->text(), QString::fromStdString(msg(908_msg)));
        // These captions are matched by their text among all the labels, not by object name.
        for (MessageId caption : {902_msg, 904_msg, 905_msg, 906_msg}) {
            bool shown = false;
            for (auto* label : window.findChildren<QLabel*>())
                shown = shown || label->text() == QString::fromStdString(msg(caption));
            QVERIFY2(shown, msg(caption).c_str());
        }

        QVERIFY(window.convert());
        QVERIFY(QFile::exists(QString::fromStdString(output)));
        QCOMPARE(window.findChild<QProgressBar*>("progress")->value(), 100);
        // Once the conversion has finished, the current-element label is left empty.
        QCOMPARE(labelText(window, "currentElement"), QString());
        auto* result = window.findChild<QLabel*>("result");
        QCOMPARE(result->text(), QString::fromStdString(msg(81_msg) + " " + output));
        QVERIFY(result->styleSheet().contains(QStringLiteral("red")));
        QVERIFY(frontEnd->messages.empty());
        QCOMPARE(frontEnd->questions.size(), std::size_t{1});
        // One question is recorded, and because it was answered no, nothing is opened.
        QVERIFY(frontEnd->documents.empty()); // the question was answered no
        QVERIFY(window.findChild<QPushButton*>("runButton")->isEnabled());
    }

    void failuresGoToTheMessageBoxes() {
        // The front end still holds what the previous test recorded.
        frontEnd->messages.clear();
        // The folder has no "missing" subfolder, so the output cannot be created there.
        const std::string output = path("missing/out.rtf");
        QVERIFY(!convertPrintoutInWindow(folder.path().toStdString(), folder.path().toStdString(), output));
        QCOMPARE(frontEnd->messages.size(), std::size_t{1});
        // The message text, a space, then the output path.
        QCOMPARE(frontEnd->messages[0], msg(3650_msg) + " " + output);
    }
};

QTEST_MAIN(ConversionWindowTest)
#include "test_conversion_window.moc"
