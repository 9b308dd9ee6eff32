#include "ui/TFeditrotoli.h"

#include "app/Help.h"
#include "data/TDMPannNew.h"
#include "ui/Captions.h"
#include "ui/GuardedCommand.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumivara::ui {
namespace {

QLabel* heading(MessageId id) {
    auto* label = new QLabel(messageText(id));
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

} // namespace

TFeditrotoli::TFeditrotoli(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFeditrotoli"));
    setWindowTitle(messageText(3355_msg));
    runGuarded([this] { sizes_ = rolls::rollSizes(dataModule().connection()); });
    auto* panel = new QWidget;
    auto* rows = new QGridLayout(panel);
    // The pipe first: every pipe has its own rolls, often of the same lengths.
    rows->addWidget(heading(2276_msg), 0, 0);
    rows->addWidget(heading(3367_msg), 0, 1);
    rows->addWidget(heading(3368_msg), 0, 2);
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        rows->addWidget(new QLabel(QString::fromStdString(sizes_[i].pipeCode)), row, 0);
        rows->addWidget(new QLabel(QString::fromStdString(sizes_[i].description)), row, 1);
        rows->addWidget(new QLabel(QString::number(sizes_[i].length)), row, 2, Qt::AlignRight);
        auto* use = new QCheckBox(messageText(3369_msg));
        use->setObjectName(QStringLiteral("Utilizza%1").arg(row));
        use->setChecked(sizes_[i].used);
        rows->addWidget(use, row, 3);
        useBoxes_.push_back(use);
    }
    rows->setRowStretch(static_cast<int>(sizes_.size()) + 1, 1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(panel);
    scroll->setWidgetResizable(true);
    auto* help = new QPushButton(messageText(3463_msg));
    help->setObjectName(QStringLiteral("BitBtn2"));
    connect(help, &QPushButton::clicked, this, [] { openHelp("PR000800"); });
    auto* close = new QPushButton(messageText(3363_msg));
    close->setObjectName(QStringLiteral("BitBtn1"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    resize(460, 360);
}

void TFeditrotoli::done(int result) {
    // The ticks changed are posted, whichever way the window closes.
    runGuarded([this] {
        for (std::size_t i = 0; i < sizes_.size(); ++i)
            if (useBoxes_[i]->isChecked() != sizes_[i].used) {
                rolls::setRollSizeUsed(dataModule().connection(), sizes_[i].row, useBoxes_[i]->isChecked());
                sizes_[i].used = useBoxes_[i]->isChecked();
            }
    });
    QDialog::done(result);
}

} // namespace lumivara::ui
