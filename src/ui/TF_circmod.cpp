/*
 * Builds and runs the dialog where the designer fixes one circuit's spacings and either its
 * surfaces or its total length. The constructor fills every field from the circuit's latest
 * calculation result, and any user edit enables the recalculate button through changed().
 * ricalcola() reads the fields into a CircuitOverrideInput, lets recomputeCircuit derive the rest,
 * writes the results back and stores them. accept() refuses while the recalculate button is
 * enabled, so OK stores only values left unedited since opening or since the last successful
 * store. resetToProgram() stores zeros with the program flags and closes.
 */
#include "ui/TF_circmod.h"

#include "app/Help.h"
#include "app/Numbers.h"
#include "app/UserInterface.h"
#include "calc/SpacingChoices.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"
#include "ui/Captions.h"
#include "ui/GridHeaders.h"
#include "ui/GuardedCommand.h"
#include "ui/NumberDisplay.h"
#include "ui/SpacingList.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lumivara::ui {

namespace {

QLineEdit* numberField(const char* name, double value) {
    // Two decimals, the same precision ricalcola uses when it writes results back into these
    // fields.
    auto* field = new QLineEdit(displayNumber(value, 2));
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

// A text that readNumber cannot parse makes it throw; ricalcola catches NumberFormatError around
// these reads and shows a message instead.
double valueOf(const QLineEdit* field) { return readNumber(field->text().toStdString()); }

} // namespace

TF_circmod::TF_circmod(const Circuit& circuit, const Room& room, QWidget* parent) : QDialog(parent), circuit_(circuit) {
    setObjectName(QStringLiteral("TF_circmod"));
    setWindowTitle(messageText(86050_msg));
    const CircuitResult* result = dataModule().calculation().results().circuit(circuit.id_circuito);
    // A circuit with no result yet shows a default-constructed CircuitResult, so every field and
    // grid cell starts from its default values.
    const CircuitResult shown = result ? *result : CircuitResult{};
    // The room result is looked up only when the room has an Amb number; otherwise both
    // room-spacing labels stay empty.
    const RoomResult* roomResult = room.Amb ? dataModule().calculation().results().room(*room.Amb) : nullptr;

    auto* header = new QLabel(QStringLiteral("<b>%1 %2 (%3) – %4</b>")
                                  .arg(room.Amb.value_or(0))
                                  .arg(QString::fromStdString(room.Desc))
                                  .arg(circuit.Codxamb)
                                  .arg(QString::fromStdString(circuit.Codicecollettore)));

    auto* spacings = new QGroupBox(messageText(3284_msg));
    auto* spacingForm = new QFormLayout(spacings);
    occupiedSpacing_ = fixableSpacingList("ComboBox_passoR", room.tipoPav, false, shown.V_Respasso);
    perimeterSpacing_ = fixableSpacingList("ComboBox_passoM", room.tipoPav, true, shown.V_MarPasso);
    spacingForm->addRow(messageText(3318_msg), occupiedSpacing_);
    spacingForm->addRow(messageText(3320_msg), perimeterSpacing_);

    auto* roomSpacings = new QGroupBox(messageText(86051_msg));
    auto* roomForm = new QFormLayout(roomSpacings);
    roomForm->addRow(messageText(3285_msg), new QLabel(roomResult ? QString::fromStdString(roomResult->V_XRespassoN) : QString()));
    roomForm->addRow(messageText(3286_msg), new QLabel(roomResult ? QString::fromStdString(roomResult->V_XMarpassoN) : QString()));

    // The kind follows from the zones the circuit covers; it is not for the designer to change here.
    kind_ = new QComboBox;
    kind_->setObjectName(QStringLiteral("ComboBox_tipo"));
    kind_->addItems({messageText(3285_msg), messageText(3286_msg), messageText(3290_msg)});
    // Index 2 when both the occupied and perimeter surfaces are positive, 1 when only the
    // perimeter one is, otherwise 0; for example V_SupRicR 12 and V_SupRicM 0 give 0. kind() casts
    // this index straight to CircuitKind, so the item order must follow the enum.
    kind_->setCurrentIndex(shown.V_SupRicR > 0 && shown.V_SupRicM > 0 ? 2 : shown.V_SupRicM > 0 ? 1 : 0);
    // It is never added to a layout; it only holds the kind that kind() reads.
    kind_->hide();

    auto* mode = new QGroupBox(messageText(86052_msg));
    auto* modeLayout = new QHBoxLayout(mode);
    surfaceMode_ = new QRadioButton(messageText(86053_msg));
    surfaceMode_->setObjectName(QStringLiteral("RadioButton_superficie"));
    lengthMode_ = new QRadioButton(messageText(3368_msg));
    lengthMode_->setObjectName(QStringLiteral("RadioButton_lunghezza"));
    // Surface mode is the starting choice; the modeChanged call at the end of the constructor
    // applies the matching read-only states.
    surfaceMode_->setChecked(true);
    modeLayout->addWidget(surfaceMode_);
    modeLayout->addWidget(lengthMode_);

    auto* areas = new QGroupBox(messageText(3291_msg));
    auto* areaForm = new QFormLayout(areas);
    So_ = numberField("Edit_SupR", shown.V_SupRicR);
    Sp_ = numberField("Edit_SupM", shown.V_SupRicM);
    area_ = numberField("Edit_SupT", shown.V_SupRicT);
    areaForm->addRow(messageText(86054_msg), So_);
    areaForm->addRow(messageText(86055_msg), Sp_);
    areaForm->addRow(messageText(2140_msg), area_);
    auto* lengths = new QGroupBox(messageText(3368_msg));
    auto* lengthForm = new QFormLayout(lengths);
    supply_ = numberField("Edit_adduzione", shown.V_lungColl);
    coil_ = numberField("Edit_spirale", shown.V_lungCirc);
    total_ = numberField("Edit_totale", shown.V_lungtot);
    lengthForm->addRow(messageText(86056_msg), supply_);
    lengthForm->addRow(messageText(86057_msg), coil_);
    lengthForm->addRow(messageText(86058_msg), total_);

    auto* shares = new QGroupBox(messageText(86059_msg));
    shares->setObjectName(QStringLiteral("RadioGroup_lunghezza"));
    auto* shareLayout = new QVBoxLayout(shares);
    const MessageId shareCaptions[] = {86060_msg, 86061_msg, 86062_msg};
    // Each share option marks the dialog changed when toggled; ricalcola maps the three options
    // onto LengthShare.
    for (int i = 0; i < 3; ++i) {
        share_[i] = new QRadioButton(messageText(shareCaptions[i]));
        share_[i]->setObjectName(QStringLiteral("RadioButton_opzione%1").arg(i + 1));
        shareLayout->addWidget(share_[i]);
        connect(share_[i], &QRadioButton::toggled, this, &TF_circmod::changed);
    }
    // This emits toggled before ricalcola_ exists, which is why changed() checks the pointer.
    share_[0]->setChecked(true);
    // Set once, because the kind cannot change in this dialog: only mixed circuits offer the
    // choice of how the length is shared.
    shares->setVisible(kind() == CircuitKind::Mixed);

    results_ = new QTableWidget(4, 4);
    results_->setObjectName(QStringLiteral("StringGrid_risultati"));
    results_->horizontalHeader()->hide();
    results_->verticalHeader()->hide();
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const struct {
        MessageId caption;
        QString value;
    } cells[] = {{2557_msg, QString::number(shown.V_Respasso)},    {2558_msg, QString::number(shown.V_MarPasso)},
                 {4022_msg, displayNumber(shown.V_ResDens, 1)},    {4023_msg, displayNumber(shown.V_MarDens, 1)},
                 {3306_msg, displayNumber(shown.V_ResTemp, 1)},    {3307_msg, displayNumber(shown.V_MarTemp, 1)},
                 {2564_msg, displayNumber(shown.V_Port_tot, 1)},   {3300_msg, displayNumber(shown.V_tc, 1)}};
    // Eight caption/value pairs go two per row: pair i lands in row i/2, with the caption in
    // column (i%2)*2 and the value beside it; for example i=5 fills row 2, columns 2 and 3.
    for (int i = 0; i < 8; ++i) {
        results_->setItem(i / 2, (i % 2) * 2, gridCell(messageText(cells[i].caption)));
        results_->setItem(i / 2, (i % 2) * 2 + 1, gridCell(cells[i].value, true));
    }
    results_->resizeColumnsToContents();
    // With both headers hidden, four row heights plus a small margin show all four rows without a
    // scroll bar.
    results_->setFixedHeight(4 * results_->rowHeight(0) + 4);
    results_->horizontalHeader()->setStretchLastSection(true);

    ricalcola_ = new QPushButton(messageText(1647_msg));
    ricalcola_->setObjectName(QStringLiteral("Button_Ricalcola"));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("BitBtn1"));
    auto* reset = new QPushButton(messageText(86063_msg));
    reset->setObjectName(QStringLiteral("Button_daprogramma"));
    auto* cancel = new QPushButton(messageText(1683_msg));
    auto* help = new QPushButton(messageText(3463_msg));
    connect(ricalcola_, &QPushButton::clicked, this, &TF_circmod::ricalcola);
    connect(ok, &QPushButton::clicked, this, &TF_circmod::accept);
    connect(reset, &QPushButton::clicked, this, &TF_circmod::resetToProgram);
    connect(cancel, &QPushButton::clicked, this, &TF_circmod::reject);
    connect(help, &QPushButton::clicked, this, [] { openHelp("PR001301"); });

