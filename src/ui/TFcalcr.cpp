#include "ui/TFcalcr.h"

#include "app/Numbers.h"
#include "app/UserInterface.h"
#include "ui/Captions.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace lumivara::ui {
namespace {

QLineEdit* decimalEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignRight);
    // Digits and one decimal separator only.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*[.,]?[0-9]*")), edit));
    return edit;
}

// An empty or unreadable text counts as 0.
double valueOf(const QLineEdit* edit) {
    try {
        return edit->text().isEmpty() ? 0 : readNumber(edit->text().toStdString());
    } catch (const NumberFormatError&) {
        return 0;
    }
}

} // namespace

TFcalcr::TFcalcr(QWidget* parent)
    : QDialog(parent), thickness_(decimalEdit("Edit1")), lambda_(decimalEdit("Edit2")) {
    setObjectName(QStringLiteral("TFcalcr"));
    setWindowTitle(messageText(3364_msg));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &TFcalcr::execute);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(messageText(3365_msg), thickness_);
    layout->addRow(messageText(3366_msg), lambda_);
    layout->addRow(buttons);
    setMinimumWidth(300);
}

void TFcalcr::execute() {
    const double lambda = valueOf(lambda_);
    const double thickness = valueOf(thickness_);
    if (lambda == 0)
        return showMessage(3076_msg);
    if (thickness == 0)
        return showMessage(3077_msg);
    resistance_ = thickness / 100 / lambda;
    accept();
}

} // namespace lumivara::ui
