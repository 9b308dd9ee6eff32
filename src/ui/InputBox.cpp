#include "ui/InputBox.h"

#include "ui/Captions.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lumivara::ui {

InputBox::InputBox(MessageId caption, MessageId prompt, const QString& defaultText, QWidget* parent)
    : QDialog(parent), edit_(new QLineEdit(defaultText)) {
    setObjectName(QStringLiteral("InputBox"));
    setWindowTitle(messageText(caption));
    edit_->setObjectName(QStringLiteral("Edit"));
    edit_->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(messageText(prompt)));
    layout->addWidget(edit_);
    layout->addWidget(buttons);
    setMinimumWidth(320);
}

QString InputBox::text() const { return edit_->text(); }

} // namespace lumivara::ui