    for (QComboBox* list : {occupiedSpacing_, perimeterSpacing_})
        connect(list, &QComboBox::currentIndexChanged, this, &TF_circmod::changed);
    // textEdited fires only on user typing, not on setText, so the values ricalcola writes back do
    // not re-enable the button; area_, supply_ and coil_ are always read-only and need no
    // connection.
    for (QLineEdit* field : {So_, Sp_, total_})
        connect(field, &QLineEdit::textEdited, this, &TF_circmod::changed);
    connect(lengthMode_, &QRadioButton::toggled, this, &TF_circmod::modeChanged);

    auto* top = new QHBoxLayout;
    top->addWidget(spacings);
    top->addWidget(roomSpacings);
    top->addWidget(mode);
    auto* middle = new QHBoxLayout;
    middle->addWidget(areas);
    middle->addWidget(lengths);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch();
    for (QPushButton* button : {ricalcola_, ok, cancel, help})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(shares);
    layout->addWidget(new QLabel(messageText(86064_msg)));
    layout->addWidget(results_);
    layout->addLayout(buttons);
    // modeChanged also calls changed(), so the button is disabled again afterwards; the dialog
    // opens with nothing pending, and OK works straight away.
    modeChanged();
    ricalcola_->setEnabled(false);
}

CircuitKind TF_circmod::kind() const { return static_cast<CircuitKind>(kind_->currentIndex()); }

