#pragma once
// The "Plan" page of a floor: its tools above the drawing surface. Rooms
// drawn become rooms of the project on that floor, sized by their outline;
// holes are cut from the room they lie in; manifolds are placed by a click.

#include "ui/PlanCanvas.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QSlider;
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
    QSlider* underlayOpacity() const { return opacity_; }

    // Lays the file under the floor's plan (a copy kept in the project when
    // asked); false, with a message, when it cannot be read as a plan.
    bool setUnderlay(const std::string& path, std::int64_t page, bool keepCopy);
    // Scales the underlay about `from` so that the points lie `trueDistance` m apart.
    void scaleUnderlay(PlanPoint from, PlanPoint to, double trueDistance);

signals:
    // The project changed: the window recalculates as after a room edit.
    void planChanged();

private:
    void outlineDrawn(const PlanRing& ring, bool hole);
    void manifoldPointed(PlanPoint at);
    void lengthTyped();
    void chooseUnderlay();
    void distancePicked(PlanPoint from, PlanPoint to);
    void opacityChanged(int percent);
    void reload();

    TDMPannNew& module_;
    std::int64_t floor_ = 0;
    PlanCanvas* canvas_;
    QLineEdit* length_;
    QComboBox* manifold_;
    QToolButton* keepCopy_;
    QSlider* opacity_;
    std::vector<QToolButton*> tools_;
};

} // namespace lumivara::ui
