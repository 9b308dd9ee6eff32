#pragma once
// The window "Scelta temperatura di mandata": the design room and the supply
// temperature each pair of its spacings needs, a preview of every room at a
// chosen temperature ("Aggiorna"), and applying the temperature to the
// current manifold (OK) or to all of them. Double-clicking a room marks it
// as prepared for a change of floor covering.

#include "calc/SupplyTemperaturePreview.h"

#include <QDialog>

#include <optional>
#include <string>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTableWidget;

namespace lumivara {
class ProjectCalculation;
class TDMPannNew;
} // namespace lumivara

namespace lumivara::ui {

class TFtemp : public QDialog {
    Q_OBJECT
public:
    // TakeFirstSolution: "Aggiorna" puts the first listed solution's temperature into the edit.
    enum class Mode { Review, TakeFirstSolution };

    // currentManifold: "Codice" of the manifold OK applies to; empty when none is current.
    TFtemp(TDMPannNew& module, ProjectCalculation& calculation, const std::string& currentManifold,
           Mode mode = Mode::Review, QWidget* parent = nullptr);

    void aggiorna();
    // OK (current manifold) and "Tutti" (every manifold); 0 in the edit cancels.
    void applyToCurrentManifold();
    void applyToAllManifolds();

    QTableWidget* solutionGrid() const { return solutions_; }
    QTableWidget* roomGrid() const { return rooms_; }
    QLineEdit* EditVdes() const { return EditVdes_; }
    QComboBox* ComboBox_RLPrev() const { return ComboBox_RLPrev_; }

    // Cancel: the calculation gets back the temperature it held on opening.
    void reject() override;

private:
    void buildDesignBand(QWidget* band);
    void buildRangeBand(QWidget* band);
    void showDesignRoom();
    void fillSolutions();
    void fillRooms(const std::vector<RoomPreview>& rooms);
    void setTemperature(double temperature);
    void setRange(double low, double high);
    double editedTemperature() const;
    void apply(bool allManifolds);
    void toggleCoveringChange(int row);
    void setControlsEnabled(bool enabled);

    TDMPannNew& module_;
    ProjectCalculation& calculation_;
    std::string currentManifold_;
    Mode mode_;
    // What the calculation held on opening, given back on Cancel.
    double openingSupply_ = 0, openingLow_ = 0, openingHigh_ = 0;

    QLabel* designRoom_ = nullptr;
    QLabel* panelledArea_ = nullptr;
    QLabel* perimeterArea_ = nullptr;
    QLabel* flux_ = nullptr;
    QLabel* covering_ = nullptr;
    QLabel* coveringResistance_ = nullptr;
    QLabel* manifold_ = nullptr;
    QLabel* designResistance_ = nullptr;
    QTableWidget* solutions_ = nullptr;
    QComboBox* ComboBox_RLPrev_ = nullptr;
    QSpinBox* rangeLow_ = nullptr;
    QSpinBox* rangeHigh_ = nullptr;
    QLineEdit* EditVdes_ = nullptr;
    QSlider* TrackBar1_ = nullptr;
    QLabel* trackLow_ = nullptr;
    QLabel* trackHigh_ = nullptr;
    QRadioButton* actualResistance_ = nullptr;
    QRadioButton* theoreticalResistance_ = nullptr;
    QTableWidget* rooms_ = nullptr;
    QPushButton* aggiorna_ = nullptr;
};

} // namespace lumivara::ui
