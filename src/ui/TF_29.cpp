/*
 * Sets the project's occupied-zone floor temperature limit with a slider from 23 to 40. The label
 * beside the slider shows the value and turns red above the firm's saved limit. OK calls store,
 * which writes the value into the general data and closes the dialog only when the write succeeds.
 */
#include "ui/TF_29.h"

#include "calc/TFMax.h"
#include "data/TDMPannNew.h"
#include "ui/Captions.h"
#include "ui/GuardedCommand.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <cmath>

namespace lumivara::ui {

TF_29::TF_29(QWidget* parent) : QDialog(parent), TrackBar1_(new QSlider(Qt::Horizontal)), value_(new QLabel) {
    setObjectName(QStringLiteral("TF_29"));
    setWindowTitle(messageText(3848_msg));
    TrackBar1_->setObjectName(QStringLiteral("TrackBar1"));
    // Steps of 1 and a tick at each degree make every whole value reachable.
    TrackBar1_->setRange(23, 40);
    TrackBar1_->setSingleStep(1);
    TrackBar1_->setPageStep(1);
    TrackBar1_->setTickPosition(QSlider::TicksBelow);
    TrackBar1_->setTickInterval(1);
    value_->setObjectName(QStringLiteral("Label2"));
    QFont bold = value_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    value_->setFont(bold);
    value_->setMinimumWidth(value_->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 8);
    connect(TrackBar1_, &QSlider::valueChanged, this, &TF_29::showValue);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(messageText(1765_msg));
    connect(buttons, &QDialogButtonBox::accepted, this, &TF_29::store);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(messageText(3847_msg)), 0, 0, 1, 2);
    layout->addWidget(value_, 0, 2, Qt::AlignRight);
    layout->addWidget(TrackBar1_, 1, 0, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("23")), 2, 0, Qt::AlignLeft);
    layout->addWidget(new QLabel(QStringLiteral("40")), 2, 2, Qt::AlignRight);
    layout->addWidget(buttons, 3, 0, 1, 3);
    setMinimumWidth(420);

    // Rounds the configured limit, so 26.5 becomes 27; QSlider clamps a value outside 23 to 40.
    const int configured = static_cast<int>(std::lround(floorLimits().configured().floorOccupied));
    TrackBar1_->setValue(configured);
    // setValue emits valueChanged only when the value differs from the slider's current one, so
    // the label is filled explicitly.
    showValue(TrackBar1_->value());
}

void TF_29::showValue(int value) {
    // Red above the limit the firm saved for the occupied zone.
    const bool above = value > floorLimits().configured().floorOccupiedSaved;
    // Pads the value to width 3 so the label width stays steady.
    value_->setText(QStringLiteral("%1").arg(value, 3));
    value_->setStyleSheet(above ? QStringLiteral("color: red;") : QStringLiteral("color: #00a0a0;"));
}

void TF_29::store() {
    const bool stored = runGuarded([this] {
        // Starts from the stored general data, or a default when there is none, and changes only
        // Temp_pavimento.
        GeneralData data = dataModule().generalData().value_or(GeneralData{});
        data.Temp_pavimento = TrackBar1_->value();
        return dataModule().postGeneralData(data);
    });
    // The dialog stays open when the write fails.
    if (stored)
        accept();
}

} // namespace lumivara::ui
