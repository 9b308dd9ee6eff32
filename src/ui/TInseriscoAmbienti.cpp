#include "ui/TInseriscoAmbienti.h"

#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/Process.h"
#include "app/UserInterface.h"
#include "app/Startup.h"
#include "data/DialogTables.h"
#include "data/TDMPannNew.h"
#include "ui/Captions.h"
#include "ui/GuardedCommand.h"
#include "ui/TFdescrizioni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivara::ui {
namespace {

const QString kSeparator = QStringLiteral("-----------------");

// One decimal, halves to even.
double roundToTenth(double value) { return roundHalfToEven(value * 10) / 10; }

QDoubleSpinBox* numberEdit(const char* name, int decimals) {
    auto* edit = new QDoubleSpinBox;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setRange(0, 100000);
    edit->setSingleStep(0.1);
    edit->setDecimals(decimals);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(110);
    return edit;
}

bool emptyOrZero(const QDoubleSpinBox* edit) { return edit->cleanText().isEmpty() || edit->value() <= 0; }

} // namespace

TInseriscoAmbienti::TInseriscoAmbienti(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TInseriscoAmbienti"));
    setWindowTitle(messageText(2647_msg));
    dxPickDescrizioni = new QComboBox;
    dxPickDescrizioni->setObjectName(QStringLiteral("dxPickDescrizioni"));
    dxPickDescrizioni->setEditable(true);
    dxPickDescrizioni->setInsertPolicy(QComboBox::NoInsert);
    dxPickDescrizioni->lineEdit()->setMaxLength(40); // the room's description field
    dxPickDescrizioni->setMinimumWidth(220);
    dxAltezza = numberEdit("dxAltezza", 2);
    dxSupT = numberEdit("dxSupT", 2);
    dxSuppan = numberEdit("dxSuppan", 2);
    dxSupmarg = numberEdit("dxSupmarg", 2);
    dxVentilazioneVH = numberEdit("dxVentilazioneVH", 2);
    dxVentilazione = numberEdit("dxVentilazione", 1);
    dxVentilazione->setEnabled(false);
    dxVentilazione->setButtonSymbols(QAbstractSpinBox::NoButtons);
    dxCalcManuale = new QCheckBox(messageText(66672_msg));
    dxCalcManuale->setObjectName(QStringLiteral("dxCalcManuale"));
    dxCheckPotenza = new QCheckBox(messageText(1326_msg));
    dxCheckPotenza->setObjectName(QStringLiteral("dxCheckPotenza"));
    dxPotenza = numberEdit("dxPotenza", 1);
    dxCheckDensita = new QCheckBox(messageText(3319_msg));
    dxCheckDensita->setObjectName(QStringLiteral("dxCheckDensita"));
    dxDensita = numberEdit("dxDensita", 1);

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(messageText(220_msg), dxPickDescrizioni);
    form->addRow(messageText(3026_msg), dxAltezza);
    form->addRow(messageText(2140_msg), dxSupT);
    form->addRow(messageText(4374_msg), dxSuppan);
    form->addRow(messageText(4375_msg), dxSupmarg);
    form->addRow(messageText(822_msg), dxVentilazioneVH);
    form->addRow(messageText(442_msg), dxVentilazione);
    form->addRow(QString(), dxCalcManuale);
    powerPanel_ = new QWidget;
    powerPanel_->setObjectName(QStringLiteral("Panel2"));
    auto* power = new QFormLayout(powerPanel_);
    power->setContentsMargins(0, 0, 0, 0);
    power->addRow(dxCheckPotenza, dxPotenza);
    power->addRow(dxCheckDensita, dxDensita);

    auto* buttons = new QDialogButtonBox;
    QPushButton* run = buttons->addButton(messageText(4050_msg), QDialogButtonBox::AcceptRole);
    run->setObjectName(QStringLiteral("BitBtn1"));
    run->setDefault(true);
    QPushButton* cancel = buttons->addButton(messageText(1648_msg), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    connect(run, &QPushButton::clicked, this, &TInseriscoAmbienti::execute);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(powerPanel_);
    layout->addStretch();
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // First: the derived values below must see the stored flow dropped.
    for (QDoubleSpinBox* edit : {dxAltezza, dxSupT, dxVentilazioneVH})
        connect(edit, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!recomputing_)
                storedAirFlow_.reset();
        });
    for (QDoubleSpinBox* edit : {dxAltezza, dxSuppan, dxVentilazioneVH, dxPotenza, dxDensita})
        connect(edit, &QDoubleSpinBox::valueChanged, this, &TInseriscoAmbienti::recompute);
    connect(dxSupT, &QDoubleSpinBox::valueChanged, this, &TInseriscoAmbienti::totalSurfaceChanged);
    connect(dxCalcManuale, &QCheckBox::toggled, this, [this](bool on) { powerPanel_->setVisible(on); });
    connect(dxCheckPotenza, &QCheckBox::clicked, this, [this] { fixPower(false); });
    connect(dxCheckDensita, &QCheckBox::clicked, this, [this] { fixPower(true); });
    connect(dxPickDescrizioni, &QComboBox::activated, this, &TInseriscoAmbienti::chooseDescription);
    fixPower(false);
}

void TInseriscoAmbienti::fixPower(bool densityFixed) {
    // The ticked one is typed, the other follows from it.
    dxCheckPotenza->setChecked(!densityFixed);
    dxCheckDensita->setChecked(densityFixed);
    dxPotenza->setEnabled(!densityFixed);
    dxDensita->setEnabled(densityFixed);
    recompute();
}

