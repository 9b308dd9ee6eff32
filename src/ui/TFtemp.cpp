/*
 * Lets the user choose the supply temperature for a calculation. The design room's figures, the
 * calculation's candidate solutions and a per-room table sit above a temperature edit that is
 * bound to a slider in tenths of a degree. The constructor records the calculation's supply
 * temperature and range first, so reject can restore them after a preview has written into the
 * calculation. Update builds a preview request from the controls and refills every band from the
 * result. OK and the all-manifolds button apply the chosen temperature through the calculation and
 * close, while Cancel restores the recorded values. Double-clicking a room toggles its
 * covering-change mark; double-clicking a solution copies its temperature into the edit.
 */
#include "ui/TFtemp.h"

#include "app/Help.h"
#include "app/Numbers.h"
#include "calc/CoveringPresets.h"
#include "calc/ProjectCalculation.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"
#include "ui/Captions.h"
#include "ui/GridHeaders.h"
#include "ui/GuardedCommand.h"
#include "ui/NumberDisplay.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace lumivara::ui {

namespace {

// The last rooms column holds the covering-change mark "*". fillRooms and toggleCoveringChange
// both use this index, so it must stay the 15th entry of both the heading list and the cells
// array.
constexpr int kCoveringColumn = 14;

// A read-only value field: framed, at least 70 pixels wide and selectable with the mouse but not
// editable.
QLabel* valueLabel(const char* name) {
    auto* label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumWidth(70);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Every figure in the dialog goes through the shared display formatting, and the caller chooses
// the decimals.
QString number(double value, int decimals) { return displayNumber(value, decimals); }

} // namespace

TFtemp::TFtemp(TDMPannNew& module, ProjectCalculation& calculation, const std::string& currentManifold, Mode mode,
               QWidget* parent)
    : QDialog(parent), module_(module), calculation_(calculation), currentManifold_(currentManifold), mode_(mode) {
    setObjectName(QStringLiteral("TFtemp"));
    setWindowTitle(messageText(86000_msg));
    // Taken before any preview can run, because a preview changes these fields of the calculation
    // and reject writes these three back.
    openingSupply_ = calculation_.projectSupplyTemperature;
    openingLow_ = calculation_.supplyRangeLow;
    openingHigh_ = calculation_.supplyRangeHigh;

    auto* layout = new QVBoxLayout(this);
    auto* designBand = new QGroupBox;
    buildDesignBand(designBand);
    layout->addWidget(designBand);
    auto* rangeBand = new QWidget;
    buildRangeBand(rangeBand);
    layout->addWidget(rangeBand);

    // 15 columns, matching the 15 headings below and the 15 cells that fillRooms writes for each
    // row.
    rooms_ = new QTableWidget(0, 15);
    rooms_->setObjectName(QStringLiteral("StringGrid_ambienti"));
    setColumnHeadings(rooms_, {{3315_msg}, {3317_msg}, {3318_msg}, {3395_msg, 4022_msg}, {4024_msg, 3306_msg},
                               {3323_msg}, {3320_msg}, {3395_msg, 4023_msg}, {4024_msg, 3307_msg}, {3324_msg},
                               {3325_msg}, {3859_msg, 86030_msg}, {3859_msg, 86016_msg}, {3326_msg}, {3327_msg}});
    // A double-click anywhere in a row toggles that room's mark; the clicked column is ignored.
    connect(rooms_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { toggleCoveringChange(row); });
    layout->addWidget(rooms_, 1);

    auto* choice = new QGroupBox(messageText(86010_msg));
    auto* choiceLayout = new QHBoxLayout(choice);
    actualResistance_ = new QRadioButton(messageText(86011_msg));
    actualResistance_->setObjectName(QStringLiteral("RadioButton_reale"));
    // Actual resistance is the default; aggiorna sends theoreticalResistance as true only when the
    // other button is checked.
    actualResistance_->setChecked(true);
    theoreticalResistance_ = new QRadioButton(messageText(86012_msg));
    theoreticalResistance_->setObjectName(QStringLiteral("RadioButton_teorico"));
    choiceLayout->addWidget(actualResistance_);
    choiceLayout->addWidget(theoreticalResistance_);
    choiceLayout->addStretch();

    auto* buttons = new QHBoxLayout;
    aggiorna_ = new QPushButton(messageText(878_msg));
    aggiorna_->setObjectName(QStringLiteral("Button_Aggiorna"));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("Button_OK"));
    auto* all = new QPushButton(messageText(86013_msg));
    all->setObjectName(QStringLiteral("Button_Tutti"));
    auto* cancel = new QPushButton(messageText(1648_msg));
    cancel->setObjectName(QStringLiteral("Button_Annulla"));
    auto* help = new QPushButton(messageText(3463_msg));
    help->setObjectName(QStringLiteral("Button_Help"));
    connect(aggiorna_, &QPushButton::clicked, this, &TFtemp::aggiorna);
    connect(ok, &QPushButton::clicked, this, &TFtemp::applyToCurrentManifold);
    connect(all, &QPushButton::clicked, this, &TFtemp::applyToAllManifolds);
    connect(cancel, &QPushButton::clicked, this, &TFtemp::reject);
    connect(help, &QPushButton::clicked, this, [] { openHelp("PR001500"); });
    // Update sits in the resistance-choice group, apart from the buttons that close the dialog.
    choiceLayout->addWidget(aggiorna_);
    buttons->addStretch();
    for (QPushButton* button : {ok, all, cancel, help})
        buttons->addWidget(button);
    layout->addWidget(choice);
    layout->addLayout(buttons);

