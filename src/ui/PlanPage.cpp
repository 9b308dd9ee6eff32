/*
 * Builds the plan page: a row of tools, a row for the underlay, and a PlanCanvas, with the
 * canvas's signals connected to writes to the project database. floor_ holds the floor shown.
 * reload reads that floor's rooms, manifolds and underlay and hands them to the canvas; it is
 * called after each change made here. Drawn outlines become new rooms or holes in the room around
 * them, clicks place the manifold chosen in the combo box, and picked distances rescale the
 * underlay. planChanged is emitted after room and manifold edits only.
 */
#include "ui/PlanPage.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/UserInterface.h"
#include "data/TDMPannNew.h"
#include "plan/DrawnRoom.h"
#include "plan/FloorPlan.h"
#include "plan/OutlineSizing.h"
#include "plan/Underlay.h"
#include "ui/Captions.h"
#include "ui/UnderlayPicture.h"

#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace lumivara::ui {

namespace {

// Ties a canvas tool to its button's object name and caption.
struct ToolEntry {
    PlanCanvas::Tool tool;
    const char* objectName;
    MessageId caption;
};

// tools_ holds the buttons in this order and toolButton finds them by index. The first entry is
// checked at the start to match the canvas's starting Select tool.
const ToolEntry kTools[] = {
    {PlanCanvas::Tool::Select, "planSelect", 98530_msg},   {PlanCanvas::Tool::Rectangle, "planRectangle", 98531_msg},
    {PlanCanvas::Tool::Outline, "planOutline", 98532_msg}, {PlanCanvas::Tool::Hole, "planHole", 98533_msg},
    {PlanCanvas::Tool::Manifold, "planManifold", 98534_msg},   {PlanCanvas::Tool::ScaleUnderlay, "planScaleUnderlay", 98542_msg},
};

QToolButton* addButton(QWidget* parent, QHBoxLayout* bar, const char* objectName, MessageId caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(messageText(caption));
    bar->addWidget(button);
    return button;
}

} // namespace

PlanPage::PlanPage(TDMPannNew& module, QWidget* parent)
    : QWidget(parent), module_(module), canvas_(new PlanCanvas(this)), length_(new QLineEdit(this)),
      manifold_(new QComboBox(this)), opacity_(new QSlider(Qt::Horizontal, this)) {
    setObjectName("planPage");
    auto* bar = new QHBoxLayout;
    for (const ToolEntry& entry : kTools) {
        QToolButton* button = addButton(this, bar, entry.objectName, entry.caption);
        button->setCheckable(true);
        // Only one of the auto-exclusive tool buttons is checked at a time.
        button->setAutoExclusive(true);
        connect(button, &QToolButton::clicked, this, [this, tool = entry.tool] {
            canvas_->setTool(tool);
            // Focus goes to the canvas so that Escape, Enter and Backspace reach it.
            canvas_->setFocus();
        });
        tools_.push_back(button);
    }
    tools_.front()->setChecked(true);
    manifold_->setObjectName("planManifoldCode");
    bar->addWidget(manifold_);
    QToolButton* orthogonal = addButton(this, bar, "planOrthogonal", 98535_msg);
    orthogonal->setCheckable(true);
    // Set before the connection, so it only mirrors the canvas's own default of orthogonal
    // drawing.
    orthogonal->setChecked(true);
    connect(orthogonal, &QToolButton::toggled, canvas_, &PlanCanvas::setOrthogonal);
    bar->addWidget(new QLabel(messageText(98536_msg), this));
    length_->setObjectName("planLength");
    length_->setFixedWidth(80);
    length_->setToolTip(messageText(98537_msg));
    connect(length_, &QLineEdit::returnPressed, this, &PlanPage::lengthTyped);
    bar->addWidget(length_);
    connect(addButton(this, bar, "planFit", 98538_msg), &QToolButton::clicked, canvas_, &PlanCanvas::fitPlan);
    bar->addStretch();
    // The architect's plan underneath: a row of its own.
    auto* underlayBar = new QHBoxLayout;
    connect(addButton(this, underlayBar, "planUnderlay", 98540_msg), &QToolButton::clicked, this,
            &PlanPage::chooseUnderlay);
    keepCopy_ = addButton(this, underlayBar, "planUnderlayCopy", 98541_msg);
    keepCopy_->setCheckable(true);
    keepCopy_->setChecked(true);
    opacity_->setObjectName("planUnderlayOpacity");
    // A range of 10 to 100 percent, so the underlay can never be made fully invisible.
    opacity_->setRange(10, 100);
    opacity_->setFixedWidth(120);
    opacity_->setToolTip(messageText(98546_msg));
    // Each change is written to the database at once; reload blocks this signal while it sets the
    // slider.
    connect(opacity_, &QSlider::valueChanged, this, &PlanPage::opacityChanged);
    underlayBar->addWidget(new QLabel(messageText(98546_msg), this));
    underlayBar->addWidget(opacity_);
    underlayBar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(underlayBar);
    layout->addWidget(canvas_, 1);
    connect(canvas_, &PlanCanvas::outlineDrawn, this, &PlanPage::outlineDrawn);
    connect(canvas_, &PlanCanvas::manifoldPointed, this, &PlanPage::manifoldPointed);
    connect(canvas_, &PlanCanvas::distancePicked, this, &PlanPage::distancePicked);
}