void TInseriscoAmbienti::startNew() {
    editMode_ = false;
    storedAirFlow_.reset();
    dxPickDescrizioni->setEditText(QString());
    for (QDoubleSpinBox* edit : {dxSupT, dxSuppan, dxSupmarg, dxPotenza, dxDensita})
        edit->setValue(0);
    dxCalcManuale->setChecked(false);
    fixPower(false);
    fillDescriptions();
    dxVentilazioneVH->setValue(0.5);
    if (dxAltezza->value() == 0)
        dxAltezza->setValue(process().editionCode == "TELK" ? 2.7 : 3.0);
    powerPanel_->setVisible(dxCalcManuale->isChecked());
    recompute();
}

void TInseriscoAmbienti::startEdit(const RoomEntry& room) {
    editMode_ = true;
    fillDescriptions();
    dxPickDescrizioni->setEditText(room.description);
    lastDescription_ = room.description;
    recomputing_ = true;
    // The total surface first: changing it copies into the panel surface.
    dxSupT->setValue(room.SupT);
    dxSuppan->setValue(room.Suppan);
    dxSupmarg->setValue(room.SupMarg);
    dxAltezza->setValue(room.altezza == 0 ? (process().editionCode == "TELK" ? 2.7 : 3.0) : room.altezza);
    // The stored air flow gives the air changes, so that showing the room rewrites nothing.
    const double volume = dxAltezza->value() * room.SupT;
    dxVentilazioneVH->setValue(volume != 0 ? room.airFlow / volume : 0.5);
    dxPotenza->setValue(room.power);
    dxDensita->setValue(room.density);
    storedAirFlow_ = room.airFlow;
    recomputing_ = false;
    dxCalcManuale->setChecked(true);
    powerPanel_->setVisible(true);
    fixPower(room.densityFixed);
}

void TInseriscoAmbienti::fillDescriptions() {
    const QString current = dxPickDescrizioni->currentText();
    dxPickDescrizioni->clear();
    runGuarded([this] {
        for (const RoomDescription& row : roomDescriptions(programData(), process().language))
            dxPickDescrizioni->addItem(QString::fromStdString(row.Descrizione));
    });
    dxPickDescrizioni->addItem(kSeparator);
    dxPickDescrizioni->addItem(messageText(4365_msg));
    dxPickDescrizioni->setEditText(current);
    lastDescription_ = current;
}

void TInseriscoAmbienti::chooseDescription(int index) {
    const int count = dxPickDescrizioni->count();
    if (index == count - 2) {
        dxPickDescrizioni->setEditText(lastDescription_);
        return;
    }
    if (index == count - 1) {
        dxPickDescrizioni->setEditText(lastDescription_);
        TFdescrizioni editor(this);
        presentChild(editor);
        fillDescriptions();
        return;
    }
    lastDescription_ = dxPickDescrizioni->itemText(index);
}

void TInseriscoAmbienti::totalSurfaceChanged() {
    if (!recomputing_)
        dxSuppan->setValue(dxSupT->value());
    recompute();
}

void TInseriscoAmbienti::recompute() {
    if (recomputing_)
        return;
    recomputing_ = true;
    const double total = dxSupT->value(), panel = dxSuppan->value();
    const double area = total >= panel ? panel : total;
    if (dxCheckPotenza->isChecked() && area != 0)
        dxDensita->setValue(roundToTenth(dxPotenza->value() / area));
    if (dxCheckDensita->isChecked())
        dxPotenza->setValue(roundToTenth(area * dxDensita->value()));
    dxVentilazione->setValue(entry().airFlow);
    recomputing_ = false;
}

RoomEntry TInseriscoAmbienti::entry() const {
    RoomEntry room;
    room.description = dxPickDescrizioni->currentText().trimmed();
    room.SupT = dxSupT->value();
    room.Suppan = dxSuppan->value();
    room.SupMarg = dxSupmarg->value();
    room.altezza = dxAltezza->value();
    room.airChanges = dxVentilazioneVH->value();
    const double volume = room.altezza * room.SupT;
    room.airFlow = storedAirFlow_ ? *storedAirFlow_ : volume != 0 ? volume * room.airChanges : 0;
    room.manual = dxCalcManuale->isChecked();
    room.power = dxPotenza->value();
    room.density = dxDensita->value();
    room.densityFixed = dxCheckDensita->isChecked();
    return room;
}

std::optional<QString> TInseriscoAmbienti::firstFailure() const {
    const RoomEntry room = entry();
    if (room.description.isEmpty())
        return messageText(4402_msg);
    if (!editMode_ && dataModule().roomDescriptionUsed(room.description.toStdString()))
        return messageText(387_msg) + QStringLiteral(" ") + room.description + QStringLiteral(" ") + messageText(3083_msg);
    // By value: "0.0" is no surface either.
    if (emptyOrZero(dxSupT) || emptyOrZero(dxSuppan))
        return messageText(4403_msg);
    if (room.Suppan > room.SupT)
        return messageText(3727_msg);
    if (room.SupMarg > 0 && room.SupMarg > room.Suppan)
        return messageText(3728_msg);
    if (dxVentilazioneVH->cleanText().isEmpty())
        return messageText(4407_msg);
    if (room.manual && emptyOrZero(dxPotenza))
        return messageText(3729_msg);
    return std::nullopt;
}

void TInseriscoAmbienti::execute() {
    std::optional<QString> failure;
    if (!runGuarded([&] { failure = firstFailure(); }))
        return;
    if (failure)
        return userInterface().showMessageText(failure->toStdString());
    accept();
}

} // namespace lumivara::ui
