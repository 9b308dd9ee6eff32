#pragma once
// An underlay as a picture item of the plan's scene, in metres.

#include "plan/Underlay.h"

#include <memory>

class QGraphicsItem;

namespace lumivara::ui {

// Nothing when the underlay's bytes are gone or cannot be read as its kind.
std::unique_ptr<QGraphicsItem> underlayItem(const Underlay& underlay);

// Metres per unit of a new underlay before the designer scales it: a plan
// at 1:100 (a PDF's point, a picture's pixel at 150 dpi); a drawing is in metres.
double firstUnderlayScale(UnderlayKind kind);

} // namespace lumivara::ui
