#include "ui/TTpotenza.h"

#include "app/UserInterface.h"
#include "ui/Captions.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace lumivara::ui {

TTpotenza::TTpotenza(QWidget* parent) : QDialog(parent), edit_(new QSpinBox) {
    setObjectName(QStringLiteral("TTpotenza"));
    setWindowTitle(messageText(2122_msg));
    edit_->setObjectName(QStringLiteral("SpinEdit1"));
    edit_->setRange(0, 1000000);
    edit_->setAlignment(Qt::AlignRight);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QFormLayout(this);
    layout->addRow(messageText(4388_msg), edit_);
    layout->addRow(buttons);
}

int TTpotenza::power() const { return edit_->value(); }

void TTpotenza::done(int) {
    if (edit_->value() == 0) {
        showMessage(4351_msg);
        return;
    }
    QDialog::done(Accepted);
}

} // namespace lumivara::ui
