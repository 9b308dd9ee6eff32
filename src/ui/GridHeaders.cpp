#include "ui/GridHeaders.h"

#include "ui/Captions.h"

#include <QHeaderView>
#include <QTableWidget>

namespace lumivara::ui {

void setColumnHeadings(QTableWidget* grid, const std::vector<ColumnHeading>& headings) {
    grid->setColumnCount(static_cast<int>(headings.size()));
    QStringList labels;
    for (const ColumnHeading& heading : headings)
        labels << heading.prefix + messageText(heading.top) + QStringLiteral("\n") +
                      (heading.bottom ? messageText(*heading.bottom) : QString());
    grid->setHorizontalHeaderLabels(labels);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
}

QTableWidgetItem* gridCell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text.trimmed());
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace lumivara::ui
