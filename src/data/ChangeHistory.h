#pragma once
// The undo history of the open project. A step is everything the project
// changed between two closings: the window closes one after each command,
// each edited field and each dialog's OK, once the command's transaction is
// over. A step holds
//  - the session changeset of the tables with a primary key (ChangeSession),
//  - the rows removed and added in the tables without one (TableImages),
//  - the element file's content before and after, when it changed (CompanionFile).
// Undo applies the inverted changeset and the rows before, redo the changeset
// and the rows after, each in one transaction of its own, which the session
// does not record. A new step forgets what was undone; the oldest steps go
// beyond the depth. Opening a project starts the history again.

#include "data/ChangeSession.h"
#include "data/TableImages.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumivara {

// A file that changes together with the project and follows its undo (the
// heat-loss element file).
class CompanionFile {
public:
    virtual ~CompanionFile() = default;
    // Differs whenever the content does, and is cheap to read.
    virtual std::string version(Database& project) = 0;
    // The content now; nothing when there is no file.
    virtual std::optional<std::string> content() = 0;
    // Inside the project's open transaction; false when it could not be written.
    virtual bool prepare(Database& project, const std::optional<std::string>& content) = 0;
    // After the commit.
    virtual void publish(const std::optional<std::string>& content) = 0;
};

struct CompanionChange {
    std::optional<std::string> before, after;
};

struct ChangeStep {
    std::string what;
    Changeset changes;
    std::vector<TableRowChange> rows;
    std::optional<CompanionChange> companion;
};

class ChangeHistory {
public:
    static constexpr std::size_t kDefaultDepth = 100;
    explicit ChangeHistory(std::size_t depth = kDefaultDepth) : depth_(depth) {}

    void setCompanion(CompanionFile* companion) { companion_ = companion; }
    // Starts an empty history on the open project (what it holds now is where undo stops).
    void start(Database& project);
    // Forgets every step and stops recording (before the connection closes).
    void stop();
    bool isRecording() const { return session_ != nullptr; }
    // Whether the project changed since the last step closed.
    bool hasPendingChanges() const;

    // Closes the changes made since the last step as one step named `what`;
    // false when there were none, when a transaction is still open or while
    // the history is held.
    bool closeStep(const std::string& what);
    // Takes what changed since the last step as the project's state without
    // a step (the values a recalculation derives after an undo or redo).
    void acceptPending();

    // While a hold lives no step closes (a command running on a worker, one
    // that shows windows half-way): all it changes becomes one step.
    class Hold {
    public:
        explicit Hold(ChangeHistory& history) : history_(history) { ++history_.holds_; }
        ~Hold() { --history_.holds_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        ChangeHistory& history_;
    };

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The names of the steps undo and redo would take back or again.
    std::string undoName() const { return canUndo() ? done_.back().what : std::string(); }
    std::string redoName() const { return canRedo() ? undone_.back().what : std::string(); }
    std::size_t depth() const { return depth_; }
    std::size_t steps() const { return done_.size(); }

    // Pending changes close first as a step of their own. False when there is nothing to undo or redo.
    bool undo();
    bool redo();

private:
    void takeBaseline();
    // False (nothing changed) when the element file could not be written.
    bool replay(const ChangeStep& step, bool forward);

    std::size_t depth_;
    Database* project_ = nullptr;
    CompanionFile* companion_ = nullptr;
    std::unique_ptr<ChangeSession> session_;
    TableImages baseline_;
    std::int64_t changesAtBaseline_ = 0;
    std::string companionVersion_;
    std::optional<std::string> companionContent_;
    std::deque<ChangeStep> done_;
    std::vector<ChangeStep> undone_;
    int holds_ = 0;
};

// The undo history of the project open in the process.
ChangeHistory& changeHistory();

} // namespace lumivara
