#pragma once
// Outlines as JSON: a ring is a list of [x, y] corners in metres.

#include "plan/PlanGeometry.h"

#include <vector>

namespace lumivara {

template <class Json>
Json ringJson(const PlanRing& ring) {
    Json points = Json::array();
    for (const PlanPoint& p : ring)
        points.push_back({p.x, p.y});
    return points;
}

template <class Json>
Json holesJson(const PlanPolygon& polygon) {
    Json holes = Json::array();
    for (const PlanRing& hole : polygon.holes)
        holes.push_back(ringJson<Json>(hole));
    return holes;
}

// Throws the JSON library's exception for anything but a list of pairs of numbers.
template <class Json>
PlanRing ringFrom(const Json& points) {
    PlanRing ring;
    for (const Json& p : points.template get<std::vector<Json>>())
        ring.push_back({p.at(0).template get<double>(), p.at(1).template get<double>()});
    return ring;
}

} // namespace lumivara
