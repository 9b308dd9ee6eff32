#pragma once
// A grid of records: columns with captions by message, numbers
// right-aligned with their decimals, warning columns drawn in red, true/false
// values as check boxes. Columns are read-only unless they name an editor
// (a spin box for numbers, the check box itself for true/false values).

#include "app/MessageId.h"

#include <QTableWidget>
#include <QVariantMap>

#include <vector>

namespace lumivara::ui {

struct GridColumn {
    enum class Editor { None, Spin, Check };

    QString field;
    MessageId caption;    // 0: the fixed caption
    QString fixedCaption;
    int decimals = -1;    // numbers: digits after the point; -1 for text
    bool warning = false; // red whenever not empty
    bool hidden = false;
    Editor editor = Editor::None;
    double low = 0, high = 0, step = 0.5; // the spin box's bounds and step
};

class RecordGrid : public QTableWidget {
    Q_OBJECT
public:
    RecordGrid(const QString& objectName, std::vector<GridColumn> columns, QWidget* parent = nullptr);

    // One row per record; each row keeps its key (Qt::UserRole of column 0).
    void setRecords(const std::vector<QVariantMap>& records, const QString& keyField);
    // The same records again: when they have the same keys as the rows, only
    // the cells whose value changed are filled again (the rows keep their
    // order and the columns their widths); otherwise as setRecords. True when
    // anything changed.
    bool refreshRecords(const std::vector<QVariantMap>& records, const QString& keyField);
    QVariant keyOfRow(int row) const;
    // Shows the record's values again in the row with this key.
    void updateRow(const QVariant& key, const QVariantMap& record);
    // Selects the row with this key; false when there is none.
    bool selectKey(const QVariant& key);
    void retranslate();
    QString cellText(int row, const QString& field) const;
    int columnOf(const QString& field) const;
    const GridColumn& column(int index) const { return columns_[static_cast<std::size_t>(index)]; }

signals:
    // A user changed a cell: the row's key, the column's field and the new
    // value (numbers as double, check boxes as bool).
    void cellEdited(const QVariant& key, const QString& field, const QVariant& value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Columns as wide as their contents; when too wide for the view, long
    // values are narrowed down to their caption's width.
    void fitColumns();
    void itemEdited(QTableWidgetItem* item);
    static void fillItem(QTableWidgetItem* item, const GridColumn& column, const QVariant& value);

    bool filling_ = false;

    std::vector<GridColumn> columns_;
    QStringList captions_; // in the current language, units on a second line
};

} // namespace lumivara::ui
