#pragma once
// Runs a window command with the wait cursor; a failure of the core (a
// database error, a damaged file) is shown as a message instead of ending
// the program inside the event loop.

#include "app/UserInterface.h"
#include "data/FailureText.h"

#include <QApplication>

#include <exception>

namespace lumivara::ui {

template <class Command>
bool runGuarded(Command command) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool done = false;
    try {
        if constexpr (std::is_void_v<decltype(command())>)
            command(), done = true;
        else
            done = command();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        userInterface().showMessageText(failureText(e));
        return false;
    }
    QApplication::restoreOverrideCursor();
    return done;
}

} // namespace lumivara::ui