    // The bands must exist before they are filled. The rooms table starts from a quick recompute
    // of the calculation as it stands, with no preview applied, and this call goes through
    // runGuarded like every other call into the calculation.
    showDesignRoom();
    fillSolutions();
    runGuarded([this] { fillRooms(calculation_.QuickRecompute(false)); });
    // Fits a 1366 × 768 screen with its panel, and never more than the screen it opens on.
    QSize size(1340, 680);
    // screen() can be null before the dialog is shown, and then the fixed size is kept. Example:
    // on an available area of 1280 × 720, boundedTo gives 1280 × 680.
    if (const QScreen* shownOn = screen())
        size = size.boundedTo(shownOn->availableGeometry().size());
    resize(size);
}

void TFtemp::buildDesignBand(QWidget* band) {
    auto* grid = new QGridLayout(band);
    designRoom_ = valueLabel("Label_locale");
    panelledArea_ = valueLabel("Label_suppan");
    perimeterArea_ = valueLabel("Label_supmarg");
    flux_ = valueLabel("Label_densita");
    covering_ = valueLabel("Label_rivestimento");
    coveringResistance_ = valueLabel("Label_rlambda");
    manifold_ = valueLabel("Label_collettore");
    designResistance_ = valueLabel("Label_rlambda_teorico");
    // Each caption and value pair fills one grid row, in columns 0 and 1. After the loop, r is the
    // row count, 8, and the solutions table spans those rows.
    const struct {
        MessageId caption;
        QLabel* value;
    } rows[] = {{86001_msg, designRoom_}, {86002_msg, panelledArea_}, {86003_msg, perimeterArea_},
                {86004_msg, flux_},       {86005_msg, covering_},     {3362_msg, coveringResistance_},
                {86006_msg, manifold_},   {86007_msg, designResistance_}};
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(new QLabel(messageText(row.caption)), r, 0);
        grid->addWidget(row.value, r, 1);
        ++r;
    }
    // In the solutions table, column 2 holds the supply temperature, and a double-click reads it
    // back from there.
    solutions_ = new QTableWidget(0, 4);
    solutions_->setObjectName(QStringLiteral("StringGrid_soluzioni"));
    setColumnHeadings(solutions_, {{3298_msg, 86017_msg}, {3298_msg, 86018_msg}, {3313_msg}, {3326_msg}});
    solutions_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Only the temperature cell is used; a row without that cell is ignored, and the text goes to
    // setTemperature.
    connect(solutions_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (const QTableWidgetItem* item = solutions_->item(row, 2))
            setTemperature(item->text().toDouble());
    });
    auto* solutionsBox = new QVBoxLayout;
    solutionsBox->addWidget(new QLabel(messageText(86019_msg)));
    solutionsBox->addWidget(solutions_);
    // The solutions box spans all r caption rows in column 2, and the column stretch gives it all
    // the spare width.
    grid->addLayout(solutionsBox, 0, 2, r, 1);
    grid->setColumnStretch(2, 1);
}

