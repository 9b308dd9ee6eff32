#pragma once
// The floor coverings of the data database: description and thermal
// resistance, with the resistance calculator for the current covering.

#include <QDialog>

#include <functional>

namespace lumivara::ui {

class TableEditor;

class TFlistpav : public QDialog {
    Q_OBJECT
public:
    explicit TFlistpav(QWidget* parent = nullptr);
    TableEditor* editor() const { return editor_; }
    // Replaced by tests so that the calculator does not block.
    std::function<void(QDialog&)> presentCalculator = [](QDialog& dialog) { dialog.exec(); };
    void calculateResistance();
    void done(int result) override;

private:
    TableEditor* editor_;
};

} // namespace lumivara::ui
