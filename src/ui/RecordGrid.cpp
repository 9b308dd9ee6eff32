#include "ui/RecordGrid.h"

#include "app/Messages.h"
#include "ui/NumberDisplay.h"

#include <QHeaderView>

namespace lumivara::ui {

RecordGrid::RecordGrid(const QString& objectName, std::vector<GridColumn> columns, QWidget* parent)
    : QTableWidget(parent), columns_(std::move(columns)) {
    setObjectName(objectName);
    setColumnCount(static_cast<int>(columns_.size()));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < columnCount(); ++c)
        setColumnHidden(c, columns_[static_cast<std::size_t>(c)].hidden);
    retranslate();
}

void RecordGrid::retranslate() {
    QStringList labels;
    for (const GridColumn& column : columns_) {
        QString caption = column.caption.number != 0 ? QString::fromStdString(msg(column.caption)) : column.fixedCaption;
        // Units go to a second header line: the grids stay narrow enough to show every column.
        labels << caption.replace(QStringLiteral(" ["), QStringLiteral("\n[")).trimmed();
    }
    setHorizontalHeaderLabels(labels);
    fitColumns();
}

void RecordGrid::fitColumns() {
    resizeColumnsToContents();
    int total = 0;
    for (int c = 0; c < columnCount(); ++c)
        total += isColumnHidden(c) ? 0 : columnWidth(c);
    const int available = viewport()->width();
    if (total <= available || total == 0)
        return;
    // Long values (descriptions) give way, elided; captions stay readable.
    QHeaderView* header = horizontalHeader();
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, std::max(header->sectionSizeHint(c), columnWidth(c) * available / total));
}

void RecordGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    fitColumns();
}

void RecordGrid::setRecords(const std::vector<QVariantMap>& records, const QString& keyField) {
    clearContents();
    setRowCount(static_cast<int>(records.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const QVariantMap& record = records[static_cast<std::size_t>(r)];
        for (int c = 0; c < columnCount(); ++c) {
            const GridColumn& column = columns_[static_cast<std::size_t>(c)];
            const QVariant value = record.value(column.field);
            QString text;
            if (column.decimals >= 0 && value.isValid() && value.typeId() != QMetaType::QString)
                text = displayNumber(value.toDouble(), column.decimals);
            else if (value.typeId() == QMetaType::Bool)
                text = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            else
                text = value.toString();
            auto* item = new QTableWidgetItem(text);
            if (column.decimals >= 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (column.warning && !text.isEmpty())
                item->setForeground(Qt::red);
            if (c == 0)
                item->setData(Qt::UserRole, record.value(keyField));
            setItem(r, c, item);
        }
    }
    fitColumns();
}

QVariant RecordGrid::keyOfRow(int row) const {
    const QTableWidgetItem* first = item(row, 0);
    return first ? first->data(Qt::UserRole) : QVariant();
}

bool RecordGrid::selectKey(const QVariant& key) {
    for (int r = 0; r < rowCount(); ++r)
        if (keyOfRow(r).toString() == key.toString()) {
            selectRow(r);
            return true;
        }
    return false;
}

QString RecordGrid::cellText(int row, const QString& field) const {
    for (int c = 0; c < columnCount(); ++c)
        if (columns_[static_cast<std::size_t>(c)].field == field && item(row, c))
            return item(row, c)->text();
    return {};
}

} // namespace lumivara::ui
