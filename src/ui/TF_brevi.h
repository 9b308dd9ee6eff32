#pragma once
// The window of circuits deleted as too short by a recalculation: one row
// per room with the number of its circuits removed.

#include "calc/RecalculationPass.h"

#include <QDialog>

#include <vector>

class QTableWidget;

namespace lumivara::ui {

class TF_brevi : public QDialog {
    Q_OBJECT
public:
    explicit TF_brevi(const std::vector<DeletedCircuitsRow>& rows, QWidget* parent = nullptr);
    QTableWidget* grid() const { return grid_; }

private:
    QTableWidget* grid_;
};

} // namespace lumivara::ui