// The spacing is the item data of the selected entry; with no selection the QVariant is invalid
// and toInt gives 0.
int TF_circmod::spacing(QComboBox* list) const { return list->currentData().toInt(); }

// In length mode both area fields are locked and only the total is editable. In surface mode an
// area is editable only if the circuit covers that zone; for example a perimeter circuit keeps So_
// locked. Area, supply and coil are always derived.
void TF_circmod::modeChanged() {
    const bool byLength = lengthMode_->isChecked();
    So_->setReadOnly(byLength || kind() == CircuitKind::Perimeter);
    Sp_->setReadOnly(byLength || kind() == CircuitKind::Occupied);
    total_->setReadOnly(!byLength);
    for (QLineEdit* field : {area_, supply_, coil_})
        field->setReadOnly(true);
    changed();
}

void TF_circmod::changed() {
    // Null while the constructor is still building the widgets, when the share buttons already
    // emit toggled.
    if (ricalcola_)
        ricalcola_->setEnabled(true);
}

void TF_circmod::ricalcola() {
    CircuitOverrideInput in;
    in.kind = kind();
    in.fixed = lengthMode_->isChecked() ? FixedCircuitValue::Length : FixedCircuitValue::Surface;
    // Option 3 gives Proportional and option 2 gives PerimeterOnly; option 1 falls through to
    // OccupiedOnly.
    in.share = share_[2]->isChecked() ? LengthShare::Proportional
             : share_[1]->isChecked() ? LengthShare::PerimeterOnly
                                      : LengthShare::OccupiedOnly;
    in.occupiedSpacing = spacing(occupiedSpacing_);
    in.perimeterSpacing = spacing(perimeterSpacing_);
    // An occupied circuit without a spacing of its own lays the perimeter's.
    if (in.kind == CircuitKind::Occupied && in.occupiedSpacing == 0)
        in.occupiedSpacing = in.perimeterSpacing;
    in.occupiedFactor = spacingLengthFactor(catalog(), static_cast<int>(in.occupiedSpacing));
    in.perimeterFactor = spacingLengthFactor(catalog(), static_cast<int>(in.perimeterSpacing));
    // Any unparsable field stops the recalculation before anything is computed or stored.
    try {
        in.occupiedArea = valueOf(So_);
        in.perimeterArea = valueOf(Sp_);
        in.supplyLength = valueOf(supply_);
        in.totalLength = valueOf(total_);
    } catch (const NumberFormatError&) {
        showMessage(80301_msg);
        return;
    }
    const CircuitOverrideResult out = recomputeCircuit(in);
    // A refusal is shown as its message and leaves every field as the user typed it.
    if (out.refusal) {
        showMessage(*out.refusal);
        return;
    }
    So_->setText(displayNumber(out.occupiedArea, 2));
    Sp_->setText(displayNumber(out.perimeterArea, 2));
    // The displayed total area is the sum of the two returned areas; for example 12.5 and 3.25
    // show 15.75.
    area_->setText(displayNumber(out.occupiedArea + out.perimeterArea, 2));
    coil_->setText(displayNumber(out.coilLength, 2));
    total_->setText(displayNumber(out.totalLength, 2));
    // The values are stored at once. The button is disabled only if the store succeeds, so after a
    // failed store the change stays pending and OK keeps refusing.
    if (runGuarded([this] { store(); }))
        ricalcola_->setEnabled(false);
}

