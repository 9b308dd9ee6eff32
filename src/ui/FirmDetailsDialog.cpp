#include "ui/FirmDetailsDialog.h"

#include "app/LanguageSetting.h"
#include "app/Messages.h"
#include "app/UserInterface.h"
#include "ui/Captions.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivara::ui {

namespace {

QLineEdit* lineEdit(const char* name, const std::string& text) {
    auto* edit = new QLineEdit(QString::fromStdString(text));
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

std::string textOf(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }

} // namespace

FirmDetailsDialog::FirmDetailsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FirmDetailsDialog"));
    setWindowTitle(messageText(99801_msg));
    chooseLogo_ = [this](const QString& current) {
        return QFileDialog::getOpenFileName(this, messageText(99807_msg), current,
                                            QStringLiteral("JPEG (*.jpg *.jpeg *.JPG *.JPEG)"));
    };
    const FirmDetails firm = readFirmDetails();
    name_ = lineEdit("Nome", firm.name);
    address_ = new QPlainTextEdit(QString::fromStdString(firm.address));
    address_->setObjectName(QStringLiteral("Indirizzo"));
    address_->setTabChangesFocus(true);
    address_->setFixedHeight(address_->fontMetrics().lineSpacing() * 4 + 12);
    phone_ = lineEdit("Telefono", firm.phone);
    email_ = lineEdit("Email", firm.email);
    vatNumber_ = lineEdit("PartitaIVA", firm.vatNumber);
    logo_ = lineEdit("Logo", firm.logo);
    currency_ = lineEdit("Valuta", firm.currency);
    currency_->setMaxLength(8);

    auto* browse = new QPushButton(QStringLiteral("..."));
    browse->setObjectName(QStringLiteral("ScegliLogo"));
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = chooseLogo_(logo_->text());
        if (!chosen.isEmpty())
            logo_->setText(chosen);
    });
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(logo_, 1);
    logoRow->addWidget(browse);

    auto* form = new QFormLayout;
    form->addRow(messageText(99802_msg), name_);
    form->addRow(messageText(99803_msg), address_);
    form->addRow(messageText(99804_msg), phone_);
    form->addRow(messageText(99805_msg), email_);
    form->addRow(messageText(99806_msg), vatNumber_);
    form->addRow(messageText(99807_msg), logoRow);
    form->addRow(messageText(99808_msg), currency_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Button_OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Button_Annulla"));
    buttons->button(QDialogButtonBox::Cancel)->setText(messageText(1648_msg));
    connect(buttons, &QDialogButtonBox::accepted, this, &FirmDetailsDialog::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(560, sizeHint().height());
}

FirmDetails FirmDetailsDialog::details() const {
    FirmDetails firm;
    firm.name = textOf(name_);
    firm.address = address_->toPlainText().trimmed().toStdString();
    firm.phone = textOf(phone_);
    firm.email = textOf(email_);
    firm.vatNumber = textOf(vatNumber_);
    firm.logo = textOf(logo_);
    firm.currency = textOf(currency_);
    return firm;
}

// Stored at OK; when the settings cannot be written the dialog stays open
// with what was typed.
void FirmDetailsDialog::confirm() {
    if (!writeFirmDetails(details())) {
        userInterface().showMessageText(msg(99809_msg) + " " + languageConfigPath());
        return;
    }
    accept();
}

} // namespace lumivara::ui
