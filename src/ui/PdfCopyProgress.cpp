#include "ui/PdfCopyProgress.h"

#include "app/Messages.h"

#include <QEventLoop>
#include <QProcess>
#include <QProgressDialog>

#include <csignal>

#include <unistd.h>

namespace lumivara::ui {

bool runPdfCopy(PdfCopyJob& job, QWidget* parent, const ProgressPresenter& present) {
    using lumivara::operator""_msg;
    QProgressDialog progress(QString::fromStdString(msg(94003_msg)), QString::fromStdString(msg(1648_msg)), 0, 0,
                             parent);
    progress.setObjectName(QStringLiteral("pdfCopyProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);

    QProcess converter;
    converter.setProgram(QString::fromStdString(job.program()));
    QStringList arguments;
    for (const auto& argument : job.arguments())
        arguments << QString::fromStdString(argument);
    converter.setArguments(arguments);
    converter.setProcessChannelMode(QProcess::MergedChannels);
    // The word processor starts helpers of its own: in a process group of
    // its own, a cancel ends them all.
    converter.setChildProcessModifier([] { ::setpgid(0, 0); });

    QEventLoop loop;
    bool cancelled = false;
    QObject::connect(&converter, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&converter, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        loop.quit();
    });
    converter.start();
    if (present)
        present(progress);
    else
        progress.show();
    // The process may have ended, or the user cancelled, while the window came up.
    if (!cancelled && converter.state() != QProcess::NotRunning)
        loop.exec();
    if (cancelled) {
        if (converter.processId() > 0)
            ::kill(-static_cast<pid_t>(converter.processId()), SIGKILL);
        converter.waitForFinished();
        return false;
    }
    progress.reset();
    return job.finish();
}

} // namespace lumivara::ui
