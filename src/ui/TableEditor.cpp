#include "ui/TableEditor.h"

#include "app/UserInterface.h"
#include "ui/Captions.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>


namespace lumivara::ui {

TableEditor::TableEditor(const QString& gridName, std::vector<MessageId> headings, Source source, QWidget* parent)
    : QWidget(parent), grid_(new QTableWidget(0, static_cast<int>(headings.size()))), source_(std::move(source)) {
    grid_->setObjectName(gridName);
    QStringList labels;
    for (MessageId id : headings)
        labels << messageText(id);
    grid_->setHorizontalHeaderLabels(labels);
    grid_->verticalHeader()->hide();
    grid_->setWordWrap(false);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 8);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(grid_, &QTableWidget::cellChanged, this, [this](int row, int) {
        if (!filling_)
            editedRow_ = row;
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (previous != row && previous == editedRow_)
            postPending();
    });

    auto* navigator = new QWidget;
    navigator->setObjectName(QStringLiteral("DBNavigator1"));
    auto* buttons = new QHBoxLayout(navigator);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(2);
    const struct {
        const char* name;
        const char* symbol;
        std::function<void()> action;
    } commands[] = {
        {"Insert", "+", [this] { insertRow(); }},
        {"Delete", "−", [this] { deleteCurrentRow(); }},
        {"Post", "✓", [this] { postPending(); }},
        {"Cancel", "✗", [this] { reload(); }},
        {"Refresh", "↻", [this] { postPending(), reload(); }},
    };
    for (const auto& command : commands) {
        auto* button = new QToolButton;
        button->setObjectName(QString::fromLatin1(command.name));
        button->setText(QString::fromUtf8(command.symbol));
        button->setToolTip(QString::fromLatin1(command.name));
        button->setMinimumWidth(28);
        connect(button, &QToolButton::clicked, this, command.action);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    layout->addWidget(navigator);
    reload();
}

void TableEditor::reload() {
    filling_ = true;
    editedRow_ = -1;
    std::vector<EditorRow> rows;
    try {
        rows = source_.load();
    } catch (const std::exception& e) {
        userInterface().showMessageText(e.what());
    }
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const EditorRow& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < grid_->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(row.cells.value(c));
            if (c == 0)
                item->setData(Qt::UserRole, QVariant::fromValue(row.key));
            grid_->setItem(r, c, item);
        }
    }
    filling_ = false;
}

EditorRow TableEditor::rowAt(int row) const {
    EditorRow result;
    for (int c = 0; c < grid_->columnCount(); ++c) {
        const QTableWidgetItem* item = grid_->item(row, c);
        result.cells << (item ? item->text() : QString());
    }
    if (const QTableWidgetItem* first = grid_->item(row, 0))
        result.key = first->data(Qt::UserRole).toLongLong();
    return result;
}

void TableEditor::setCell(int row, int column, const QString& text) {
    if (!grid_->item(row, column))
        grid_->setItem(row, column, new QTableWidgetItem);
    grid_->item(row, column)->setText(text);
}

bool TableEditor::write(const std::function<void()>& action) {
    if (!source_.writable()) {
        reload();
        return false;
    }
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        userInterface().showMessageText(e.what());
        reload();
        return false;
    }
}

void TableEditor::insertRow() {
    postPending();
    filling_ = true;
    const int row = grid_->rowCount();
    grid_->insertRow(row);
    for (int c = 0; c < grid_->columnCount(); ++c)
        grid_->setItem(row, c, new QTableWidgetItem);
    filling_ = false;
    grid_->setCurrentCell(row, 0);
}

void TableEditor::deleteCurrentRow() {
    const int row = grid_->currentRow();
    if (row < 0)
        return;
    const std::int64_t key = rowAt(row).key;
    if (key == 0 || write([&] { source_.remove(key); })) {
        filling_ = true;
        grid_->removeRow(row);
        filling_ = false;
        editedRow_ = -1;
    }
}

bool TableEditor::postPending() {
    if (editedRow_ < 0 || editedRow_ >= grid_->rowCount())
        return true;
    const int row = std::exchange(editedRow_, -1);
    EditorRow record = rowAt(row);
    if (!write([&] { source_.store(record); }))
        return false;
    filling_ = true;
    grid_->item(row, 0)->setData(Qt::UserRole, QVariant::fromValue(record.key));
    for (int c = 0; c < grid_->columnCount(); ++c)
        grid_->item(row, c)->setText(record.cells.value(c));
    filling_ = false;
    return true;
}

std::optional<EditorRow> TableEditor::currentRow() {
    if (!postPending() || grid_->currentRow() < 0)
        return std::nullopt;
    return rowAt(grid_->currentRow());
}

} // namespace lumivara::ui
