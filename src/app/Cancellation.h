#pragma once
// Progress and cancel of a long command. A command the window runs on a
// worker thread reports how far it is through these helpers; once the user
// cancels, the next report throws, so every open transaction rolls back on
// the way out and nothing of the cancelled run stays in the project.

#include "app/MessageId.h"

#include <functional>
#include <stdexcept>

namespace lumivara {

class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("cancelled") {}
};

// Asked from the window's thread; cleared when the next command starts.
void requestCancel();
void clearCancelRequest();
bool cancelRequested();
void throwIfCancelled();
// Past this point the command finishes, cancel or not: what a cancel would
// undo is committed. Until the next command starts, no cancel is taken.
void passPointOfNoReturn();
bool cancelPossible();

// Shows the caption at `percent` of the whole command, once the cancel has
// been checked.
void reportProgress(MessageId caption, int percent);

// How far a step is, from 0 to 1; throws OperationCancelled once the user
// has cancelled.
using StepProgress = std::function<void(double done)>;

// A step that takes the percents from `from` to `to` of the whole command,
// shown with the caption. The user interface hears of whole-percent changes
// only; the cancel is checked on every call.
StepProgress progressStep(MessageId caption, int from, int to);

} // namespace lumivara
