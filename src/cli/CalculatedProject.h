#pragma once
// Opening a project as the main window does and running its opening
// recalculation pass (choose supply temperature, write manifold results).

#include "calc/RecalculationPass.h"
#include "cli/ProjectChange.h"

#include <optional>
#include <string>

namespace lumivara::cli {

// The pass's outcome; nothing when the project could not be opened. Messages
// the window would show (automatic supply temperature, circuits deleted as
// too short) go to stderr. The pass is the first part of the command's one
// change (see ProjectChange.h).
std::optional<RecalculationOutcome> openAndCalculate(const std::string& path,
                                                     WrittenFiles written = WrittenFiles::project);

} // namespace lumivara::cli
