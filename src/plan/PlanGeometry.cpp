/*
 * Converts plan rings and polygons into GEOS geometries, asks the engine for validity, area,
 * containment, interior points and insets, and converts the results back. Every call goes through
 * the calling thread's own context. Each geometry made here is owned by a unique_ptr whose deleter
 * frees it with that context. Rings stay open in the plan types and are closed only while GEOS
 * holds them: makeRing appends the first corner again and readRing drops it.
 */
#include "plan/PlanGeometry.h"

#include "app/Messages.h"

#include <geos_c.h>

#include <cmath>
#include <memory>
#include <string>

namespace lumivara {

namespace {

// One engine context per thread: the engine's reentrant calls need one, and
// making it for every call would cost more than the call.
GEOSContextHandle_t context() {
    struct Context {
        // Created on a thread's first call and finished when that thread ends.
        GEOSContextHandle_t handle = GEOS_init_r();
        ~Context() { GEOS_finish_r(handle); }
    };
    thread_local Context instance;
    return instance.handle;
}

struct GeometryDeleter {
    void operator()(GEOSGeometry* g) const { GEOSGeom_destroy_r(context(), g); }
};
using Geometry = std::unique_ptr<GEOSGeometry, GeometryDeleter>;

GEOSGeometry* makeRing(const PlanRing& ring) {
    // One coordinate more than the corners, for the closing repeat; the ring must not be empty,
    // since k % ring.size() divides by its size.
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(context(), static_cast<unsigned>(ring.size() + 1), 2);
    for (std::size_t k = 0; k <= ring.size(); ++k) {
        const PlanPoint& p = ring[k % ring.size()];
        GEOSCoordSeq_setXY_r(context(), sequence, static_cast<unsigned>(k), p.x, p.y);
    }
    return GEOSGeom_createLinearRing_r(context(), sequence);
}

Geometry makePolygon(const PlanPolygon& polygon) {
    std::vector<GEOSGeometry*> holes;
    for (const PlanRing& hole : polygon.holes)
        holes.push_back(makeRing(hole));
    // The new polygon takes over the rings, so only the polygon is freed; holes.data() only lends
    // the array.
    return Geometry(GEOSGeom_createPolygon_r(context(), makeRing(polygon.outline), holes.data(),
                                             static_cast<unsigned>(holes.size())));
}

PlanRing readRing(const GEOSGeometry* ring) {
    const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq_r(context(), ring);
    unsigned size = 0;
    GEOSCoordSeq_getSize_r(context(), sequence, &size);
    PlanRing points;
    for (unsigned k = 0; k + 1 < size; ++k) { // the last repeats the first
        PlanPoint p;
        GEOSCoordSeq_getXY_r(context(), sequence, k, &p.x, &p.y);
        points.push_back(p);
    }
    return points;
}

PlanPolygon readPolygon(const GEOSGeometry* polygon) {
    PlanPolygon read{readRing(GEOSGetExteriorRing_r(context(), polygon)), {}};
    int holes = GEOSGetNumInteriorRings_r(context(), polygon);
    for (int k = 0; k < holes; ++k)
        read.holes.push_back(readRing(GEOSGetInteriorRingN_r(context(), polygon, k)));
    return read;
}

void checkCorners(const PlanRing& ring) {
    // Checked before any ring reaches GEOS, which needs a closed ring of at least four
    // coordinates: three corners plus the repeat.
    if (ring.size() < 3)
        throw PlanGeometryError(msg(98510_msg));
}

} // namespace

void checkPolygon(const PlanPolygon& polygon) {
    checkCorners(polygon.outline);
    for (const PlanRing& hole : polygon.holes)
        checkCorners(hole);
    Geometry geometry = makePolygon(polygon);
    if (!geometry)
        throw PlanGeometryError(msg(98510_msg));
    if (GEOSisValid_r(context(), geometry.get()) != 1) {
        // GEOS allocates the reason string, so it must be released with GEOSFree_r.
        char* reason = GEOSisValidReason_r(context(), geometry.get());
        std::string detail = reason ? reason : "";
        GEOSFree_r(context(), reason);
        throw PlanGeometryError(msg(98511_msg) + " (" + detail + ")");
    }
    // A square centimetre: less is a slip of the mouse, not a room.
    constexpr double kLeastArea = 1e-4;
    // Measured on the outline alone, so holes cannot push a real room below the limit.
    if (polygonArea({polygon.outline, {}}) < kLeastArea)
        throw PlanGeometryError(msg(98512_msg));
}

double polygonArea(const PlanPolygon& polygon) {
    Geometry geometry = makePolygon(polygon);
    double area = 0.0;
    // GEOS subtracts the holes' area from the outline's.
    GEOSArea_r(context(), geometry.get(), &area);
    return area;
}

double outlineLength(const PlanRing& ring) {
    double length = 0.0;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const PlanPoint& a = ring[k];
        const PlanPoint& b = ring[(k + 1) % ring.size()];
        length += std::hypot(b.x - a.x, b.y - a.y);
    }
    return length;
}

