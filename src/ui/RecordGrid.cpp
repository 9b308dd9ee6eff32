#include "ui/RecordGrid.h"

#include "app/Messages.h"
#include "ui/NumberDisplay.h"

#include <QDoubleSpinBox>
#include <QHash>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include <cstdlib>

namespace lumivara::ui {
namespace {

constexpr int kNumberRole = Qt::UserRole + 1;
constexpr int kValueRole = Qt::UserRole + 2; // the value the cell shows, to tell a change
// Widths come from the rows in view and enough others for a fair picture:
// measuring every row of a large project's grid costs more than the click.
constexpr int kMeasuredRows = 100;

// The spin box of the numeric columns that can be edited.
class SpinDelegate : public QStyledItemDelegate {
public:
    explicit SpinDelegate(RecordGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const GridColumn& column = grid_->column(index.column());
        if (column.editor != GridColumn::Editor::Spin)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* spin = new QDoubleSpinBox(parent);
        spin->setObjectName(column.field + QStringLiteral("Spin"));
        spin->setRange(column.low, column.high);
        spin->setDecimals(std::max(column.decimals, 0));
        spin->setSingleStep(column.step);
        spin->setAlignment(Qt::AlignRight);
        return spin;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor)) {
            spin->setValue(index.data(kNumberRole).toDouble());
            spin->selectAll();
        } else {
            QStyledItemDelegate::setEditorData(editor, index);
        }
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor))
            model->setData(index, spin->value(), kNumberRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    RecordGrid* grid_;
};

} // namespace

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
    horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);
    bool editable = false;
    for (int c = 0; c < columnCount(); ++c) {
        setColumnHidden(c, columns_[static_cast<std::size_t>(c)].hidden);
        editable = editable || columns_[static_cast<std::size_t>(c)].editor == GridColumn::Editor::Spin;
    }
    if (editable) {
        setItemDelegate(new SpinDelegate(this));
        setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
    }
    connect(this, &QTableWidget::itemChanged, this, &RecordGrid::itemEdited);
    retranslate();
}

void RecordGrid::itemEdited(QTableWidgetItem* item) {
    if (filling_)
        return;
    const GridColumn& edited = column(item->column());
    QVariant value;
    if (edited.editor == GridColumn::Editor::Check)
        value = item->checkState() == Qt::Checked;
    else if (edited.editor == GridColumn::Editor::Spin)
        value = item->data(kNumberRole).toDouble();
    else
        return;
    emit cellEdited(keyOfRow(item->row()), edited.field, value);
}

void RecordGrid::retranslate() {
    captions_.clear();
    for (const GridColumn& column : columns_) {
        QString caption = column.caption.number != 0 ? QString::fromStdString(msg(column.caption)) : column.fixedCaption;
        // Units go to a second header line: the grids stay narrow enough to show every column.
        captions_ << caption.replace(QStringLiteral(" ["), QStringLiteral("\n[")).trimmed();
    }
    setHorizontalHeaderLabels(captions_);
    fitColumns();
}

namespace {

// A one-line caption broken at its middle blank, for a grid too narrow for
// its captions on one line.
QString twoLines(const QString& caption) {
    if (caption.contains(QLatin1Char('\n')))
        return caption;
    int best = -1;
    for (int i = 0; i < caption.size(); ++i)
        if (caption[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - caption.size() / 2) < std::abs(best - caption.size() / 2)))
            best = i;
    return best < 0 ? caption : caption.left(best) + QLatin1Char('\n') + caption.mid(best + 1);
}

} // namespace

