/*
 * Implements the plan view as a QGraphicsView whose scene is in metres, with a flipped scale so
 * that y grows upwards. The mouse and key handlers build the outline in progress in corners_,
 * snapped to the grid and, when orthogonal_ is set, kept to an axis by nextCorner. drawForeground
 * previews that outline as a dashed line to pointer_, with its length, and draws a scale bar.
 * Finished outlines, manifold clicks and picked underlay distances leave the canvas only as
 * signals. The stored plan is replaced as a whole by showPlan.
 */
#include "ui/PlanCanvas.h"

#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace lumivara::ui {

namespace {

// The starting zoom: at 40 px per metre a 5 cm grid step is only 2 px, so drawBackground coarsens
// the grid.
constexpr double kPixelsPerMetre = 40.0;
constexpr double kSceneHalfWidth = 1000.0; // m: room to pan around any building
constexpr int kCloseDistance = 8;          // px from the first corner that closes an outline

double snapped(double value) { return std::round(value / PlanCanvas::kGridStep) * PlanCanvas::kGridStep; }

QPolygonF polygonOf(const PlanRing& ring) {
    QPolygonF polygon;
    for (const PlanPoint& p : ring)
        polygon << QPointF(p.x, p.y);
    return polygon;
}

QGraphicsSimpleTextItem* addLabel(QGraphicsScene& scene, const QString& text, PlanPoint at) {
    auto* label = scene.addSimpleText(text);
    // Labels stay the same size on screen at any zoom.
    label->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    label->setPos(at.x, at.y);
    const QRectF size = label->boundingRect(); // centred on the point, in pixels
    // The shift is in pixels because the item ignores the view's transformation, so it centres the
    // text on `at` at any zoom.
    label->setTransform(QTransform::fromTranslate(-size.width() / 2, -size.height() / 2));
    return label;
}

// A round length (1, 2 or 5 × a power of ten) near `metres`.
double roundLength(double metres) {
    // Example at 40 px/m: metres = 2.5, log10 is 0.398, so decade = 1; 1 and 2 are below 2.5, so 5
    // is returned. The result is never below `metres`, so the bar is at least 100 px long.
    const double decade = std::pow(10.0, std::floor(std::log10(metres)));
    for (double step : {1.0, 2.0, 5.0})
        if (step * decade >= metres)
            return step * decade;
    return 10.0 * decade;
}

} // namespace

PlanCanvas::PlanCanvas(QWidget* parent) : QGraphicsView(parent) {
    setObjectName("planCanvas");
    setScene(new QGraphicsScene(this));
    // A 2000 m square centred on the origin, so the scrollbars allow panning far past the drawing.
    scene()->setSceneRect(-kSceneHalfWidth, -kSceneHalfWidth, 2 * kSceneHalfWidth, 2 * kSceneHalfWidth);
    setTransform(QTransform::fromScale(kPixelsPerMetre, -kPixelsPerMetre)); // y upwards, as plans are drawn
    setRenderHint(QPainter::Antialiasing);
    // Wheel zoom keeps the scene point under the pointer in place.
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // Move events also arrive with no button held, which keeps pointer_ and the preview line
    // current.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Sets the drag mode and cursor to match the starting tool.
    setTool(Tool::Select);
}

