// The program as the desktop meets it: the window carries the menu entry's
// name and icon, and finished documents open through the desktop's opener,
// with the reason shown when they cannot.

#include "TestSupport.h"

#include "app/Messages.h"
#include "app/Process.h"
#include "ui/DocumentOpener.h"
#include "ui/WindowIdentity.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QTest>

using namespace lumivara;
using namespace lumivara::ui;

namespace {

const std::string kFailure = "Failed to open report results. Error message: ";

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class DesktopIntegrationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ScratchFolder> scratch;
    QString folder;

    QString inScratch(const char* name) const { return folder + QLatin1Char('/') + QLatin1String(name); }

private slots:
    void initTestCase() {
        scratch = test::startUpForWindows();
        process().language = 1;
        folder = QDir(QString::fromStdString(scratch->path().string())).canonicalPath();
        // xdg-open as on a machine without a desktop environment: it tries
        // the mail-cap viewers (none here) and then $BROWSER.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                                 "KDE_FULL_SESSION", "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID"})
            qunsetenv(name);
        writeFile(inScratch("mailcap"), "");
        qputenv("MAILCAPS", inScratch("mailcap").toLocal8Bit());
        QDir::setCurrent(folder);
        writeFile(inScratch("x_RT.rtf"), "{\\rtf1 report}");
    }

    void theWindowCarriesTheMenuEntrysNameAndIcon() {
        applyWindowIdentity();
        const QString entry = QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
        QVERIFY2(QFile::exists(QStringLiteral(LUMIVARA_SOURCE_DIR "/packaging/") + entry), qPrintable(entry));
        const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }

    // The opener gets the absolute path (a relative one named nothing to the
    // desktop), and an opener that succeeds leaves no message.
    void aDocumentNamedRelativelyOpensByItsAbsolutePath() {
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
            QSKIP("xdg-open is not installed");
        test::RecordedInterface ui;
        // A viewer that notes what it was given (whole, by a rename).
        writeFile(inScratch("viewer"),
                  "#!/bin/sh\ncd \"$(dirname \"$0\")\" && printf %s \"$1\" >noted && mv noted opened\n");
        QFile(inScratch("viewer")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("BROWSER", inScratch("viewer").toLocal8Bit());

        openWithDesktop(QStringLiteral("./x_RT.rtf"));

        QTRY_VERIFY(QFile::exists(inScratch("opened")));
        QFile opened(inScratch("opened"));
        QVERIFY(opened.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(opened.readAll()), inScratch("x_RT.rtf"));
        QTest::qWait(500);
        QVERIFY(ui->messages.empty());
    }

    void whenTheDesktopCannotOpenItTheMessageSaysWhy() {
        test::RecordedInterface ui;
        const QByteArray path = qgetenv("PATH");
        struct Case {
            const char* name;
            QString document;
            QByteArray path;
            std::string reason;
        };
        const bool withOpener = !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
        std::vector<Case> cases = {
            {"a document that is gone", inScratch("gone.rtf"), path, "The specified file was not found."},
            {"no opener installed", inScratch("x_RT.rtf"), folder.toLocal8Bit(), msg(99900_msg)},
        };
        // Nothing takes the document: xdg-open finds no method.
        if (withOpener)
            cases.push_back({"no application for it", inScratch("x_RT.rtf"), path,
                             "There is no application associated with the given filename extension."});
        qputenv("BROWSER", "false");
        for (const auto& c : cases) {
            ui->messages.clear();
            qputenv("PATH", c.path);
            openWithDesktop(c.document);
            QTRY_COMPARE_WITH_TIMEOUT(ui->messages.size(), std::size_t(1), 10000);
            QVERIFY2(ui->messages[0] == kFailure + c.reason, c.name);
        }
        qputenv("PATH", path);
    }
};

QTEST_MAIN(DesktopIntegrationTest)
#include "test_desktop_integration.moc"
