#pragma once
// Result codes of a sized room or circuit and the fixed texts shown for them.

#include <string_view>

namespace lumivara {

enum ResultCode : int {
    kResultOk = 0,
    kResultPressureDrop = 1,      // pressure drop, or occupied flux above its limit
    kResultLength = 2,
    kResultNotNeeded = 3,         // no demand or no panelled area
    kResultNotRequired = 4,
    kResultPowerShortfall = 5,
    kResultCircuit = 6,
    kResultFloorTemperature = 7,
    kResultUnsized = 1000,        // no pair of spacings was allowed
};

// The text of a code; empty for codes without one.
std::string_view resultCodeText(int code);

} // namespace lumivara