void PlanCanvas::setTool(Tool tool) {
    tool_ = tool;
    // Switching tools drops any half-drawn outline.
    corners_.clear();
    setDragMode(tool == Tool::Select ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
    setCursor(tool == Tool::Select ? Qt::OpenHandCursor : Qt::CrossCursor);
    viewport()->update();
}

void PlanCanvas::showPlan(const std::vector<PlanRoomShape>& rooms, const std::vector<PlanManifoldMark>& manifolds,
                          std::unique_ptr<QGraphicsItem> underlay) {
    QGraphicsScene& drawing = *scene();
    // Deletes every item, including the previous underlay; the new underlay is then owned by the
    // scene through release().
    drawing.clear();
    if (underlay)
        drawing.addItem(underlay.release());
    const QPen wall(QColor(40, 40, 40), 0); // cosmetic: one pixel at any zoom
    for (const PlanRoomShape& room : rooms) {
        QPainterPath path;
        // Odd-even filling makes each hole ring cut out of the room's fill.
        path.setFillRule(Qt::OddEvenFill);
        path.addPolygon(polygonOf(room.polygon.outline));
        path.closeSubpath();
        for (const PlanRing& hole : room.polygon.holes) {
            path.addPolygon(polygonOf(hole));
            path.closeSubpath();
        }
        drawing.addPath(path, wall, QColor(255, 190, 110, 90)); // the underlay shows through
        addLabel(drawing, QString::fromStdString(room.label), pointInside(room.polygon));
    }
    for (const PlanManifoldMark& manifold : manifolds) {
        constexpr double kWidth = 0.6, kDepth = 0.15; // a manifold box seen from above
        // A 0.6 × 0.15 m rectangle centred on the manifold's point.
        drawing.addRect(manifold.at.x - kWidth / 2, manifold.at.y - kDepth / 2, kWidth, kDepth, wall,
                        QColor(200, 30, 30));
        addLabel(drawing, QString::fromStdString(manifold.Codice), manifold.at);
    }
}

void PlanCanvas::setUnderlayOpacity(double opacity) {
    // Relies on the underlay item having a negative z value; the rooms, manifolds and labels added
    // in showPlan keep the default of zero.
    for (QGraphicsItem* item : scene()->items())
        if (item->zValue() < 0) // the underlay lies under everything drawn
            item->setOpacity(opacity);
}

void PlanCanvas::fitPlan() {
    // Labels keep their size on screen, so their extent in metres says nothing: the drawing alone counts.
    QRectF shown;
    for (const QGraphicsItem* item : scene()->items())
        if (!(item->flags() & QGraphicsItem::ItemIgnoresTransformations))
            shown |= item->sceneBoundingRect();
    // With an empty scene a 12 × 12 m area from (-1, -1) is shown instead; the margin below widens
    // it to 14 m.
    if (shown.isEmpty())
        shown = QRectF(-1, -1, 12, 12);
    // A 1 m margin on each side of the drawing.
    fitInView(shown.adjusted(-1, -1, 1, 1), Qt::KeepAspectRatio);
}

PlanPoint PlanCanvas::planPoint(QPoint viewportPosition) const {
    const QPointF at = mapToScene(viewportPosition);
    return {at.x(), at.y()};
}

PlanPoint PlanCanvas::nextCorner(PlanPoint towards) const {
    PlanPoint corner{snapped(towards.x), snapped(towards.y)};
    // Keeps the larger of the two offsets from the last corner. For example, last (0, 0) and
    // snapped (3.0, 0.4) give (3.0, 0); a tie goes horizontal.
    if (orthogonal_ && !corners_.empty()) {
        const PlanPoint& last = corners_.back();
        if (std::abs(corner.x - last.x) >= std::abs(corner.y - last.y))
            corner.y = last.y;
        else
            corner.x = last.x;
    }
    return corner;
}

void PlanCanvas::addCorner(PlanPoint corner) {
    // Only the last corner is compared, and exactly; returning to an earlier corner is still
    // allowed.
    if (!corners_.empty() && corners_.back() == corner)
        return; // a second click on the same spot
    corners_.push_back(corner);
    viewport()->update();
}

bool PlanCanvas::addCornerAtLength(double length) {
    // !(length > 0) also rejects NaN.
    if (corners_.empty() || !(length > 0))
        return false;
    const PlanPoint& last = corners_.back();
    // The direction comes from the snapped and, when set, orthogonal pointer. Example: last (1,
    // 1), towards (1, 4), length 2.5 gives unit (0, 1) and a corner at (1, 3.5). The result itself
    // is not snapped.
    const PlanPoint towards = nextCorner(pointer_);
    double dx = towards.x - last.x, dy = towards.y - last.y;
    const double norm = std::hypot(dx, dy);
    // With the pointer on the last corner there is no direction, so the corner goes along +x.
    if (norm == 0)
        dx = 1, dy = 0;
    else
        dx /= norm, dy /= norm;
    addCorner({last.x + dx * length, last.y + dy * length});
    return true;
}

bool PlanCanvas::finishOutline() {
    if (corners_.size() < 3)
        return false;
    PlanRing ring;
    // The swap empties corners_ before the signal, so slots that reload the plan see no outline in
    // progress.
    ring.swap(corners_);
    viewport()->update();
    // Only the Hole tool marks the ring as a hole; Rectangle and Outline both emit false.
    emit outlineDrawn(ring, tool_ == Tool::Hole);
    return true;
}

void PlanCanvas::cancelOutline() {
    corners_.clear();
    viewport()->update();
}

void PlanCanvas::wheelEvent(QWheelEvent* event) {
    // One 120-unit wheel notch gives 1.0015^120 ≈ 1.197; a negative delta zooms out by the
    // reciprocal.
    const double factor = std::pow(1.0015, event->angleDelta().y());
    scale(factor, factor);
}

void PlanCanvas::mousePressEvent(QMouseEvent* event) {
    // Middle-button panning is handled here and never passed to the base class.
    if (event->button() == Qt::MiddleButton) {
        panFrom_ = event->pos();
        return;
    }
    // In the Select tool, and for other buttons, the base class handles the press, including its
    // hand drag.
    if (event->button() != Qt::LeftButton || tool_ == Tool::Select)
        return QGraphicsView::mousePressEvent(event);
    const PlanPoint at = planPoint(event->pos());
    pointer_ = at;
    switch (tool_) {
    case Tool::Manifold:
        emit manifoldPointed({snapped(at.x), snapped(at.y)});
        break;
    case Tool::ScaleUnderlay:
        // The first underlay point is taken unsnapped; the second one emits the pair and clears
        // the outline.
        if (corners_.empty()) {
            addCorner(at);
        } else {
            const PlanPoint from = corners_.front();
            cancelOutline();
            emit distancePicked(from, at);
        }
        break;
    case Tool::Rectangle:
        if (corners_.empty()) {
            addCorner({snapped(at.x), snapped(at.y)});
        } else {
            const PlanPoint a = corners_.front(), c{snapped(at.x), snapped(at.y)};
            // Example: a = (0, 0) and c = (4, 3) give (0, 0), (4, 0), (4, 3), (0, 3). If both
            // corners share an x or a y the rectangle has no area, so it is dropped.
            corners_ = {a, {c.x, a.y}, c, {a.x, c.y}};
            if (a.x == c.x || a.y == c.y)
                cancelOutline();
            else
                finishOutline();
        }
        break;
    default: {
        // Measured in viewport pixels, so closing the outline on its first corner works at any
        // zoom; it only applies once three corners exist.
        const bool nearFirst = corners_.size() >= 3 &&
                               (mapFromScene(QPointF(corners_.front().x, corners_.front().y)) - event->pos())
                                       .manhattanLength() <= kCloseDistance;
        if (nearFirst)
            finishOutline();
        else
            addCorner(nextCorner(at));
    }
    }
}

void PlanCanvas::mouseMoveEvent(QMouseEvent* event) {
    // Scrolls by the pixels moved since the last event; panFrom_ is updated each time, so the
    // steps add up.
    if (panFrom_) {
        const QPoint moved = event->pos() - *panFrom_;
        panFrom_ = event->pos();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
        return;
    }
    pointer_ = planPoint(event->pos());
    // Repaints only when there is a preview to follow the pointer.
    if (!corners_.empty())
        viewport()->update();
    QGraphicsView::mouseMoveEvent(event);
}

void PlanCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton)
        panFrom_.reset();
    QGraphicsView::mouseReleaseEvent(event);
}

void PlanCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only Outline and Hole finish on a double click; Rectangle finishes on its second click.
    if (tool_ == Tool::Outline || tool_ == Tool::Hole)
        finishOutline();
    else
        QGraphicsView::mouseDoubleClickEvent(event);
}

void PlanCanvas::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        cancelOutline();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finishOutline();
        break;
    case Qt::Key_Backspace:
        // Backspace takes back the last corner.
        if (!corners_.empty())
            corners_.pop_back(), viewport()->update();
        break;
    default:
        QGraphicsView::keyPressEvent(event);
    }
}

void PlanCanvas::drawBackground(QPainter* painter, const QRectF& rect) {
    painter->fillRect(rect, Qt::white);
    // The finest grid whose lines stay at least 10 px apart; metres stand out.
    const double pixelsPerMetre = std::abs(transform().m11());
    double step = kGridStep;
    // Steps double below 1 m and grow fivefold from 1 m up. At 40 px/m: 0.05 → 0.1 → 0.2 → 0.4 m
    // (16 px). At 2 px/m: … 0.8 → 1.6 → 8 m (16 px).
    while (step * pixelsPerMetre < 10.0)
        step *= step < 1.0 ? 2.0 : 5.0;
    const QPen fine(QColor(232, 232, 232), 0), metre(QColor(200, 200, 200), 0);
    for (double x = std::floor(rect.left() / step) * step; x <= rect.right(); x += step) {
        // Lines on whole metres get the darker pen; the 1e-9 tolerance absorbs the error that
        // repeated addition builds up.
        painter->setPen(std::abs(x - std::round(x)) < 1e-9 ? metre : fine);
        painter->drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
    }
    for (double y = std::floor(rect.top() / step) * step; y <= rect.bottom(); y += step) {
        painter->setPen(std::abs(y - std::round(y)) < 1e-9 ? metre : fine);
        painter->drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    }
}