QToolButton* PlanPage::toolButton(PlanCanvas::Tool tool) const {
    // The index matches because the buttons were pushed in kTools order; nullptr for a tool that
    // is not listed.
    for (std::size_t k = 0; k < std::size(kTools); ++k)
        if (kTools[k].tool == tool)
            return tools_[k];
    return nullptr;
}

void PlanPage::showFloor(std::int64_t IdPiano) {
    // Stores the id that floorOf returns; reload compares rooms through floorOf as well, so both
    // sides agree.
    floor_ = floorOf(module_.connection(), IdPiano).IdPiano;
    reload();
    canvas_->fitPlan();
}

void PlanPage::reload() {
    Database& project = module_.connection();
    const std::vector<Floor> known = floors(project);
    std::vector<PlanRoomShape> rooms;
    for (const Room& room : module_.rooms()) {
        // Skips rooms without an Amb and rooms on another floor; a room with no stored outline is
        // not drawn.
        if (!room.Amb || floorOf(known, room.IdPiano).IdPiano != floor_)
            continue;
        if (auto outline = roomOutline(project, *room.Amb))
            rooms.push_back({*room.Amb,
                             std::to_string(*room.Amb) + " " + room.Desc + "\n" +
                                 formatFixed(measureOutline(*outline).area, 2) + " m²",
                             *outline});
    }
    std::vector<PlanManifoldMark> marks;
    for (const ManifoldPlace& place : manifoldPlaces(project))
        if (floorOf(known, place.IdPiano).IdPiano == floor_)
            marks.push_back({place.Codice, place.at});
    const std::optional<Underlay> underlay = floorUnderlay(project, floor_);
    canvas_->showPlan(rooms, marks, underlay ? underlayItem(*underlay) : nullptr);
    // Without the blocker, setValue would call opacityChanged and write the value back to the
    // database.
    const QSignalBlocker quiet(opacity_);
    // A stored opacity of 0.35 gives 35; with no underlay the slider shows 50 and is disabled.
    opacity_->setValue(underlay ? static_cast<int>(std::lround(underlay->Opacity * 100)) : 50);
    opacity_->setEnabled(underlay.has_value());
    // Keeps the chosen code across the refill; if that code is gone, the first item added stays
    // selected.
    const QString chosen = manifold_->currentText();
    manifold_->clear();
    for (const Manifold& manifold : module_.manifolds())
        manifold_->addItem(QString::fromStdString(manifold.Codice));
    manifold_->setCurrentText(chosen);
}

