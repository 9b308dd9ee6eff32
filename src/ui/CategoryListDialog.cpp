#include "ui/CategoryListDialog.h"

#include "data/DataDatabaseAccess.h"
#include "ui/Captions.h"
#include "ui/TableEditor.h"

#include <QTableWidget>
#include <QVBoxLayout>

namespace lumivara::ui {

CategoryListDialog::CategoryListDialog(Database& data, CategoryTable table, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFCategorie"));
    setWindowTitle(messageText(2625_msg));
    TableEditor::Source source{
        [&data, table] {
            std::vector<EditorRow> rows;
            for (const Category& category : categories(data, table))
                rows.push_back({category.rowid, {QString::fromStdString(category.Categoria)}});
            return rows;
        },
        [&data, table](EditorRow& row) {
            Category category{row.key, row.cells.value(0).trimmed().toStdString()};
            storeCategory(data, table, category);
            row.key = category.rowid;
            row.cells[0] = QString::fromStdString(category.Categoria);
        },
        [&data, table](std::int64_t rowid) { deleteCategory(data, table, rowid); },
        [&data] { return ensureDataDatabaseWritable(data); },
    };
    editor_ = new TableEditor(QStringLiteral("DBGrid1"), {1309_msg}, std::move(source), this);
    // A double click closes, so editing starts by typing or F2.
    editor_->grid()->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                                     QAbstractItemView::SelectedClicked);
    connect(editor_->grid(), &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(editor_);
    resize(360, 420);
}

void CategoryListDialog::done(int result) {
    editor_->postPending();
    QDialog::done(result);
}

} // namespace lumivara::ui
