#include "ui/TPRN_rotoli.h"

#include "ui/Captions.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lumivara::ui {

TPRN_rotoli::TPRN_rotoli(bool projectOpen, QWidget* parent)
    : QDialog(parent), projectData_(new QRadioButton(messageText(44444_msg))),
      assignmentOnly_(new QRadioButton(messageText(55555_msg))) {
    setObjectName(QStringLiteral("TPRN_rotoli"));
    setWindowTitle(messageText(33333_msg));
    projectData_->setObjectName(QStringLiteral("projectData"));
    assignmentOnly_->setObjectName(QStringLiteral("assignmentOnly"));
    auto* group = new QGroupBox;
    group->setObjectName(QStringLiteral("RadioGroup1"));
    auto* options = new QVBoxLayout(group);
    options->addWidget(projectData_);
    options->addWidget(assignmentOnly_);
    projectData_->setEnabled(projectOpen);
    (projectOpen ? projectData_ : assignmentOnly_)->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

RollPrintout TPRN_rotoli::choice() const {
    return projectData_->isChecked() ? RollPrintout::projectData : RollPrintout::assignmentOnly;
}

void TPRN_rotoli::choose(RollPrintout choice) {
    (choice == RollPrintout::projectData ? projectData_ : assignmentOnly_)->setChecked(true);
}

} // namespace lumivara::ui