void PlanPage::lengthTyped() {
    try {
        // The field is cleared only when a corner was added, so a length typed before the first
        // corner stays in the field.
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
            // A failed geometry check or write raises PlanGeometryError, which is shown as a
            // message; nothing is reloaded then.
            checkPolygon({ring, {}});
            addDrawnRoom(module_, floorOf(project, floor_), {ring, {}});
        } else {
            std::optional<RoomOutline> holder;
            const std::vector<Floor> known = floors(project);
            // When several outlines on this floor contain the ring, the last one found holds the
            // hole.
            for (const RoomOutline& outline : roomOutlines(project)) {
                const std::optional<Room> room = module_.room(outline.Amb);
                if (room && floorOf(known, room->IdPiano).IdPiano == floor_ && ringWithin(ring, outline.polygon.outline))
                    holder = outline;
            }
            if (!holder) {
                userInterface().showMessageText(msg(98539_msg));
                return;
            }
            // The hole is appended, and the whole polygon is checked again before the room is
            // redrawn.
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

bool PlanPage::setUnderlay(const std::string& path, std::int64_t page, bool keepCopy) {
    const std::optional<UnderlayKind> kind = underlayKindOf(path);
    // An unknown kind is read as a picture so that the bytes can still be loaded; it is rejected
    // just below.
    Underlay underlay{.IdPiano = floor_, .Path = path, .kind = kind.value_or(UnderlayKind::picture), .Page = page};
    underlay.Scale = firstUnderlayScale(underlay.kind);
    underlay.Bytes = underlayBytes(underlay);
    if (!kind || !underlayItem(underlay)) {
        userInterface().showMessageText(msg(98543_msg) + ": " + path);
        return false;
    }
    // Without a kept copy, the bytes serve only to test the file here, and just the path is
    // stored.
    if (!keepCopy)
        underlay.Bytes.clear();
    storeUnderlay(module_.connection(), underlay);
    reload();
    canvas_->fitPlan();
    return true;
}

void PlanPage::chooseUnderlay() {
    const QString path = QFileDialog::getOpenFileName(this, messageText(98540_msg), {},
                                                      "PDF, PNG, JPEG, DXF (*.pdf *.png *.jpg *.jpeg *.dxf)");
    if (path.isEmpty())
        return;
    int page = 0;
    if (underlayKindOf(path.toStdString()) == UnderlayKind::pdf) {
        bool ok = false;
        // The dialog counts pages from 1 (up to 9999) and the stored page from 0; cancelling
        // chooses nothing.
        page = QInputDialog::getInt(this, messageText(98540_msg), messageText(98545_msg), 1, 1, 9999, 1, &ok) - 1;
        if (!ok)
            return;
    }
    setUnderlay(path.toStdString(), page, keepCopy_->isChecked());
}

void PlanPage::scaleUnderlay(PlanPoint from, PlanPoint to, double trueDistance) {
    std::optional<Underlay> underlay = floorUnderlay(module_.connection(), floor_);
    if (!underlay)
        return;
    // Passes the distance measured on the plan and the true one, with `from` as the anchor point.
    rescaleUnderlay(*underlay, from.x, from.y, std::hypot(to.x - from.x, to.y - from.y), trueDistance);
    storeUnderlay(module_.connection(), *underlay);
    reload();
}

void PlanPage::distancePicked(PlanPoint from, PlanPoint to) {
    bool ok = false;
    // The dialog starts at the distance measured at the current scale, and accepts 0.01 to 1000 m
    // with two decimals.
    const double distance = QInputDialog::getDouble(this, messageText(98542_msg), messageText(98544_msg),
                                                    std::hypot(to.x - from.x, to.y - from.y), 0.01, 1000, 2, &ok);
    if (ok)
        scaleUnderlay(from, to, distance);
}

void PlanPage::opacityChanged(int percent) {
    // Only the one column changes: the picture is neither rewritten nor drawn again.
    setUnderlayOpacity(module_.connection(), floor_, percent / 100.0);
    canvas_->setUnderlayOpacity(percent / 100.0);
}

void PlanPage::manifoldPointed(PlanPoint at) {
    const std::string Codice = manifold_->currentText().toStdString();
    // With no code chosen, for example when the project has no manifolds, nothing is placed.
    if (Codice.empty()) {
        userInterface().showMessageText(msg(98522_msg));
        return;
    }
    placeManifold(module_.connection(), {Codice, floor_, at});
    reload();
    emit planChanged();
}

} // namespace lumivara::ui
