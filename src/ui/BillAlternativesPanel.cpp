#include "ui/BillAlternativesPanel.h"

#include "ui/Captions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace lumivara::ui {

BillAlternativesPanel::BillAlternativesPanel(QWidget* parent) : QGroupBox(messageText(3401_msg), parent) {
    setObjectName(QStringLiteral("Alternative"));
    rows_ = new QGridLayout(this);
    rows_->setColumnStretch(1, 1);
}

void BillAlternativesPanel::setGroups(std::vector<quantities::AlternativeGroup> groups) {
    // A choice can refill the panel from inside the drop-down's own signal:
    // the old rows go once control is back in the event loop.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        item->widget()->hide();
        item->widget()->disconnect(this);
        item->widget()->deleteLater();
        delete item;
    }
    boxes_.clear();
    groups_ = std::move(groups);
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const auto& group = groups_[g];
        const int row = static_cast<int>(g);
        auto* box = new QComboBox;
        box->setObjectName(QStringLiteral("Alternativa_") + QString::fromStdString(group.COD_CALCOLO));
        for (const auto& choice : group.shownChoices)
            box->addItem(QString::fromStdString(choice));
        box->setCurrentIndex(static_cast<int>(group.ALTERN) - 1);
        connect(box, &QComboBox::activated, this, [this, g](int index) {
            // A copy: the choice may refill the groups.
            const quantities::AlternativeGroup group = groups_[g];
            if (choice_)
                choice_(group, index);
        });
        rows_->addWidget(new QLabel(QString::fromStdString(group.shownHeading)), row, 0);
        rows_->addWidget(box, row, 1);
        rows_->setRowMinimumHeight(row, kRowHeight - rows_->verticalSpacing());
        boxes_.push_back(box);
    }
    // Each group its row; the lists below keep the rest of the height.
    const int margins = contentsMargins().top() + contentsMargins().bottom() + rows_->contentsMargins().top() +
                        rows_->contentsMargins().bottom();
    setFixedHeight(margins + kRowHeight * static_cast<int>(groups_.size()));
    setVisible(!groups_.empty());
}

} // namespace lumivara::ui
