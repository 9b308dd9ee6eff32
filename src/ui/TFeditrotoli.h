#pragma once
// The roll lengths of every pipe of the catalog and which of them the
// designer has available ("Utilizza"). The ticks are stored in the working
// catalog when the window closes.

#include "rolls/RollStock.h"

#include <QDialog>

#include <vector>

class QCheckBox;

namespace lumivara::ui {

class TFeditrotoli : public QDialog {
    Q_OBJECT
public:
    explicit TFeditrotoli(QWidget* parent = nullptr);
    // One check box per roll length, in the catalog's order.
    const std::vector<QCheckBox*>& useBoxes() const { return useBoxes_; }
    void done(int result) override;

private:
    std::vector<rolls::RollSize> sizes_;
    std::vector<QCheckBox*> useBoxes_;
};

} // namespace lumivara::ui
