#include "ui/BackgroundCommand.h"

#include "app/Cancellation.h"
#include "app/Messages.h"
#include "app/UserInterface.h"
#include "ui/UiThread.h"

#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <memory>

namespace lumivara::ui {

namespace {

QString text(MessageId id) { return QString::fromStdString(msg(id)); }

// The caption of the step, the bar and the cancel button. Closing the
// window or pressing Escape cancels as the button does: the window stays
// until the worker has stopped.
class BackgroundProgress : public QDialog {
public:
    explicit BackgroundProgress(QWidget* parent)
        : QDialog(parent), caption_(new QLabel(text(98054_msg))), bar_(new QProgressBar),
          cancel_(new QPushButton(text(1648_msg))) {
        setObjectName(QStringLiteral("backgroundProgress"));
        setWindowTitle(QStringLiteral("Lumivara"));
        caption_->setObjectName(QStringLiteral("caption"));
        bar_->setObjectName(QStringLiteral("bar"));
        bar_->setRange(0, 100);
        cancel_->setObjectName(QStringLiteral("cancel"));
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(cancel_);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(caption_);
        layout->addWidget(bar_);
        layout->addLayout(buttons);
        setMinimumWidth(400);
        connect(cancel_, &QPushButton::clicked, this, &BackgroundProgress::reject);
    }

    // `cancellable`: whether the command could still be cancelled when it
    // reported the step (the report reaches this thread later).
    void advance(const QString& caption, int percent, bool cancellable) {
        if (cancelRequested() && cancellable)
            return;
        // Past the point of no return the command finishes: no button
        // promises otherwise.
        if (!cancellable)
            cancel_->setEnabled(false);
        caption_->setText(caption);
        bar_->setValue(std::clamp(percent, 0, 100));
    }

    void reject() override {
        if (!cancelPossible())
            return;
        requestCancel();
        cancel_->setEnabled(false);
        caption_->setText(text(98055_msg));
    }

private:
    QLabel* caption_;
    QProgressBar* bar_;
    QPushButton* cancel_;
};

// For the run of a command, the front end's windows open on the
// application's thread while the worker waits; progress only moves the bar
// (the worker does not wait for it).
class HandingBackInterface : public UserInterface {
public:
    HandingBackInterface(UserInterface& frontEnd, BackgroundProgress& window) : frontEnd_(frontEnd), window_(window) {}

    void showMessageText(const std::string& message) override {
        runOnUiThread([&] { frontEnd_.showMessageText(message); });
    }
    bool askYesNo(const std::string& question, const std::string& caption, bool defaultAnswer) override {
        bool answer = defaultAnswer;
        runOnUiThread([&] { answer = frontEnd_.askYesNo(question, caption, defaultAnswer); });
        return answer;
    }
    void progress(const std::string& title, int percent) override {
        // An empty title ends a progress display: the runner closes its window itself.
        if (title.empty())
            return;
        QMetaObject::invokeMethod(
            &window_, [window = &window_, caption = QString::fromStdString(title), percent,
                       cancellable = cancelPossible()] { window->advance(caption, percent, cancellable); },
            Qt::QueuedConnection);
    }
    void openDocument(const std::string& path) override {
        runOnUiThread([&] { frontEnd_.openDocument(path); });
    }
    void openHelpPage(const std::string& htmlPath) override {
        runOnUiThread([&] { frontEnd_.openHelpPage(htmlPath); });
    }

private:
    UserInterface& frontEnd_;
    BackgroundProgress& window_;
};

// Installs the handing-back interface for its scope.
class HandingBack {
public:
    explicit HandingBack(BackgroundProgress& window) : frontEnd_(setUserInterface(nullptr)) {
        setUserInterface(std::make_unique<HandingBackInterface>(*frontEnd_, window));
    }
    ~HandingBack() { setUserInterface(std::move(frontEnd_)); }
    HandingBack(const HandingBack&) = delete;
    HandingBack& operator=(const HandingBack&) = delete;

private:
    std::unique_ptr<UserInterface> frontEnd_;
};

} // namespace

bool runInBackground(const std::function<bool()>& command, QWidget* parent, const BackgroundPresenter& present) {
    clearCancelRequest();
    BackgroundProgress window(parent);
    bool result = false;
    bool cancelled = false;
    std::exception_ptr failure;
    {
        const HandingBack during(window);
        std::unique_ptr<QThread> worker(QThread::create([&] {
            try {
                result = command();
            } catch (const OperationCancelled&) {
                cancelled = true;
            } catch (...) {
                failure = std::current_exception();
            }
        }));
        QEventLoop loop;
        QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        worker->start();
        if (present) {
            present(window);
        } else {
            window.setWindowModality(Qt::ApplicationModal);
            window.show();
        }
        if (!worker->isFinished())
            loop.exec();
        worker->wait();
    }
    window.hide();
    clearCancelRequest();
    if (cancelled) {
        showMessage(98056_msg);
        return false;
    }
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            userInterface().showMessageText(e.what());
        }
        return false;
    }
    return result;
}

} // namespace lumivara::ui