void PlanCanvas::drawForeground(QPainter* painter, const QRectF&) {
    if (!corners_.empty()) {
        QPolygonF drawn = polygonOf(corners_);
        // The end of the preview follows the tool: nextCorner for outlines, plain snapping for a
        // rectangle, the raw pointer for the underlay scale.
        PlanPoint next = nextCorner(pointer_);
        if (tool_ == Tool::Rectangle)
            next = {snapped(pointer_.x), snapped(pointer_.y)};
        else if (tool_ == Tool::ScaleUnderlay)
            next = pointer_; // points on the underlay are taken as they lie
        if (tool_ == Tool::Rectangle)
            drawn = QPolygonF(QRectF(drawn.front(), QPointF(next.x, next.y)));
        else
            drawn << QPointF(next.x, next.y);
        painter->setPen(QPen(QColor(0, 90, 200), 0, Qt::DashLine));
        painter->drawPolyline(drawn);
        // Measured from the last corner; for a rectangle that is its only corner, so the diagonal
        // is shown.
        const double length = std::hypot(next.x - corners_.back().x, next.y - corners_.back().y);
        painter->save();
        // Text is drawn in viewport pixels; under the view transform it would be flipped and
        // scaled.
        painter->resetTransform();
        painter->setPen(QColor(0, 90, 200));
        painter->drawText(mapFromScene(QPointF(next.x, next.y)) + QPoint(10, -10),
                          QString::number(length, 'f', 2) + " m");
        painter->restore();
    }
    // The scale bar, bottom left, about 100 px long.
    const double pixelsPerMetre = std::abs(transform().m11());
    const double metres = roundLength(100.0 / pixelsPerMetre);
    // At 40 px/m the 5 m bar is 200 px wide.
    const int width = static_cast<int>(std::lround(metres * pixelsPerMetre));
    painter->save();
    painter->resetTransform();
    // 12 px from the left edge and 14 px above the bottom edge of the viewport.
    const QPoint origin(12, viewport()->height() - 14);
    painter->setPen(QPen(Qt::black, 2));
    painter->drawLine(origin, origin + QPoint(width, 0));
    painter->drawLine(origin + QPoint(0, -4), origin + QPoint(0, 4));
    painter->drawLine(origin + QPoint(width, -4), origin + QPoint(width, 4));
    painter->drawText(origin + QPoint(width + 6, 4), QString::number(metres) + " m");
    painter->restore();
}

} // namespace lumivara::ui
