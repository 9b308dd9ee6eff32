/*
 * Builds the print-options dialog for the bill of quantities and, on OK, saves the offer and may
 * run the attachments dialog. Discount and transport are written to the project header as soon as
 * their values change, whether the dialog later ends with OK or Cancel. The offer fields are
 * written only in confirm(). options() reads the check boxes together with the attachment names
 * that confirm collected, so its result is complete only after an accepted close. The firm
 * settings and the presence of the attachment table decide which rows are visible.
 */
#include "ui/TF_opzioni_stampa_cm.h"

#include "data/BillAttachments.h"
#include "data/TDMPannNew.h"
#include "ui/Captions.h"
#include "ui/GuardedCommand.h"
#include "ui/TAllegatiRTF.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lumivara::ui {

namespace {

QCheckBox* checkBox(const char* name, MessageId caption, bool checked) {
    auto* box = new QCheckBox(messageText(caption));
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

QDoubleSpinBox* amountBox(const char* name, double maximum, double step, double value) {
    auto* box = new QDoubleSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    // The range starts at 0, so negative amounts cannot be entered.
    box->setRange(0, maximum);
    box->setSingleStep(step);
    // One decimal for steps below 1 (the discount's 0.1), two otherwise (the transport's step 1).
    box->setDecimals(step < 1 ? 1 : 2);
    box->setValue(value);
    return box;
}

// A caption beside its editor, as one row of the options.
QWidget* labelledRow(MessageId caption, QWidget* editor) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    // Zero margins keep the caption aligned with the check boxes above and below it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(messageText(caption)));
    layout->addStretch(1);
    layout->addWidget(editor);
    return row;
}

} // namespace

