#pragma once
// The "Plan" page of a floor: its tools above the drawing surface. Rooms
// drawn become rooms of the project on that floor, sized by their outline;
// holes are cut from the room they lie in; manifolds are placed by a click.

#include "ui/PlanCanvas.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace lumivara {
class TDMPannNew;
}

namespace lumivara::ui {

class PlanPage : public QWidget {
    Q_OBJECT

public:
    explicit PlanPage(TDMPannNew& module, QWidget* parent = nullptr);

    // Shows the floor (the first when it names none) as stored now.
    void showFloor(std::int64_t IdPiano);
    std::int64_t floorShown() const { return floor_; }

    PlanCanvas* canvas() const { return canvas_; }
    QLineEdit* lengthEdit() const { return length_; }
    QComboBox* manifoldChoice() const { return manifold_; }
    QToolButton* toolButton(PlanCanvas::Tool tool) const;

signals:
    // The project changed: the window recalculates as after a room edit.
    void planChanged();

private:
    void outlineDrawn(const PlanRing& ring, bool hole);
    void manifoldPointed(PlanPoint at);
    void lengthTyped();
    void reload();

    TDMPannNew& module_;
    std::int64_t floor_ = 0;
    PlanCanvas* canvas_;
    QLineEdit* length_;
    QComboBox* manifold_;
    std::vector<QToolButton*> tools_;
};

} // namespace lumivara::ui
