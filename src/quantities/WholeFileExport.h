#pragma once
// An export file written whole: its content goes to a temporary file in the
// target's own folder (so the final rename stays on one file system) and
// replaces the target only when complete. A failure leaves no file behind,
// and the files the program has open (project, working catalog, data) are
// never chosen as a target.

#include "data/Database.h"

#include <string>

namespace lumivara::quantities {

class WholeFileExport {
public:
    // Checks the target against the files open on the project's connection
    // and creates the temporary file; when either fails the message is shown
    // (95050 or 3650 with the path) and ready() is false.
    WholeFileExport(Database& project, std::string target);
    // Removes the temporary file unless it was committed.
    ~WholeFileExport();
    WholeFileExport(const WholeFileExport&) = delete;
    WholeFileExport& operator=(const WholeFileExport&) = delete;

    bool ready() const { return !temporary_.empty(); }
    // Where the content goes until commit().
    const std::string& temporaryPath() const { return temporary_; }
    const std::string& target() const { return target_; }

    // Writes the content into the temporary file; on failure as fail().
    bool write(const std::string& content);
    // write() then commit().
    bool writeAndCommit(const std::string& content) { return write(content) && commit(); }
    // Moves the finished temporary file onto the target; on failure shows 3650
    // with the target and removes the temporary file.
    bool commit();
    // Gives up: the temporary file is removed and 3650 names the target.
    bool fail();

private:
    void discard();
    std::string target_, temporary_;
};

} // namespace lumivara::quantities