TF_opzioni_stampa_cm::TF_opzioni_stampa_cm(TDMPannNew& module, const FirmSettings& firm, Database& programData,
                                           std::string attachmentFolder, QWidget* parent)
    : QDialog(parent), module_(module), programData_(programData), attachmentFolder_(std::move(attachmentFolder)) {
    setObjectName(QStringLiteral("TF_opzioni_stampa_cm"));
    setWindowTitle(messageText(3373_msg));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(messageText(3373_msg));
    title->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(title);

    auto* description = new QGroupBox(messageText(3374_msg));
    description->setObjectName(QStringLiteral("RadioDesc"));
    auto* descriptionLayout = new QVBoxLayout(description);
    shortAndLong_ = new QRadioButton(messageText(3375_msg));
    shortOnly_ = new QRadioButton(messageText(3377_msg));
    shortAndLong_->setChecked(true);
    descriptionLayout->addWidget(shortAndLong_);
    descriptionLayout->addWidget(shortOnly_);
    layout->addWidget(description);

    prices_ = checkBox("CheckPrezzi", 3378_msg, true);
    executive_ = checkBox("CheckEsecutivo", 3379_msg, true);
    vat_ = checkBox("CheckIVA", 5555_msg, true);
    attachments_ = checkBox("CheckAllegati", 97620_msg, false);
    // The rolls are the installer's page: a customer's offer goes without it.
    rolls_ = checkBox("CheckRotoli", 99817_msg, false);
    const std::optional<ProjectHeader> header = module_.header();
    // With no project header, both amounts start at 0; the discount is limited to 0–100.
    discount_ = amountBox("EditSconto", 100, 0.1, header ? header->Sconto : 0);
    transport_ = amountBox("EditTrasporto", 1e9, 1, header ? header->Trasporto : 0);
    QWidget* discountRow = labelledRow(66682_msg, discount_);
    QWidget* transportRow = labelledRow(66683_msg, transport_);
    // Connected after setValue, so the initial values are not written back. Every later change is
    // stored immediately, even if the dialog is then cancelled.
    connect(discount_, &QDoubleSpinBox::valueChanged, this,
            [this](double value) { storeHeaderAmount(&ProjectHeader::Sconto, value); });
    connect(transport_, &QDoubleSpinBox::valueChanged, this,
            [this](double value) { storeHeaderAmount(&ProjectHeader::Trasporto, value); });

    vat_->setVisible(firm.computo_IVA_vis);
    executive_->setVisible(firm.computo_di_massimastampa);
    // The attachments option appears only when the program database has the attachment table.
    attachments_->setVisible(attachmentTableExists(programData_));
    discountRow->setVisible(firm.ScontoTrasporto);
    // Both rows follow the same firm setting; options() relies on this and reads only the discount
    // row.
    transportRow->setVisible(firm.ScontoTrasporto);

    // Equal stretches between the rows: hidden rows give their room to the
    // others, which then spread evenly over the panel.
    auto* options = new QVBoxLayout;
    for (QWidget* row :
         std::initializer_list<QWidget*>{prices_, executive_, vat_, rolls_, attachments_, discountRow, transportRow}) {
        options->addWidget(row);
        options->addStretch(1);
    }
    layout->addLayout(options, 1);
    layout->addWidget(offerGroup(readOfferHeader(module_.connection())));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("Button_OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(messageText(1648_msg));
    cancel->setObjectName(QStringLiteral("Button_Annulla"));
    connect(ok, &QPushButton::clicked, this, &TF_opzioni_stampa_cm::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    setMinimumSize(460, 620);
}

// The customer's address and the offer's terms; the customer's name is the
// project's "Committente".
QGroupBox* TF_opzioni_stampa_cm::offerGroup(const OfferHeader& offer) {
    auto* group = new QGroupBox(messageText(99810_msg));
    group->setObjectName(QStringLiteral("Offerta"));
    auto textBox = [](const char* name, const std::string& text, int lines) {
        auto* box = new QPlainTextEdit(QString::fromStdString(text));
        box->setObjectName(QString::fromLatin1(name));
        // Tab moves focus to the next field instead of typing a tab character.
        box->setTabChangesFocus(true);
        // A fixed height of lines × line spacing plus 12 px; here it is always three lines.
        box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 12);
        return box;
    };
    customerAddress_ = textBox("Indirizzo_committente", offer.Indirizzo_committente, 3);
    offerNumber_ = new QLineEdit(QString::fromStdString(offer.Numero_offerta));
    offerNumber_->setObjectName(QStringLiteral("Numero_offerta"));
    offerDate_ = new QDateEdit;
    offerDate_->setObjectName(QStringLiteral("Data_offerta"));
    offerDate_->setCalendarPopup(true);
    // Only the first ten characters are parsed as an ISO date, so a stored value with a time part
    // still reads. An empty or invalid value falls back to today.
    const QDate stored = QDate::fromString(QString::fromStdString(offer.Data_offerta.substr(0, 10)), Qt::ISODate);
    offerDate_->setDate(stored.isValid() ? stored : QDate::currentDate());
    validity_ = new QSpinBox;
    validity_->setObjectName(QStringLiteral("Validita_offerta"));
    validity_->setRange(0, 3650);
    // QSpinBox clamps a stored value outside 0–3650 to the nearer bound.
    validity_->setValue(static_cast<int>(offer.Validita_offerta));
    payment_ = new QLineEdit(QString::fromStdString(offer.Pagamento_offerta));
    payment_->setObjectName(QStringLiteral("Pagamento_offerta"));
    notes_ = textBox("Note_offerta", offer.Note_offerta, 3);
    auto* form = new QFormLayout(group);
    form->addRow(messageText(99811_msg), customerAddress_);
    form->addRow(messageText(99812_msg), offerNumber_);
    form->addRow(messageText(99813_msg), offerDate_);
    form->addRow(messageText(99814_msg), validity_);
    form->addRow(messageText(99815_msg), payment_);
    form->addRow(messageText(99816_msg), notes_);
    return group;
}

OfferHeader TF_opzioni_stampa_cm::offer() const {
    OfferHeader offer;
    offer.Indirizzo_committente = customerAddress_->toPlainText().trimmed().toStdString();
    offer.Numero_offerta = offerNumber_->text().trimmed().toStdString();
    // Written back as a plain ISO date, so any time part read at opening is dropped.
    offer.Data_offerta = offerDate_->date().toString(Qt::ISODate).toStdString();
    offer.Validita_offerta = validity_->value();
    offer.Pagamento_offerta = payment_->text().trimmed().toStdString();
    offer.Note_offerta = notes_->toPlainText().trimmed().toStdString();
    return offer;
}

// Reads the current header, changes only the member that the pointer names, and posts the whole
// header back. With no header nothing is stored. The member pointer lets Sconto and Trasporto
// share one path.
void TF_opzioni_stampa_cm::storeHeaderAmount(double ProjectHeader::*field, double value) {
    std::optional<ProjectHeader> header = module_.header();
    if (!header)
        return;
    (*header).*field = value;
    module_.postHeader(*header);
}

void TF_opzioni_stampa_cm::confirm() {
    // The offer goes with the project, whatever the attachments' dialog says.
    if (!runGuarded([this] { writeOfferHeader(module_.connection(), offer()); }))
        return;
    // A hidden or unchecked option clears any earlier choice, so options() carries no attachments.
    if (attachments_->isHidden() || !attachments_->isChecked()) {
        chosenAttachments_.clear();
        accept();
        return;
    }
    TAllegatiRTF dialog(programData_, attachmentFolder_, this);
    dialog.load();
    // Sent after load and before exec, so a receiver sees the loaded dialog before it runs
    // modally.
    emit attachmentsDialogShown(&dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Saved either way: rows added before a cancel are kept.
    dialog.saveIfModified();
    // A cancelled attachments dialog leaves this dialog open, with the offer already written.
    if (!accepted)
        return;
    chosenAttachments_ = dialog.chosenNames();
    accept();
}

BillPrintOptions TF_opzioni_stampa_cm::options() const {
    BillPrintOptions options;
    // 1 means short descriptions only; 0 means short and long.
    options.descriptionKind = shortOnly_->isChecked() ? 1 : 0;
    options.showPrices = prices_->isChecked();
    options.executiveQuantities = executive_->isChecked();
    options.showVAT = vat_->isChecked();
    // discount_'s parent is its labelledRow, which is hidden when firm.ScontoTrasporto is off.
    // isHidden tests that explicit hiding, not whether the row is on screen, and transport shares
    // the result.
    options.showDiscount = !discount_->parentWidget()->isHidden();
    options.showTransport = options.showDiscount;
    options.printRolls = rolls_->isChecked();
    options.attachments = chosenAttachments_;
    return options;
}

} // namespace lumivara::ui
