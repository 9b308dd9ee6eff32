#pragma once
// "Firm details": the identity of the firm that sends its bills as offers
// (name, address, phone, e-mail, VAT number, logo, currency), printed in the
// letterhead of its documents. OK stores them in the firm's settings.

#include "app/FirmDetails.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace lumivara::ui {

class FirmDetailsDialog : public QDialog {
    Q_OBJECT
public:
    explicit FirmDetailsDialog(QWidget* parent = nullptr);

    // What the logo's "..." button asks for (tests answer it); empty cancels.
    using LogoChooser = std::function<QString(const QString& current)>;
    void setLogoChooser(LogoChooser chooser) { chooseLogo_ = std::move(chooser); }

    // The details as edited.
    FirmDetails details() const;

private:
    void confirm();

    LogoChooser chooseLogo_;
    QLineEdit* name_;
    QPlainTextEdit* address_;
    QLineEdit* phone_;
    QLineEdit* email_;
    QLineEdit* vatNumber_;
    QLineEdit* logo_;
    QLineEdit* currency_;
};

} // namespace lumivara::ui
