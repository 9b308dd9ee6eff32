#include "ui/TForm_cmW.h"

#include "ui/Captions.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lumivara::ui {

TForm_cmW::TForm_cmW(const std::vector<quantities::BillWarning>& warnings, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm_cmW"));
    setWindowTitle(messageText(95001_msg));
    grid_ = new QTableWidget(static_cast<int>(warnings.size()), 3);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setHorizontalHeaderLabels({messageText(147_msg), messageText(2484_msg), QStringLiteral("Warning")});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        const int row = static_cast<int>(i);
        const quantities::BillWarning& warning = warnings[i];
        grid_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(warning.Codice)));
        grid_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(warning.dbREVE)));
        grid_->setItem(row, 2, new QTableWidgetItem(QString::fromStdString(warning.Nwarning)));
    }
    grid_->resizeColumnsToContents();
    auto* close = new QPushButton(messageText(2626_msg));
    close->setObjectName(QStringLiteral("Chiudi"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    resize(760, 360);
}

} // namespace lumivara::ui
