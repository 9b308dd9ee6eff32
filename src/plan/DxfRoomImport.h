#pragma once
// Rooms made from an architect's drawing: one room per closed outline of a
// layer; an outline that lies inside another becomes a hole of that room.

#include "plan/DxfReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lumivara {

class TDMPannNew;

struct ImportedRoom {
    std::int64_t Amb = 0;
    double area = 0, perimeter = 0;
    std::size_t holes = 0;
};

// Every outline is checked before any room is made: the first that cannot
// be a room refuses the import (PlanGeometryError naming where it lies),
// as does a layer without closed outlines. The rooms take the defaults of a
// new room and stand on the floor named (made when missing).
std::vector<ImportedRoom> importDxfRooms(TDMPannNew& module, const DxfDrawing& drawing, const std::string& layer,
                                         const std::string& floorName);

} // namespace lumivara