void TF_circmod::store() {
    const CircuitKind k = kind();
    // A zone the circuit does not cover is stored with spacing 0. The fallback in ricalcola, which
    // gives an occupied circuit the perimeter spacing, applies only to the computation: here the
    // occupied list's own value is stored.
    const double To = k == CircuitKind::Perimeter ? 0 : spacing(occupiedSpacing_);
    const double Tp = k == CircuitKind::Occupied ? 0 : spacing(perimeterSpacing_);
    circuit_.cod_modifiche = fixedCircuitFlags(circuit_.cod_modifiche);
    // The surfaces are read again from the fields, which hold either the recomputed values or, if
    // nothing was edited, the values shown at opening.
    circuit_.FXSupRicR = valueOf(So_), circuit_.FXSupRicM = valueOf(Sp_);
    circuit_.FXResPasso = To, circuit_.FXMarPasso = Tp;
    dataModule().storeCircuitOverride(circuit_.id_circuito, circuit_.FXSupRicR, circuit_.FXSupRicM, To, Tp,
                                      circuit_.cod_modifiche);
}

void TF_circmod::accept() {
    // An edit not yet recalculated blocks OK, so unverified values are never stored.
    if (ricalcola_->isEnabled()) {
        showMessage(3760_msg);
        return;
    }
    // If the dialog is untouched, this still stores the displayed values as fixed ones.
    if (runGuarded([this] { store(); }))
        QDialog::accept();
}

void TF_circmod::resetToProgram() {
    // All values are set to zero with kProgramCircuitFlags. The dialog then closes as Accepted,
    // just as OK does, so the result code does not tell the two apart.
    if (runGuarded([this] { dataModule().storeCircuitOverride(circuit_.id_circuito, 0, 0, 0, 0, kProgramCircuitFlags); }))
        QDialog::accept();
}

} // namespace lumivara::ui
