#pragma once
// Closing the open project without opening another.

namespace lumivara {

// Saves the heat-loss data and lets go of the open project (none open then).
void closeProject();

} // namespace lumivara
