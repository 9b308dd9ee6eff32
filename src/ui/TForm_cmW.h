#pragma once
// The rule warnings of the computed bill: each article a rule case warns
// about, with the warning's text, by short description.

#include "quantities/BillComputation.h"

#include <QDialog>

#include <vector>

class QTableWidget;

namespace lumivara::ui {

class TForm_cmW : public QDialog {
    Q_OBJECT
public:
    explicit TForm_cmW(const std::vector<quantities::BillWarning>& warnings, QWidget* parent = nullptr);
    QTableWidget* grid() const { return grid_; }

private:
    QTableWidget* grid_ = nullptr;
};

} // namespace lumivara::ui
