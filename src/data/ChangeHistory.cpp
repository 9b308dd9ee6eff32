#include "data/ChangeHistory.h"

#include "data/Database.h"
#include "data/TDMPannNew.h"

namespace lumivara {

namespace {

// Rows changed through the connection since it opened, in every schema: a
// step is looked for only when this moved.
std::int64_t totalChanges(Database& db) { return std::get<std::int64_t>(*db.scalar("SELECT total_changes()")); }

} // namespace

ChangeHistory& changeHistory() {
    // The data module first: statics go in reverse order, so the session
    // goes before the connection it records.
    dataModule();
    static ChangeHistory history;
    return history;
}

void ChangeHistory::start(Database& project) {
    stop();
    project_ = &project;
    session_ = std::make_unique<ChangeSession>(project);
    takeBaseline();
}

void ChangeHistory::stop() {
    session_.reset();
    project_ = nullptr;
    baseline_.clear();
    companionContent_.reset();
    companionVersion_.clear();
    done_.clear();
    undone_.clear();
}

void ChangeHistory::takeBaseline() {
    baseline_ = readUnkeyedTables(*project_);
    changesAtBaseline_ = totalChanges(*project_);
    if (companion_) {
        companionVersion_ = companion_->version(*project_);
        companionContent_ = companion_->content();
    }
}

bool ChangeHistory::hasPendingChanges() const { return totalChanges(*project_) != changesAtBaseline_; }

bool ChangeHistory::closeStep(const std::string& what) {
    if (!session_ || holds_ > 0 || project_->inTransaction() || !hasPendingChanges())
        return false;
    ChangeStep step{what, session_->take(), {}, std::nullopt};
    TableImages now = readUnkeyedTables(*project_);
    step.rows = rowChanges(baseline_, now);
    baseline_ = std::move(now);
    changesAtBaseline_ = totalChanges(*project_);
    if (companion_) {
        if (std::string version = companion_->version(*project_); version != companionVersion_) {
            std::optional<std::string> content = companion_->content();
            step.companion = CompanionChange{companionContent_, content};
            companionContent_ = std::move(content);
            companionVersion_ = std::move(version);
        }
    }
    if (step.changes.empty() && step.rows.empty() && !step.companion)
        return false;
    undone_.clear();
    done_.push_back(std::move(step));
    while (done_.size() > depth_)
        done_.pop_front();
    return true;
}

void ChangeHistory::acceptPending() {
    if (!session_)
        return;
    session_->take();
    takeBaseline();
}

bool ChangeHistory::undo() {
    closeStep({});
    if (!canUndo() || holds_ > 0 || !replay(done_.back(), false))
        return false;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return true;
}

bool ChangeHistory::redo() {
    if (!canRedo() || holds_ > 0 || !replay(undone_.back(), true))
        return false;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return true;
}

bool ChangeHistory::replay(const ChangeStep& step, bool forward) {
    if (project_->inTransaction())
        return false;
    const std::optional<std::string>* file = nullptr;
    if (step.companion && companion_)
        file = forward ? &step.companion->after : &step.companion->before;
    {
        Transaction transaction(*project_, {"main"});
        applyChangeset(*project_, forward ? step.changes : invertChangeset(step.changes));
        applyRowChanges(*project_, step.rows, forward);
        if (file && !companion_->prepare(*project_, *file))
            return false;
        transaction.commit();
    }
    if (file)
        companion_->publish(*file);
    // The replay's own writes are the state the next step starts from.
    acceptPending();
    return true;
}

} // namespace lumivara
