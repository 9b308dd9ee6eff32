#include "ui/DocumentOpener.h"

#include "app/Messages.h"
#include "app/UserInterface.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

namespace lumivara::ui {

namespace {

// An opener that ran this long had the document on screen: without a desktop
// of its own, xdg-open waits for the application and returns its status,
// which then no longer tells whether the document opened.
constexpr qint64 kOpeningMilliseconds = 10000;

// xdg-open's exit statuses, in the words of the desktop's open errors.
std::string failureReason(int exitStatus) {
    switch (exitStatus) {
    case 2:
        return "The specified file was not found.";
    case 3:
        return "There is no application associated with the given filename extension.";
    case 5:
        return "The operating system denied access to the specified file.";
    default:
        return "Reason unknown.";
    }
}

void reportFailure(const std::string& reason) {
    userInterface().showMessageText("Failed to open report results. Error message: " + reason);
}

} // namespace

void openWithDesktop(const QString& path) {
    const QFileInfo document(path);
    if (!document.isFile()) {
        reportFailure(failureReason(2));
        return;
    }
    auto* opener = new QProcess;
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(opener, &QProcess::errorOccurred, [opener](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        reportFailure(msg(99900_msg));
        opener->deleteLater();
    });
    QElapsedTimer running;
    running.start();
    QObject::connect(opener, &QProcess::finished, [opener, running](int status, QProcess::ExitStatus exit) {
        if ((exit == QProcess::CrashExit || status != 0) && !running.hasExpired(kOpeningMilliseconds))
            reportFailure(failureReason(exit == QProcess::CrashExit ? -1 : status));
        opener->deleteLater();
    });
    // An absolute path: the opener may resolve a relative one elsewhere, and a
    // relative file address means nothing to it.
    opener->start(QStringLiteral("xdg-open"), {document.absoluteFilePath()});
}

} // namespace lumivara::ui
