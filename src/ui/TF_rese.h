#pragma once
// The yields window "Coefficienti di resa secondo Norma": the yields table of
// the project's default system as a grid (also written to "rese_out.txt")
// and, beside it, the characteristic curves of one covering resistance.

#include "calc/ProjectYields.h"
#include "calc/YieldsChart.h"

#include <QDialog>

class QChart;
class QChartView;
class QComboBox;
class QTableWidget;

namespace lumivara {
struct GeneralData;
}

namespace lumivara::ui {

class TF_rese : public QDialog {
    Q_OBJECT
public:
    // Computes the table for these general data and writes the file to `filePath`.
    TF_rese(const GeneralData& general, const std::string& filePath, QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }
    QComboBox* resistanceChoice() const { return resistanceChoice_; }
    QChartView* chartView() const { return chartView_; }
    const CharacteristicChart& shownChart() const { return shown_; }

private:
    void fillGrid();
    void showChart(double coveringResistance);

    YieldsRequest request_;
    std::vector<YieldsRow> rows_;
    CharacteristicChart shown_;
    QTableWidget* grid_ = nullptr;
    QComboBox* resistanceChoice_ = nullptr;
    QChartView* chartView_ = nullptr;
};

} // namespace lumivara::ui
