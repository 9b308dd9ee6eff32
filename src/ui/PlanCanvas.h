#pragma once
// The drawing surface of a floor's plan, in metres with y upwards: zoom with
// the wheel, pan with the middle button (or by dragging in the select tool),
// a grid the pointer snaps to, a scale bar. Rooms are drawn as polygons
// (corner by corner, or a rectangle by two corners), with lengths typed while
// drawing; holes the same way inside a room; manifolds by a click.

#include "plan/PlanGeometry.h"

#include <QGraphicsItem>
#include <QGraphicsView>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumivara::ui {

struct PlanRoomShape {
    std::int64_t Amb = 0;
    std::string label; // number, description and area
    PlanPolygon polygon;
};

struct PlanManifoldMark {
    std::string Codice;
    PlanPoint at;
};

class PlanCanvas : public QGraphicsView {
    Q_OBJECT

public:
    enum class Tool { Select, Rectangle, Outline, Hole, Manifold, ScaleUnderlay };

    explicit PlanCanvas(QWidget* parent = nullptr);

    void setTool(Tool tool);
    Tool tool() const { return tool_; }
    void setOrthogonal(bool on) { orthogonal_ = on; }
    void showPlan(const std::vector<PlanRoomShape>& rooms, const std::vector<PlanManifoldMark>& manifolds,
                  std::unique_ptr<QGraphicsItem> underlay = nullptr);
    void fitPlan();
    void setUnderlayOpacity(double opacity);

    // The next corner `length` metres from the last one, towards the pointer
    // (along the nearer axis when orthogonal); false with no corner yet.
    bool addCornerAtLength(double length);
    // Closes the outline being drawn; false (and nothing drawn) below three corners.
    bool finishOutline();
    void cancelOutline();
    const PlanRing& corners() const { return corners_; }

    static constexpr double kGridStep = 0.05; // m: the pointer lands on 5 cm

signals:
    void outlineDrawn(const lumivara::PlanRing& ring, bool hole);
    void manifoldPointed(lumivara::PlanPoint at);
    void distancePicked(lumivara::PlanPoint from, lumivara::PlanPoint to); // two points on the underlay

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    PlanPoint planPoint(QPoint viewportPosition) const;
    PlanPoint nextCorner(PlanPoint towards) const; // snapped, orthogonal when on
    void addCorner(PlanPoint corner);

    Tool tool_ = Tool::Select;
    bool orthogonal_ = true;
    PlanRing corners_;
    PlanPoint pointer_;
    std::optional<QPoint> panFrom_;
};

} // namespace lumivara::ui
