#pragma once
// Widgets belong to the thread of the application: a worker that needs one
// (a message, a question, a window of the command) hands the call over and
// waits for it.

#include <QCoreApplication>
#include <QThread>

#include <exception>
#include <functional>

namespace lumivara::ui {

inline bool onUiThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

// Runs `call` on the application's thread and returns when it is done (at
// once when already there); what it throws is thrown here, not in the event
// loop of the other thread.
inline void runOnUiThread(const std::function<void()>& call) {
    if (onUiThread())
        return call();
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            try {
                call();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace lumivara::ui
