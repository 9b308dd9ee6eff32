#pragma once
// The roll window: circuits (length, identifier) and roll lengths typed or
// filled by the project's assignment, "Calcola" packs them and shows which
// circuits go on each roll (a column per roll length, a cell per roll),
// "Stampa" prints the rolls. Created once and kept.

#include "reports/RollPrintout.h"
#include "rolls/RollAssignment.h"
#include "rolls/RollMethod.h"
#include "ui/Captions.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace lumivara::ui {

class TFRotoli : public QDialog {
    Q_OBJECT
public:
    static constexpr int maxCircuits = 2000;
    static constexpr int maxRollLengths = 20;
    static constexpr int resultRows = 50; // rows shown at least; more rolls of a length add rows

    explicit TFRotoli(QWidget* parent = nullptr);

    // The pipe's circuits and roll lengths as the assignment used them.
    void showAssignment(const rolls::PipeAssignment& pipe);
    // "Calcola": false when a count or cell is refused (the result stays).
    bool calculate();
    // "Stampa": the options, then the printout of the choice.
    void print();

    const rolls::RollResult& result() const { return result_; }
    const rolls::RollLengths& resultRollLengths() const { return resultLengths_; }

    // Replaced by tests so that nothing blocks.
    std::function<void(QDialog&)> presentOptions = [](QDialog& dialog) { dialog.exec(); };
    PrintoutConverter convert;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void setGridHeadings();
    void countsChanged(bool circuitCountChanged);
    void resizeGrids(int circuits, int rollLengths, bool numberEmptyIdentifiers);
    void redrawResults(const rolls::ListaRisorse& rolls);
    void showOffcut();

    Captions captions_;
    QLineEdit* Edit1_;
    QLineEdit* Edit2_;
    QTableWidget* gridCirc_;
    QTableWidget* gridRisorse_;
    QTableWidget* gridrisultati_;
    QComboBox* method_;
    QLabel* offcut_;
    rolls::RollResult result_;
    rolls::RollLengths resultLengths_;
};

} // namespace lumivara::ui
