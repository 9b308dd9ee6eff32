#pragma once
// Measures and checks the outlines drawn on a floor plan: a room's outline
// with the holes inside it (shafts, fixed furniture, areas without pipes).
// The geometry engine underneath is GEOS, so no polygon arithmetic is
// written by hand here.

#include "plan/PlanPoint.h"

#include <stdexcept>
#include <vector>

namespace lumivara {

using PlanRing = std::vector<PlanPoint>; // corners in order, not repeating the first

struct PlanPolygon {
    PlanRing outline;
    std::vector<PlanRing> holes;
};

class PlanGeometryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws PlanGeometryError, by message, for an outline with fewer than three
// corners, one that encloses no area, crosses itself, or a hole that is not
// wholly inside the outline or overlaps another hole.
void checkPolygon(const PlanPolygon& polygon);

double polygonArea(const PlanPolygon& polygon);   // the outline's area less its holes', m²
double outlineLength(const PlanRing& ring);       // closed, m
bool polygonContains(const PlanPolygon& polygon, PlanPoint point); // strictly inside, not in a hole
bool ringWithin(const PlanRing& inner, const PlanRing& outer);      // wholly inside, touching allowed
PlanPoint pointInside(const PlanPolygon& polygon);                  // where a label of the room may stand

// The parts left when the outline is moved `distance` inwards and the holes
// outwards (the strip along walls where no pipe is laid); mitred corners.
std::vector<PlanPolygon> insetPolygon(const PlanPolygon& polygon, double distance);

} // namespace lumivara
