#pragma once
// The circuit insertion window "Inserimento Circuiti": one row per room with
// the circuits it needs and has; a double-click asks for circuits in a room,
// within what the manifold takes.

#include "calc/CircuitInsertionPlan.h"
#include "data/TDMPannNew.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace lumivara::ui {

class Tamb : public QDialog {
    Q_OBJECT
public:
    Tamb(CircuitInsertionPlan plan, const QString& manifoldCode, QWidget* parent = nullptr);

    // The rows with circuits to insert.
    std::vector<TDMPannNew::CircuitRequest> requests() const;
    // A double-click on the grid's row.
    void toggleRow(int row);
    const CircuitInsertionPlan& plan() const { return plan_; }

private:
    void fillGrid();
    void showFigures();

    CircuitInsertionPlan plan_;
    QTableWidget* grid_ = nullptr;
    QLabel* maximum_ = nullptr;
    QLabel* laid_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* error_ = nullptr;
    QRadioButton* single_ = nullptr;
    QRadioButton* multiple_ = nullptr;
    QCheckBox* filter_ = nullptr;
};

} // namespace lumivara::ui
