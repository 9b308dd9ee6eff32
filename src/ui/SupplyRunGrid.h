#pragma once
// An editable grid of supply runs (a room crossed and the length of pipe in
// it) with its navigator: first, prior, next, last, insert, delete, post,
// cancel. An edited row is stored when it is posted, when another row
// becomes current, on Enter and when the focus leaves the grid; a new row
// left empty is dropped. The owner says how a run is stored and deleted.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QTableWidget;
class QToolButton;

namespace lumivara::ui {

struct SupplyRun {
    std::int64_t key = 0;   // 0: not stored yet
    std::int64_t room = 0;  // the room crossed
    double length = 0;      // m
};

class SupplyRunGrid : public QWidget {
    Q_OBJECT
public:
    struct Storage {
        std::function<void(SupplyRun& run)> store; // sets the key of a new run
        std::function<void(std::int64_t key)> remove;
    };
    using RoomChoice = std::pair<std::int64_t, QString>; // number, description

    SupplyRunGrid(const QString& gridName, const QString& navigatorName, QWidget* parent = nullptr);

    void setStorage(Storage storage) { storage_ = std::move(storage); }
    // The rooms a run may cross, and the runs shown.
    void setRuns(std::vector<RoomChoice> rooms, const std::vector<SupplyRun>& runs);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }

    QTableWidget* grid() const { return grid_; }
    QComboBox* roomChoice(int row) const;
    QToolButton* navigatorButton(const QString& name) const;
    void retranslate();

    void insertRow();
    // Asks first; false when not asked or not confirmed.
    bool deleteCurrentRow();
    // Stores the edited row; false when it was refused (its message shown,
    // the row kept for correction).
    bool post();
    // The stored runs back on screen.
    void cancel();
    void moveTo(int row);

signals:
    // A run was stored or deleted.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillRow(int row, const SupplyRun& run);
    void roomChosen(int row);
    void showDescription(int row);
    void updateButtons();
    bool contains(QWidget* widget) const;

    QTableWidget* grid_;
    QWidget* navigator_;
    Storage storage_;
    std::vector<RoomChoice> rooms_;
    std::vector<SupplyRun> runs_; // as stored, one per row; a new row has key 0
    int editedRow_ = -1;
    bool readOnly_ = false;
    bool filling_ = false;
};

} // namespace lumivara::ui
