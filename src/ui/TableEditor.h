#pragma once
// An editable grid over the rows of one table with a navigator (insert,
// delete, post, cancel, refresh), for the small list windows. Rows are
// stored when posted, when another row becomes current and when the window
// closes; a row that cannot be stored shows why and the grid reloads.

#include "app/MessageId.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QTableWidget;

namespace lumivara::ui {

struct EditorRow {
    std::int64_t key = 0; // 0: not stored yet
    QStringList cells;
};

class TableEditor : public QWidget {
    Q_OBJECT
public:
    struct Source {
        std::function<std::vector<EditorRow>()> load;
        std::function<void(EditorRow& row)> store; // sets the key of a new row
        std::function<void(std::int64_t key)> remove;
        // Asked before every write; false (having told the user why) drops
        // the edit and shows the stored rows again.
        std::function<bool()> writable = [] { return true; };
    };
    TableEditor(const QString& gridName, std::vector<MessageId> headings, Source source, QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }
    void reload();
    void insertRow();
    void deleteCurrentRow();
    // Stores the current row when it was edited; false when that failed.
    bool postPending();
    // The current row, after posting any edit (nothing when the grid is empty).
    std::optional<EditorRow> currentRow();
    void setCell(int row, int column, const QString& text);

private:
    // Runs a write; a failure shows its message and reloads the stored rows.
    bool write(const std::function<void()>& action);
    EditorRow rowAt(int row) const;

    QTableWidget* grid_;
    Source source_;
    int editedRow_ = -1;
    bool filling_ = false;
};

} // namespace lumivara::ui
