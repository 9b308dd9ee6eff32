#pragma once
// Runs a long command of the window on a worker thread behind a progress
// window with a cancel button, so that the window keeps repainting while it
// works. The command reaches the user only through the core's user interface:
// its messages and questions are handed back to this thread and shown there,
// its progress moves the bar. The progress window is modal, so nothing else
// uses the project's connection or the calculation while the worker does.

#include <functional>

class QDialog;
class QWidget;

namespace lumivara::ui {

// Shows the progress window; window-modal unless replaced (tests cancel
// through it).
using BackgroundPresenter = std::function<void(QDialog& progress)>;

// True when the command ran to the end and returned true. A failure of the
// core is shown as its message; a cancel (the command stopped at its next
// progress report, leaving nothing of its run) as message 98056.
bool runInBackground(const std::function<bool()>& command, QWidget* parent,
                     const BackgroundPresenter& present = {});

} // namespace lumivara::ui
