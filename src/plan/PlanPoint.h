#pragma once
// A point of a floor plan, in metres.

namespace lumivara {

struct PlanPoint {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const PlanPoint&) const = default;
};

} // namespace lumivara
