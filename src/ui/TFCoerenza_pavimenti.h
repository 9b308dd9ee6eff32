#pragma once
// The rooms whose floor covering is missing from the coverings table, shown
// when a project is opened.

#include "data/DialogTables.h"

#include <QDialog>

#include <vector>

class QTableWidget;

namespace lumivara::ui {

class TFCoerenza_pavimenti : public QDialog {
    Q_OBJECT
public:
    explicit TFCoerenza_pavimenti(const std::vector<IncoherentCovering>& rooms, QWidget* parent = nullptr);
    QTableWidget* grid() const { return grid_; }

private:
    QTableWidget* grid_;
};

} // namespace lumivara::ui
