#pragma once
// Opening a project as the main window does and running its opening
// recalculation pass (choose supply temperature, write manifold results).

#include "calc/RecalculationPass.h"

#include <optional>
#include <string>

namespace lumivara::cli {

// The pass's outcome; nothing when the project could not be opened. Messages
// the window would show (automatic supply temperature, circuits deleted as
// too short) go to stderr.
std::optional<RecalculationOutcome> openAndCalculate(const std::string& path);

} // namespace lumivara::cli
