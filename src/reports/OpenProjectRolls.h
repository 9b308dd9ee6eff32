#pragma once
// The roll assignment of the open project with the lengths of its last
// calculation, as the command-line tool and the window's menu run it.

#include "rolls/ProjectRolls.h"

#include <optional>

namespace lumivara {

// Assigns every circuit of the open project (calculated) to rolls. Without a
// method, the one of the user's configuration. `progress` as for
// rolls::assignProjectRolls.
std::vector<rolls::PipeAssignment> assignOpenProjectRolls(std::optional<rolls::RollMethod> method = std::nullopt,
                                                          const StepProgress& progress = {});

} // namespace lumivara
