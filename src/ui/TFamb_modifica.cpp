#include "ui/TFamb_modifica.h"

#include "app/Help.h"
#include "app/Numbers.h"
#include "app/UserInterface.h"
#include "calc/SpacingChoices.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"
#include "ui/Captions.h"
#include "ui/GuardedCommand.h"
#include "ui/NumberDisplay.h"
#include "ui/SpacingList.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace lumivara::ui {

namespace {

QLineEdit* readOnlyField(const QString& text) {
    auto* field = new QLineEdit(text);
    field->setReadOnly(true);
    return field;
}

} // namespace

TFamb_modifica::TFamb_modifica(const Room& room, QWidget* parent) : QDialog(parent), room_(room) {
    setObjectName(QStringLiteral("TFamb_modifica"));
    setWindowTitle(messageText(3283_msg) + QStringLiteral(" – %1 %2").arg(room.Amb.value_or(0)).arg(QString::fromStdString(room.Desc)));

    auto* spacings = new QGroupBox(messageText(3284_msg));
    auto* spacingForm = new QFormLayout(spacings);
    occupied_ = fixableSpacingList("ComboBox_soggiornale", room.tipoPav, false, std::llround(room.FXResPasso));
    perimeter_ = fixableSpacingList("ComboBox_marginale", room.tipoPav, true, std::llround(room.FxMarPasso));
    spacingForm->addRow(messageText(3285_msg), occupied_);
    spacingForm->addRow(messageText(3286_msg), perimeter_);
    auto* byProgram = new QPushButton(messageText(3029_msg));
    byProgram->setObjectName(QStringLiteral("Button_daprogramma"));
    connect(byProgram, &QPushButton::clicked, this, [this] {
        occupied_->setCurrentIndex(0);
        perimeter_->setCurrentIndex(0);
    });
    spacingForm->addRow(byProgram);

    auto* current = new QGroupBox(messageText(3287_msg));
    auto* currentForm = new QFormLayout(current);
    const RoomResult* result = room.Amb ? dataModule().calculation().results().room(*room.Amb) : nullptr;
    const bool fixed = room.FXResPasso != 0 || room.FxMarPasso != 0;
    currentForm->addRow(new QLabel(messageText(fixed ? 3282_msg : 3281_msg)));
    currentForm->addRow(messageText(3285_msg),
                        readOnlyField(result ? QString::fromStdString(result->V_XRespassoN) : QString()));
    currentForm->addRow(messageText(3286_msg),
                        readOnlyField(result ? QString::fromStdString(result->V_XMarpassoN) : QString()));

    auto* kind = new QGroupBox(messageText(3288_msg));
    auto* kindLayout = new QHBoxLayout(kind);
    separate_ = new QRadioButton(messageText(3289_msg));
    separate_->setObjectName(QStringLiteral("RadioButton_separati"));
    mixed_ = new QRadioButton(messageText(3290_msg));
    mixed_->setObjectName(QStringLiteral("RadioButton_misti"));
    (room.circ_separati ? separate_ : mixed_)->setChecked(true);
    kindLayout->addWidget(separate_);
    kindLayout->addWidget(mixed_);

    auto* areas = new QGroupBox(messageText(3291_msg));
    auto* areaForm = new QFormLayout(areas);
    areaForm->addRow(messageText(3292_msg) + QStringLiteral(" [m²]"), readOnlyField(displayNumber(room.Suppan, 2)));
    SupMarg_ = new QLineEdit(displayNumber(room.SupMarg, 2));
    SupMarg_->setObjectName(QStringLiteral("SupMarg"));
    areaForm->addRow(messageText(3286_msg) + QStringLiteral(" [m²]"), SupMarg_);

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(messageText(1683_msg));
    auto* help = new QPushButton(messageText(3463_msg));
    connect(ok, &QPushButton::clicked, this, &TFamb_modifica::accept);
    connect(cancel, &QPushButton::clicked, this, &TFamb_modifica::reject);
    connect(help, &QPushButton::clicked, this, [] { openHelp("PR001301"); });

    auto* grid = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(spacings);
    left->addWidget(kind);
    auto* right = new QVBoxLayout;
    right->addWidget(current);
    right->addWidget(areas);
    grid->addLayout(left);
    grid->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {ok, cancel, help})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TFamb_modifica::accept() {
    Room edited = room_;
    edited.FXResPasso = occupied_->currentData().toInt();
    edited.FxMarPasso = perimeter_->currentData().toInt();
    edited.circ_separati = separate_->isChecked();
    try {
        edited.SupMarg = readNumber(SupMarg_->text().toStdString());
    } catch (const NumberFormatError&) {
        showMessage(80301_msg);
        return;
    }
    // A refused post has shown its message; the edits stay for another try.
    if (!runGuarded([&] { return dataModule().postRoom(edited); }))
        return;
    room_ = edited;
    dataModule().setRecalculationPending();
    QDialog::accept();
}

} // namespace lumivara::ui