void TFtemp::buildRangeBand(QWidget* band) {
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(0, 0, 0, 0);
    ComboBox_RLPrev_ = new QComboBox;
    ComboBox_RLPrev_->setObjectName(QStringLiteral("ComboBox_RLPrev"));
    // The first entry carries data 0 and the presets follow with data 1, 2, 3 in the order
    // coveringPresets returns them. The stored category is therefore a position in that list, not
    // a field of the preset.
    ComboBox_RLPrev_->addItem(messageText(86015_msg), 0);
    std::int64_t category = 0;
    for (const CoveringPreset& preset : coveringPresets())
        ComboBox_RLPrev_->addItem(QString::fromStdString(preset.name).remove(0, 3).trimmed() +
                                      QStringLiteral(" (%1)").arg(number(preset.resistance, 2)),
                                  QVariant::fromValue(++category));
    // The entry whose data equals the general data's stored category is selected. When none
    // matches, findData returns -1 and std::max falls back to entry 0; without general data the
    // first entry stays selected.
    if (auto general = module_.generalData())
        ComboBox_RLPrev_->setCurrentIndex(std::max(0, ComboBox_RLPrev_->findData(
                                                          QVariant::fromValue(general->Rlambda_preventivo))));
    auto* coveringBox = new QVBoxLayout;
    coveringBox->addWidget(new QLabel(messageText(86014_msg)));
    coveringBox->addWidget(ComboBox_RLPrev_);
    layout->addLayout(coveringBox);

    const FirmSettings& firm = catalog().firm;
    rangeLow_ = new QSpinBox;
    rangeLow_->setObjectName(QStringLiteral("SpinEdit_min"));
    rangeHigh_ = new QSpinBox;
    rangeHigh_->setObjectName(QStringLiteral("SpinEdit_max"));
    // Both spins share one range, from the firm's first value up to the larger of the two firm
    // values. A second value below the first gives a single-value range rather than an inverted
    // one.
    for (QSpinBox* spin : {rangeLow_, rangeHigh_})
        spin->setRange(firm.Tmandata1, std::max(firm.Tmandata1, firm.Tmandata2));
    // A value of 0 or less in the calculation counts as unset, and the firm's value is used
    // instead; setValue clamps it into the range set above.
    rangeLow_->setValue(calculation_.supplyRangeLow > 0 ? int(calculation_.supplyRangeLow) : firm.Tmandata1);
    rangeHigh_->setValue(calculation_.supplyRangeHigh > 0 ? int(calculation_.supplyRangeHigh) : firm.Tmandata2);
    auto* rangeBox = new QVBoxLayout;
    rangeBox->addWidget(new QLabel(messageText(86008_msg)));
    auto* spins = new QHBoxLayout;
    spins->addWidget(rangeLow_);
    spins->addWidget(new QLabel(QStringLiteral("–")));
    spins->addWidget(rangeHigh_);
    spins->addWidget(new QLabel(QStringLiteral("°C")));
    spins->addStretch();
    rangeBox->addLayout(spins);
    layout->addLayout(rangeBox);

    EditVdes_ = new QLineEdit;
    EditVdes_->setObjectName(QStringLiteral("EditVdes"));
    EditVdes_->setMaximumWidth(80);
    TrackBar1_ = new QSlider(Qt::Horizontal);
    TrackBar1_->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1_->setMinimumWidth(220);
    trackLow_ = new QLabel;
    trackHigh_ = new QLabel;
    // Slider values are tenths of a degree, so 455 means 45.5. The edit is rewritten only when its
    // text does not already round to the slider value, which keeps any extra digits the user
    // typed.
    connect(TrackBar1_, &QSlider::valueChanged, this, [this](int tenths) {
        if (std::lround(editedTemperature() * 10) != tenths)
            EditVdes_->setText(number(tenths / 10.0, 1));
    });
    // textEdited fires only when the user types, not on setText. The blocker stops the slider from
    // writing back into the edit while the user is typing.
    connect(EditVdes_, &QLineEdit::textEdited, this, [this] {
        const QSignalBlocker block(TrackBar1_);
        TrackBar1_->setValue(static_cast<int>(std::lround(editedTemperature() * 10)));
    });
    auto* designBox = new QVBoxLayout;
    designBox->addWidget(new QLabel(messageText(86009_msg)));
    auto* track = new QHBoxLayout;
    track->addWidget(EditVdes_);
    track->addWidget(trackLow_);
    track->addWidget(TrackBar1_, 1);
    track->addWidget(trackHigh_);
    designBox->addLayout(track);
    layout->addLayout(designBox, 1);

    // The slider first takes the spin values as its bounds, then the temperature in use: the
    // calculation's project temperature when it is positive, otherwise the design record's.
    setRange(rangeLow_->value(), rangeHigh_->value());
    const double inUse = calculation_.projectSupplyTemperature > 0 ? calculation_.projectSupplyTemperature
                                                                   : calculation_.design.supplyTemperature;
    setTemperature(inUse);
}