void RecordGrid::fitColumns() {
    setHorizontalHeaderLabels(captions_);
    resizeColumnsToContents();
    const int available = viewport()->width();
    auto totalWidth = [this] {
        int total = 0;
        for (int c = 0; c < columnCount(); ++c)
            total += isColumnHidden(c) ? 0 : columnWidth(c);
        return total;
    };
    if (totalWidth() <= available || totalWidth() == 0)
        return;
    QStringList wrapped;
    for (const QString& caption : captions_)
        wrapped << twoLines(caption);
    setHorizontalHeaderLabels(wrapped);
    resizeColumnsToContents();
    const int total = totalWidth();
    if (total <= available)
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
    const QScopedValueRollback<bool> quiet(filling_, true);
    clearContents();
    setRowCount(static_cast<int>(records.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const QVariantMap& record = records[static_cast<std::size_t>(r)];
        for (int c = 0; c < columnCount(); ++c) {
            auto* item = new QTableWidgetItem;
            fillItem(item, column(c), record.value(column(c).field));
            if (c == 0)
                item->setData(Qt::UserRole, record.value(keyField));
            setItem(r, c, item);
        }
    }
    fitColumns();
}

bool RecordGrid::refreshRecords(const std::vector<QVariantMap>& records, const QString& keyField) {
    QHash<QString, int> rowOfKey;
    for (int r = 0; r < rowCount(); ++r)
        rowOfKey.insert(keyOfRow(r).toString(), r);
    std::vector<int> rows;
    for (const QVariantMap& record : records) {
        auto found = rowOfKey.constFind(record.value(keyField).toString());
        if (found == rowOfKey.constEnd())
            break;
        rows.push_back(*found);
    }
    if (rows.size() != records.size() || records.size() != static_cast<std::size_t>(rowCount()) ||
        rowOfKey.size() != rowCount()) {
        setRecords(records, keyField);
        return true;
    }
    const QScopedValueRollback<bool> quiet(filling_, true);
    bool changed = false;
    for (std::size_t i = 0; i < records.size(); ++i)
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* cell = item(rows[i], c);
            const QVariant value = records[i].value(column(c).field);
            if (cell && cell->data(kValueRole) != value) {
                fillItem(cell, column(c), value);
                changed = true;
            }
        }
    if (changed)
        fitColumns();
    return changed;
}

void RecordGrid::updateRow(const QVariant& key, const QVariantMap& record) {
    const QScopedValueRollback<bool> quiet(filling_, true);
    for (int r = 0; r < rowCount(); ++r)
        if (keyOfRow(r).toString() == key.toString())
            for (int c = 0; c < columnCount(); ++c)
                if (QTableWidgetItem* cell = item(r, c); cell && record.contains(column(c).field))
                    fillItem(cell, column(c), record.value(column(c).field));
}

void RecordGrid::fillItem(QTableWidgetItem* item, const GridColumn& column, const QVariant& value) {
    QString text;
    const bool checkBox = value.typeId() == QMetaType::Bool || column.editor == GridColumn::Editor::Check;
    if (column.decimals >= 0 && value.isValid() && value.typeId() != QMetaType::QString)
        text = displayNumber(value.toDouble(), column.decimals);
    else if (!checkBox)
        text = value.toString();
    item->setText(text);
    item->setData(kValueRole, value);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (checkBox) {
        item->setCheckState(value.toBool() ? Qt::Checked : Qt::Unchecked);
        if (column.editor == GridColumn::Editor::Check)
            flags |= Qt::ItemIsUserCheckable;
    }
    if (column.editor == GridColumn::Editor::Spin) {
        item->setData(kNumberRole, value.toDouble());
        flags |= Qt::ItemIsEditable;
    }
    item->setFlags(flags);
    if (column.decimals >= 0)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setForeground(column.warning && !text.isEmpty() ? QBrush(Qt::red) : QBrush());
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

int RecordGrid::columnOf(const QString& field) const {
    for (int c = 0; c < columnCount(); ++c)
        if (columns_[static_cast<std::size_t>(c)].field == field)
            return c;
    return -1;
}

QString RecordGrid::cellText(int row, const QString& field) const {
    const int c = columnOf(field);
    return c >= 0 && item(row, c) ? item(row, c)->text() : QString();
}

} // namespace lumivara::ui
