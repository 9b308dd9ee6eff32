#pragma once
// One command, one change: what a command writes into the project (and into
// the working catalog attached to it) is committed when the command has
// succeeded, and not at all when it fails anywhere, however far it got.

#include <string>

namespace lumivara::cli {

enum class WrittenFiles { project, projectAndCatalog };

// Opens the project as the window does and begins the command's change as
// a write of the files named: another program writing the project (another
// command, a window) is waited for a few seconds; when it keeps the project
// longer, the command stops naming the project as in use. False when the
// project could not be opened (the message is shown).
bool openProjectForChange(const std::string& path, WrittenFiles written = WrittenFiles::project);

// Commits the command's change, if one was begun.
void commitProjectChange();

// Undoes the command's change, if one is still open (a failed command).
void discardProjectChange();

} // namespace lumivara::cli