void TFtemp::showDesignRoom() {
    const DesignRecord& design = calculation_.design;
    const WorkRoom* room = calculation_.arrays.room(design.room);
    manifold_->setText(QString::fromStdString(currentManifold_));
    designResistance_->setText(number(design.RDes, 2));
    // Without the design room, only the manifold and the design resistance are set; the other
    // fields keep what they held.
    if (!room)
        return;
    const RoomInput& in = room->sizing.input;
    // The room number is right-aligned in six characters and followed by the room's description.
    designRoom_->setText(QStringLiteral("%1: %2").arg(in.Amb, 6).arg(QString::fromStdString(in.desc)));
    flux_->setText(number(design.qDes, 2));
    perimeterArea_->setText(number(in.Supmarg, 1));
    panelledArea_->setText(number(in.suppan, 2));
    // Cleared first, so a room whose record or covering is not found shows empty fields rather
    // than the previous room's.
    covering_->clear();
    coveringResistance_->clear();
    if (auto record = module_.room(in.Amb))
        if (auto covering = module_.catalog().covering(record->Codriv)) {
            covering_->setText(QString::fromStdString(covering->Descrizione));
            coveringResistance_->setText(number(covering->Valore, 2));
        }
}

void TFtemp::fillSolutions() {
    // The row count is set from the solutions first, so a shorter list drops the rows left over
    // from an earlier fill.
    solutions_->setRowCount(static_cast<int>(calculation_.solutions.size()));
    int r = 0;
    for (const SupplySolution& s : calculation_.solutions) {
        solutions_->setItem(r, 0, gridCell(QString::fromStdString(s.occupiedLabel), true));
        solutions_->setItem(r, 1, gridCell(QString::fromStdString(s.perimeterLabel), true));
        solutions_->setItem(r, 2, gridCell(number(s.supplyTemperature, 1), true));
        solutions_->setItem(r, 3, gridCell(QString::fromStdString(s.balancePercent), true));
        ++r;
    }
}

void TFtemp::fillRooms(const std::vector<RoomPreview>& rooms) {
    rooms_->setRowCount(static_cast<int>(rooms.size()));
    int r = 0;
    for (const RoomPreview& room : rooms) {
        const QuickRoomFigures& f = room.figures;
        const bool shown = room.hasCircuits;
        // A room without circuits keeps its number, description, zone label, demand, residual,
        // balance and mark, but its computed figures are left blank.
        auto value = [&](double v, int decimals) { return shown ? number(v, decimals) : QString(); };
        // A room without perimeter zone shows none of its figures.
        const bool perimeter = shown && room.perimeterLabel != "0";
        auto perimeterValue = [&](double v, int decimals) { return perimeter ? number(v, decimals) : QString(); };
        // The cell order follows the 15 headings; deltaThetaH is shown in both the occupied group
        // and the perimeter group.
        const QString cells[] = {QString::number(room.Amb),
                                 QString::fromStdString(room.description),
                                 QString::fromStdString(room.occupiedLabel),
                                 value(f.qOccupied, 1),
                                 value(f.floorOccupied, 1),
                                 value(f.deltaThetaH, 1),
                                 perimeter ? QString::fromStdString(room.perimeterLabel) : QString(),
                                 perimeterValue(f.qPerimeter, 1),
                                 perimeterValue(f.floorPerimeter, 1),
                                 perimeterValue(f.deltaThetaH, 1),
                                 number(room.demand, 0),
                                 value(f.output, 0),
                                 number(room.residual, 0),
                                 QString::fromStdString(room.balancePercent),
                                 room.coveringChange ? QStringLiteral("*") : QString()};
        // Column 1 (the description) and the mark column pass false to gridCell; every other cell
        // passes true.
        for (int c = 0; c < 15; ++c)
            rooms_->setItem(r, c, gridCell(cells[c], c != 1 && c != kCoveringColumn));
        // The room number is stored as data on column 0, so toggleCoveringChange reads it without
        // parsing the cell text.
        rooms_->item(r, 0)->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(room.Amb));
        rooms_->item(r, kCoveringColumn)->setTextAlignment(Qt::AlignCenter);
        ++r;
    }
    rooms_->resizeColumnsToContents();
}

// The blocker stops the slider's handler from rewriting the text just set. Example: 45.46 shows as
// 45.5, and lround(454.6) sets the slider to 455.
void TFtemp::setTemperature(double temperature) {
    EditVdes_->setText(number(temperature, 1));
    const QSignalBlocker block(TrackBar1_);
    TrackBar1_->setValue(static_cast<int>(std::lround(temperature * 10)));
}

