#pragma once
// The heat-loss room table (caption 2510): the current room's exposures,
// structures and openings as a tree with their areas and losses, the
// intermittence and ventilation, and a context menu of commands. OK writes
// the requirement into the room and the element file beside the project as
// one change; Cancel puts the rows back as they were when it opened.

#include "ui/Captions.h"
#include "ui/HeatLossChooser.h"

#include <QDialog>

#include "heatloss/HeatLossRecords.h"

#include <cstdint>
#include <memory>
#include <vector>

class QDoubleSpinBox;
class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class QTimer;

namespace lumivara {
class HeatLossTable;
struct OpeningKind;
} // namespace lumivara

namespace lumivara::ui {

class HeatLossTableDialog : public QDialog {
    Q_OBJECT
public:
    // The columns of the tree.
    enum Column { Description, Height, Length, Area, Transmittance, Loss, ColumnCount };

    HeatLossTableDialog(std::int64_t Amb, QWidget* parent = nullptr);

    // Child windows (choosers, confirmations aside) are shown through this.
    void setChildPresenter(ChildPresenter present);
    void setChooser(std::unique_ptr<HeatLossChooser> chooser) { chooser_ = std::move(chooser); }

    // ---- commands of the context menu
    void newExposure();
    void newStructure();
    void newOpening(const OpeningKind& kind);
    void editExposure();
    void editStructure();
    void deleteCurrent();
    // Subtracts the openings and recomputes every row and the sums.
    void recompute();
    // Makes the row with this ID current.
    void selectRow(std::int64_t ID);
    std::int64_t currentRowId() const;

    QTreeWidget* tree() const { return tree_; }
    QMenu* menu() const { return menu_; }
    QDoubleSpinBox* intermittence() const { return intermittence_; }
    QDoubleSpinBox* ventilation() const { return ventilation_; }
    QLabel* footer() const { return footer_; }

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenu();
    void fillTree();
    void itemEdited(QTreeWidgetItem* item, int column);
    void itemClicked(QTreeWidgetItem* item, int column);
    void updateSums();
    void chooseStructureFor(std::int64_t rowId);

    std::int64_t Amb_;
    HeatLossTable& table_;
    const std::vector<ElementRow> elementsWhenOpened_;
    std::unique_ptr<HeatLossChooser> chooser_;
    ChildPresenter present_;
    Captions captions_;
    QLabel* roomLabel_;
    QTreeWidget* tree_;
    QLabel* footer_;
    QLabel* summary_;
    QLabel* hint_;
    QTimer* blink_;
    QDoubleSpinBox* intermittence_;
    QDoubleSpinBox* ventilation_;
    QMenu* menu_;
    bool filling_ = false;
    std::int64_t currentBeforePress_ = 0;
};

} // namespace lumivara::ui
