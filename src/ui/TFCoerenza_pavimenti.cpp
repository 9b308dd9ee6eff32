/*
 * Shows each room passed in as one row of a read-only four-column grid, in the order given: its
 * number and description, its covering, a code and a value. The dialog only displays them and
 * closes on OK.
 */
#include "ui/TFCoerenza_pavimenti.h"

#include "ui/Captions.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lumivara::ui {

// The grid gets one row per room up front, and the loop below fills every cell.
TFCoerenza_pavimenti::TFCoerenza_pavimenti(const std::vector<IncoherentCovering>& rooms, QWidget* parent)
    : QDialog(parent), grid_(new QTableWidget(static_cast<int>(rooms.size()), 4)) {
    setObjectName(QStringLiteral("TFCoerenza_pavimenti"));
    setWindowTitle(messageText(85000_msg));
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setHorizontalHeaderLabels(
        {messageText(85001_msg), messageText(85002_msg), messageText(85003_msg), messageText(85004_msg)});
    // Cells cannot be edited; the grid is for reading only.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const IncoherentCovering& room = rooms[static_cast<std::size_t>(r)];
        // The first cell joins the room's number and description: Amb 12 with Desc "Kitchen" gives
        // "12:Kitchen".
        const QString cells[] = {QString::number(room.Amb) + QStringLiteral(":") + QString::fromStdString(room.Desc),
                                 QString::fromStdString(room.Pavimento), QString::number(room.Codriv),
                                 QString::number(room.rlambda)};
        for (int c = 0; c < 4; ++c)
            grid_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // Starting widths in pixels. The last column then stretches over whatever space is left.
    const int widths[] = {161, 150, 63, 45};
    for (int c = 0; c < 4; ++c)
        grid_->setColumnWidth(c, widths[c]);
    grid_->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(buttons);
    resize(480, 280);
}

} // namespace lumivara::ui
