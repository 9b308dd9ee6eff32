#include "ui/PlanPage.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/UserInterface.h"
#include "data/TDMPannNew.h"
#include "plan/DrawnRoom.h"
#include "plan/FloorPlan.h"
#include "plan/OutlineSizing.h"
#include "ui/Captions.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivara::ui {

namespace {

struct ToolEntry {
    PlanCanvas::Tool tool;
    const char* objectName;
    MessageId caption;
};

const ToolEntry kTools[] = {
    {PlanCanvas::Tool::Select, "planSelect", 98530_msg},   {PlanCanvas::Tool::Rectangle, "planRectangle", 98531_msg},
    {PlanCanvas::Tool::Outline, "planOutline", 98532_msg}, {PlanCanvas::Tool::Hole, "planHole", 98533_msg},
    {PlanCanvas::Tool::Manifold, "planManifold", 98534_msg},
};

} // namespace

PlanPage::PlanPage(TDMPannNew& module, QWidget* parent)
    : QWidget(parent), module_(module), canvas_(new PlanCanvas(this)), length_(new QLineEdit(this)),
      manifold_(new QComboBox(this)) {
    setObjectName("planPage");
    auto* bar = new QHBoxLayout;
    for (const ToolEntry& entry : kTools) {
        auto* button = new QToolButton(this);
        button->setObjectName(entry.objectName);
        button->setText(messageText(entry.caption));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        connect(button, &QToolButton::clicked, this, [this, tool = entry.tool] {
            canvas_->setTool(tool);
            canvas_->setFocus();
        });
        bar->addWidget(button);
        tools_.push_back(button);
    }
    tools_.front()->setChecked(true);
    manifold_->setObjectName("planManifoldCode");
    bar->addWidget(manifold_);
    auto* orthogonal = new QToolButton(this);
    orthogonal->setObjectName("planOrthogonal");
    orthogonal->setText(messageText(98535_msg));
    orthogonal->setCheckable(true);
    orthogonal->setChecked(true);
    connect(orthogonal, &QToolButton::toggled, canvas_, &PlanCanvas::setOrthogonal);
    bar->addWidget(orthogonal);
    bar->addWidget(new QLabel(messageText(98536_msg), this));
    length_->setObjectName("planLength");
    length_->setMaximumWidth(90);
    length_->setToolTip(messageText(98537_msg));
    connect(length_, &QLineEdit::returnPressed, this, &PlanPage::lengthTyped);
    bar->addWidget(length_);
    auto* fit = new QToolButton(this);
    fit->setObjectName("planFit");
    fit->setText(messageText(98538_msg));
    connect(fit, &QToolButton::clicked, canvas_, &PlanCanvas::fitPlan);
    bar->addWidget(fit);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(canvas_, 1);
    connect(canvas_, &PlanCanvas::outlineDrawn, this, &PlanPage::outlineDrawn);
    connect(canvas_, &PlanCanvas::manifoldPointed, this, &PlanPage::manifoldPointed);
}

QToolButton* PlanPage::toolButton(PlanCanvas::Tool tool) const {
    for (std::size_t k = 0; k < std::size(kTools); ++k)
        if (kTools[k].tool == tool)
            return tools_[k];
    return nullptr;
}

void PlanPage::showFloor(std::int64_t IdPiano) {
    floor_ = floorOf(module_.connection(), IdPiano).IdPiano;
    reload();
    canvas_->fitPlan();
}

void PlanPage::reload() {
    Database& project = module_.connection();
    std::vector<PlanRoomShape> rooms;
    for (const Room& room : module_.rooms()) {
        if (!room.Amb || floorOf(project, room.IdPiano).IdPiano != floor_)
            continue;
        if (auto outline = roomOutline(project, *room.Amb))
            rooms.push_back({*room.Amb,
                             std::to_string(*room.Amb) + " " + room.Desc + "\n" +
                                 formatFixed(measureOutline(*outline).area, 2) + " m²",
                             *outline});
    }
    std::vector<PlanManifoldMark> marks;
    for (const ManifoldPlace& place : manifoldPlaces(project))
        if (floorOf(project, place.IdPiano).IdPiano == floor_)
            marks.push_back({place.Codice, place.at});
    canvas_->showPlan(rooms, marks);
    const QString chosen = manifold_->currentText();
    manifold_->clear();
    for (const Manifold& manifold : module_.manifolds())
        manifold_->addItem(QString::fromStdString(manifold.Codice));
    manifold_->setCurrentText(chosen);
}

void PlanPage::lengthTyped() {
    try {
        if (canvas_->addCornerAtLength(readNumber(length_->text().toStdString())))
            length_->clear();
    } catch (const NumberFormatError&) {
        userInterface().showMessageText(msg(98537_msg));
    }
}

void PlanPage::outlineDrawn(const PlanRing& ring, bool hole) {
    Database& project = module_.connection();
    try {
        if (!hole) {
            checkPolygon({ring, {}});
            addDrawnRoom(module_, floorOf(project, floor_), {ring, {}});
        } else {
            std::optional<RoomOutline> holder;
            for (const RoomOutline& outline : roomOutlines(project)) {
                const std::optional<Room> room = module_.room(outline.Amb);
                if (room && floorOf(project, room->IdPiano).IdPiano == floor_ && ringWithin(ring, outline.polygon.outline))
                    holder = outline;
            }
            if (!holder) {
                userInterface().showMessageText(msg(98539_msg));
                return;
            }
            holder->polygon.holes.push_back(ring);
            checkPolygon(holder->polygon);
            redrawRoom(module_, holder->Amb, holder->polygon);
        }
    } catch (const PlanGeometryError& error) {
        userInterface().showMessageText(error.what());
        return;
    }
    reload();
    emit planChanged();
}

void PlanPage::manifoldPointed(PlanPoint at) {
    const std::string Codice = manifold_->currentText().toStdString();
    if (Codice.empty()) {
        userInterface().showMessageText(msg(98522_msg));
        return;
    }
    placeManifold(module_.connection(), {Codice, floor_, at});
    reload();
    emit planChanged();
}

} // namespace lumivara::ui