// The bounds become tenths-of-a-degree steps and the labels show whole degrees. Example: 25 and 45
// give a slider from 250 to 450.
void TFtemp::setRange(double low, double high) {
    TrackBar1_->setRange(static_cast<int>(std::lround(low * 10)), static_cast<int>(std::lround(high * 10)));
    trackLow_->setText(number(low, 0));
    trackHigh_->setText(number(high, 0));
}

double TFtemp::editedTemperature() const { return readNumberLenient(EditVdes_->text().toStdString()); }

// Only direct children of the dialog and group boxes are switched. Disabling a container disables
// its contents, so the range band's spins, edit and slider follow it.
void TFtemp::setControlsEnabled(bool enabled) {
    for (QWidget* widget : findChildren<QWidget*>())
        if (widget->parent() == this || qobject_cast<QGroupBox*>(widget))
            widget->setEnabled(enabled);
}

// The controls are off while the preview runs and back on once runGuarded returns, whether or not
// a preview came back.
void TFtemp::aggiorna() {
    SupplyPreviewRequest request;
    request.temperature = editedTemperature();
    request.category = ComboBox_RLPrev_->currentData().toLongLong();
    request.rangeLow = rangeLow_->value();
    request.rangeHigh = rangeHigh_->value();
    request.takeFirstSolution = mode_ == Mode::TakeFirstSolution;
    request.theoreticalResistance = theoreticalResistance_->isChecked();
    setControlsEnabled(false);
    runGuarded([&] {
        // An empty preview changes nothing on screen. With a result, the spins widen to whole
        // degrees (a preview range of 27.3 to 44.6 becomes 27 to 45), setValue clamps them to the
        // spins' own range, and the slider follows the spins.
        if (auto preview = calculation_.PreviewSupplyTemperature(request)) {
            module_.setRecalculationPending(); // the working results now hold the preview
            showDesignRoom();
            fillSolutions();
            rangeLow_->setValue(static_cast<int>(std::floor(preview->rangeLow)));
            rangeHigh_->setValue(static_cast<int>(std::ceil(preview->rangeHigh)));
            setRange(rangeLow_->value(), rangeHigh_->value());
            setTemperature(preview->temperature);
            fillRooms(preview->rooms);
        }
    });
    setControlsEnabled(true);
}

void TFtemp::applyToCurrentManifold() { apply(false); }
void TFtemp::applyToAllManifolds() { apply(true); }

void TFtemp::apply(bool allManifolds) {
    // The temperature is rounded to one decimal, so 45.46 becomes 45.5. An edit that reads as 0
    // closes the dialog as Cancel does, without applying anything.
    const double temperature = std::round(editedTemperature() * 10) / 10;
    if (temperature == 0) {
        reject();
        return;
    }
    using Scope = SupplyTemperatureChoice::Scope;
    SupplyTemperatureChoice choice;
    // The scope is every manifold when asked. Otherwise it is the current manifold, or only the
    // general data when no manifold is current.
    choice.scope = allManifolds ? Scope::AllManifolds
                                : (currentManifold_.empty() ? Scope::GeneralDataOnly : Scope::OneManifold);
    choice.manifold = currentManifold_;
    choice.temperature = temperature;
    choice.category = ComboBox_RLPrev_->currentData().toLongLong();
    // The spin values are passed as the range. When the apply does not succeed, the dialog stays
    // open with the user's choices.
    if (!runGuarded([&] {
            calculation_.ApplySupplyTemperatureChoice(module_, choice, rangeLow_->value(), rangeHigh_->value());
        }))
        return;
    accept();
}

void TFtemp::reject() {
    // A preview leaves its temperature in the calculation; Cancel gives the
    // calculation back what it held, and the next pass restores the results.
    calculation_.projectSupplyTemperature = openingSupply_;
    calculation_.supplyRangeLow = openingLow_;
    calculation_.supplyRangeHigh = openingHigh_;
    // The Cancel button and apply, on a zero temperature, both end here. The Esc key does too,
    // because this function overrides QDialog's virtual reject.
    QDialog::reject();
}

// The mark changes only after the data module has taken the change.
void TFtemp::toggleCoveringChange(int row) {
    QTableWidgetItem* mark = rooms_->item(row, kCoveringColumn);
    if (!mark)
        return;
    // An empty mark means no change is prepared, so this double-click prepares one; a "*" means
    // the double-click withdraws it.
    const bool prepared = mark->text().isEmpty();
    const std::int64_t Amb = rooms_->item(row, 0)->data(Qt::UserRole).toLongLong();
    if (runGuarded([&] { module_.setCoveringChange(Amb, prepared); }))
        mark->setText(prepared ? QStringLiteral("*") : QString());
}

} // namespace lumivara::ui
