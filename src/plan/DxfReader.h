#pragma once
// Reads the lines, polylines, arcs, circles and block references of an
// ASCII drawing-exchange (DXF) file as flat paths in metres, each with its
// layer. Architects' plans come in every release of the format from R12
// on; only the entities a floor plan's walls are drawn with are read,
// others are passed over.

#include "plan/PlanPoint.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace lumivara {

struct DxfPath {
    std::string layer;
    std::vector<PlanPoint> points; // arcs come as short chords
    bool closed = false;           // the last point joins the first
};

struct DxfDrawing {
    double metresPerUnit = 1.0; // from the header's unit code; metres when it has none
    std::vector<DxfPath> paths;

    std::vector<std::string> layers() const;           // the layers that hold a path, sorted
    std::vector<DxfPath> closedPaths(const std::string& layer) const;
};

class DxfReadError : public std::runtime_error {
public:
    DxfReadError(int line, const std::string& reason);
    int line() const { return line_; }

private:
    int line_;
};

DxfDrawing readDxf(const std::string& text);
DxfDrawing readDxfFile(const std::string& path);

} // namespace lumivara
