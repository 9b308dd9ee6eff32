/*
 * Keeps the cancel state of a long command in two process-wide atomic flags, one for a requested
 * cancel and one for a passed point of no return. throwIfCancelled throws only while both say so.
 * reportProgress and progressStep check it before every update to the user interface, so a cancel
 * surfaces as OperationCancelled at the next report. clearCancelRequest resets both flags before a
 * command starts.
 */
#include "app/Cancellation.h"

#include "app/Messages.h"
#include "app/UserInterface.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>

namespace lumivara {

namespace {

std::atomic<bool>& cancelFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}

std::atomic<bool>& committedFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}

} // namespace

void requestCancel() { cancelFlag().store(true); }

void clearCancelRequest() {
    cancelFlag().store(false);
    committedFlag().store(false);
}

bool cancelRequested() { return cancelFlag().load(); }

void throwIfCancelled() {
    if (cancelRequested() && cancelPossible())
        throw OperationCancelled();
}

void passPointOfNoReturn() { committedFlag().store(true); }

bool cancelPossible() { return !committedFlag().load(); }

void reportProgress(MessageId caption, int percent) {
    throwIfCancelled();
    userInterface().progress(msg(caption), percent);
}

// shown is shared, so every copy of the returned callable skips the same repeated percent. For
// example, from 10 to 30 with done 0.5 shows 20, and done 1.7 is clamped to 1, giving 30.
StepProgress progressStep(MessageId caption, int from, int to) {
    auto shown = std::make_shared<int>(-1);
    return [caption, from, to, shown](double done) {
        throwIfCancelled();
        const int percent = from + static_cast<int>(std::lround((to - from) * std::clamp(done, 0.0, 1.0)));
        if (percent == *shown)
            return;
        *shown = percent;
        userInterface().progress(msg(caption), percent);
    };
}

} // namespace lumivara
