/*
 * Shows a titled 0–100 bar for work that runs without returning to the event loop. A caller either
 * drives its own window through advance, or uses the static report, which keeps one shared window
 * in a guarded pointer, creates it on the first non-empty title and closes it on an empty one.
 */
#include "ui/ProgressWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace lumivara::ui {
namespace {

// A guarded pointer turns null by itself when the window, deleted on close, goes away, so current
// and report never reach a deleted window.
QPointer<ProgressWindow>& shownWindow() {
    static QPointer<ProgressWindow> window;
    return window;
}

} // namespace

ProgressWindow::ProgressWindow(QWidget* parent) : QDialog(parent), title_(new QLabel), bar_(new QProgressBar) {
    setObjectName(QStringLiteral("TForm_bar"));
    setWindowTitle(QStringLiteral("Lumivara"));
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    bar_->setObjectName(QStringLiteral("bar"));
    bar_->setRange(0, 100);
    title_->setObjectName(QStringLiteral("title"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(bar_);
    setMinimumWidth(360);
}

void ProgressWindow::advance(const QString& title, int percent) {
    if (title.isEmpty()) {
        close();
        return;
    }
    title_->setText(title);
    // Out-of-range percents are held to the bar's ends: 150 shows 100 and -5 shows 0.
    bar_->setValue(std::clamp(percent, 0, 100));
    if (!isVisible())
        show();
    // Paint now: the operation goes on without returning to the event loop.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

ProgressWindow* ProgressWindow::current() { return shownWindow(); }

void ProgressWindow::report(const QString& title, int percent) {
    QPointer<ProgressWindow>& window = shownWindow();
    if (title.isEmpty()) {
        if (window)
            window->close(); // deletes it
        window = nullptr;
        return;
    }
    if (!window) {
        window = new ProgressWindow(QApplication::activeWindow());
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->advance(title, percent);
}

} // namespace lumivara::ui
