/*
 * Shows a read-only table with one row per DeletedCircuitsRow: its Amb number, description and
 * count. OK closes the dialog, and Help opens help topic "PR000300".
 */
#include "ui/TF_brevi.h"

#include "app/Help.h"
#include "ui/Captions.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lumivara::ui {

// The grid is created with one row per entry, so every index used below exists.
TF_brevi::TF_brevi(const std::vector<DeletedCircuitsRow>& rows, QWidget* parent)
    : QDialog(parent), grid_(new QTableWidget(static_cast<int>(rows.size()), 3)) {
    setObjectName(QStringLiteral("TF_brevi"));
    setWindowTitle(messageText(3423_msg));
    auto* heading = new QLabel(messageText(3424_msg));
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setHorizontalHeaderLabels({messageText(2060_msg), messageText(220_msg), messageText(3422_msg)});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const DeletedCircuitsRow& row = rows[static_cast<std::size_t>(r)];
        grid_->setItem(r, 0, new QTableWidgetItem(QString::number(row.Amb)));
        grid_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(row.description)));
        auto* count = new QTableWidgetItem(QString::number(row.count));
        // Counts are right-aligned so their digits line up.
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->setItem(r, 2, count);
    }
    // Columns fit their contents first, then the last column takes any width left over.
    grid_->resizeColumnsToContents();
    grid_->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Help);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [] { openHelp("PR000300"); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grid_);
    layout->addWidget(buttons);
    resize(480, 260);
}

} // namespace lumivara::ui
