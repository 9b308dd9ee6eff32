#pragma once
// A read-only grid of records: columns with captions by message, numbers
// right-aligned with their decimals, warning columns drawn in red.

#include "app/MessageId.h"

#include <QTableWidget>
#include <QVariantMap>

#include <vector>

namespace lumivara::ui {

struct GridColumn {
    QString field;
    MessageId caption;    // 0: the fixed caption
    QString fixedCaption;
    int decimals = -1;    // numbers: digits after the point; -1 for text
    bool warning = false; // red whenever not empty
    bool hidden = false;
};

class RecordGrid : public QTableWidget {
    Q_OBJECT
public:
    RecordGrid(const QString& objectName, std::vector<GridColumn> columns, QWidget* parent = nullptr);

    // One row per record; each row keeps its key (Qt::UserRole of column 0).
    void setRecords(const std::vector<QVariantMap>& records, const QString& keyField);
    QVariant keyOfRow(int row) const;
    // Selects the row with this key; false when there is none.
    bool selectKey(const QVariant& key);
    void retranslate();
    QString cellText(int row, const QString& field) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Columns as wide as their contents; when too wide for the view, long
    // values are narrowed down to their caption's width.
    void fitColumns();

    std::vector<GridColumn> columns_;
};

} // namespace lumivara::ui