bool polygonContains(const PlanPolygon& polygon, PlanPoint point) {
    Geometry geometry = makePolygon(polygon);
    Geometry probe(GEOSGeom_createPointFromXY_r(context(), point.x, point.y));
    // Contains is false on the boundary and inside a hole.
    return GEOSContains_r(context(), geometry.get(), probe.get()) == 1;
}

bool ringWithin(const PlanRing& inner, const PlanRing& outer) {
    Geometry a = makePolygon({inner, {}}), b = makePolygon({outer, {}});
    // CoveredBy, unlike Within, accepts an inner ring that touches or shares edges with the outer
    // one.
    return GEOSCoveredBy_r(context(), a.get(), b.get()) == 1;
}

PlanPoint pointInside(const PlanPolygon& polygon) {
    Geometry geometry = makePolygon(polygon);
    // The point on surface lies inside the polygon even when the polygon is concave; if GEOS
    // returns none, the default PlanPoint is returned.
    Geometry point(GEOSPointOnSurface_r(context(), geometry.get()));
    PlanPoint inside;
    if (point)
        GEOSGeomGetX_r(context(), point.get(), &inside.x), GEOSGeomGetY_r(context(), point.get(), &inside.y);
    return inside;
}

std::vector<PlanPolygon> insetPolygon(const PlanPolygon& polygon, double distance) {
    Geometry geometry = makePolygon(polygon);
    constexpr int kQuadrantSegments = 8;
    constexpr double kMitreLimit = 5.0;
    GEOSBufferParams* params = GEOSBufferParams_create_r(context());
    GEOSBufferParams_setJoinStyle_r(context(), params, GEOSBUF_JOIN_MITRE);
    GEOSBufferParams_setMitreLimit_r(context(), params, kMitreLimit);
    GEOSBufferParams_setQuadrantSegments_r(context(), params, kQuadrantSegments);
    // A negative buffer shrinks the outline and widens the holes. For example, a 4 × 3 m rectangle
    // inset by 0.1 gives one 3.8 × 2.8 polygon, and an inset of 2 leaves an empty polygon and so
    // no parts.
    Geometry inset(GEOSBufferWithParams_r(context(), geometry.get(), params, -distance));
    GEOSBufferParams_destroy_r(context(), params);
    std::vector<PlanPolygon> parts;
    if (!inset)
        return parts;
    int count = GEOSGetNumGeometries_r(context(), inset.get());
    for (int k = 0; k < count; ++k) {
        const GEOSGeometry* part = GEOSGetGeometryN_r(context(), inset.get(), k);
        // Only non-empty polygons are kept, so collapsed pieces are dropped.
        if (GEOSGeomTypeId_r(context(), part) == GEOS_POLYGON && GEOSisEmpty_r(context(), part) == 0)
            parts.push_back(readPolygon(part));
    }
    return parts;
}

} // namespace lumivara
