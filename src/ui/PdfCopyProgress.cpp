/*
 * Runs a PDF conversion as a child process behind a window-modal progress dialog, and carries out
 * the whole save-as-PDF command around it. runPdfCopyCommand has the caller write the RTF while an
 * RtfOpeningSkipped guard replaces the global front end with a SkippingRtfOpening wrapper. It then
 * builds a PdfCopyJob and hands it to runPdfCopy. runPdfCopy spins a local event loop until the
 * process ends, fails to start or the dialog is cancelled. A cancel kills the process group and
 * returns false; otherwise the job's finish gives the result.
 */
#include "ui/PdfCopyProgress.h"

#include "app/Messages.h"
#include "ui/GuardedCommand.h"

#include <QEventLoop>
#include <QProcess>
#include <QProgressDialog>

#include <csignal>
#include <optional>

#include <unistd.h>

namespace lumivara::ui {

namespace {

// Passes every call through to the wrapped front end, except a yes/no question whose text starts
// with message 199 followed by a space, which it answers false without showing it.
class SkippingRtfOpening : public UserInterface {
public:
    explicit SkippingRtfOpening(UserInterface& frontEnd) : frontEnd_(frontEnd) {}
    void showMessageText(const std::string& text) override { frontEnd_.showMessageText(text); }
    bool askYesNo(const std::string& text, const std::string& caption, bool defaultAnswer) override {
        using lumivara::operator""_msg;
        // A prefix match, so the question is caught whatever text follows message 199 in it.
        if (text.starts_with(msg(199_msg) + " "))
            return false;
        return frontEnd_.askYesNo(text, caption, defaultAnswer);
    }
    void progress(const std::string& title, int percent) override { frontEnd_.progress(title, percent); }
    void openDocument(const std::string& path) override { frontEnd_.openDocument(path); }
    void openHelpPage(const std::string& htmlPath) override { frontEnd_.openHelpPage(htmlPath); }

private:
    // Refers to the front end that RtfOpeningSkipped keeps owning, which stays alive for as long
    // as this wrapper is installed.
    UserInterface& frontEnd_;
};

} // namespace

// setUserInterface(nullptr) hands back the installed front end, which the guard keeps. The wrapper
// built on it is then installed in its place, so this order of the two calls is needed.
RtfOpeningSkipped::RtfOpeningSkipped() : frontEnd_(setUserInterface(nullptr)) {
    setUserInterface(std::make_unique<SkippingRtfOpening>(*frontEnd_));
}

// Reinstalls the original front end; the wrapper handed back by setUserInterface is discarded and
// so destroyed.
RtfOpeningSkipped::~RtfOpeningSkipped() { setUserInterface(std::move(frontEnd_)); }

bool runPdfCopy(PdfCopyJob& job, QWidget* parent, const ProgressPresenter& present) {
    using lumivara::operator""_msg;
    // A range of 0 to 0 makes the dialog a busy indicator with no percentage.
    QProgressDialog progress(QString::fromStdString(msg(94003_msg)), QString::fromStdString(msg(1648_msg)), 0, 0,
                             parent);
    progress.setObjectName(QStringLiteral("pdfCopyProgress"));
    progress.setWindowModality(Qt::WindowModal);
    // A minimum duration of zero makes the window appear at once, rather than only after Qt's
    // usual delay.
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
    // The loop ends on one of three events: the process finishing (a crash also ends in finished),
    // a failure to start, or a cancel.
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
        // A negative pid sends SIGKILL to the whole process group that setpgid created. A pid of 0
        // is skipped because kill(0) would target this program's own group.
        if (converter.processId() > 0)
            ::kill(-static_cast<pid_t>(converter.processId()), SIGKILL);
        // Waits so the killed process is reaped before the QProcess goes out of scope.
        converter.waitForFinished();
        return false;
    }
    // Closes the progress window before the job's finish runs.
    progress.reset();
    return job.finish();
}

bool runPdfCopyCommand(QString target, const std::function<bool(const std::string& rtfPath)>& writeDocument,
                       QWidget* parent) {
    // For example "plan" becomes "plan.pdf"; a name that isPdfPath accepts is left as it is.
    if (!isPdfPath(target.toStdString()))
        target += QStringLiteral(".pdf");
    const std::string rtfPath = rtfBesidePdf(target.toStdString());
    // The guard lives only for this if statement, so the front end is restored before the
    // conversion starts.
    if (const RtfOpeningSkipped skipped; !writeDocument(rtfPath))
        return false;
    const std::string converter = requirePdfConverter(rtfPath);
    if (converter.empty())
        return false;
    // The conversion runs without the wait cursor: the window stays usable
    // and its progress window offers a cancel.
    std::optional<PdfCopyJob> job;
    // runGuarded handles any failure while constructing the job; *job is reached only when it
    // succeeded, through the short-circuit &&.
    return runGuarded([&] { job.emplace(converter, rtfPath, target.toStdString()); }) && runPdfCopy(*job, parent);
}

} // namespace lumivara::ui
