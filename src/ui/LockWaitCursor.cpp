#include "ui/LockWaitCursor.h"

#include "data/Database.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace lumivara::ui {

void showWaitCursorWhileLocked() {
    // Background commands wait too; only the window's own thread may touch
    // the cursor, and one wait cursor is enough.
    static bool shown = false;
    if (!qApp || QThread::currentThread() != qApp->thread() || shown)
        return;
    shown = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, qApp, [] {
        QApplication::restoreOverrideCursor();
        shown = false;
    });
}

void installLockWaitCursor() { setLockWaitObserver(showWaitCursorWhileLocked); }

} // namespace lumivara::ui
