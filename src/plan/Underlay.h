#pragma once
// The architect's plan shown under a floor's drawing: a picture (PNG,
// JPEG), a page of a PDF or a DXF drawing, placed and scaled on the plan.
// The project keeps where it came from and, when the designer asks, a copy
// of its bytes, so that the plan still shows where the file is gone.

#include <cstdint>
#include <optional>
#include <string>

namespace lumivara {

class Database;

enum class UnderlayKind { picture, pdf, dxf };

struct Underlay {
    std::int64_t IdPiano = 0;
    std::string Path;
    UnderlayKind kind = UnderlayKind::picture;
    std::int64_t Page = 0;   // of a PDF, from 0
    std::string Bytes;       // the copy kept in the project; empty: read from Path
    double X = 0, Y = 0;     // where the underlay's own origin lies on the plan, m
    double Scale = 1;        // metres per unit of the underlay (pixel, point, drawing unit)
    double Opacity = 0.5;
};

// By the file's extension; nothing for a kind that cannot lie under a plan.
std::optional<UnderlayKind> underlayKindOf(const std::string& path);

std::optional<Underlay> floorUnderlay(Database& project, std::int64_t IdPiano);
void storeUnderlay(Database& project, const Underlay& underlay);
void setUnderlayOpacity(Database& project, std::int64_t IdPiano, double opacity);
void removeUnderlay(Database& project, std::int64_t IdPiano);

// The underlay's bytes: the copy, else the file (empty when unreadable).
std::string underlayBytes(const Underlay& underlay);

// Scales the underlay about `fixed` so that the two plan points, picked on
// it, lie `trueDistance` metres apart.
void rescaleUnderlay(Underlay& underlay, double fixedX, double fixedY, double pickedDistance, double trueDistance);

} // namespace lumivara
