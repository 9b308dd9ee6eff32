#pragma once
// The window "Modifica Circuiti": the designer fixes a circuit's spacings and
// either its surfaces or its length; "Ricalcola" works out the rest, OK
// stores the circuit as one with fixed values, "Impostazioni da programma"
// gives it back to the room's sizing.

#include "calc/CircuitOverride.h"
#include "data/ProjectRecords.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace lumivara::ui {

class TF_circmod : public QDialog {
    Q_OBJECT
public:
    TF_circmod(const Circuit& circuit, const Room& room, QWidget* parent = nullptr);

    void ricalcola();
    void accept() override;
    void resetToProgram();

    CircuitKind kind() const;
    QRadioButton* lengthMode() const { return lengthMode_; }
    QRadioButton* shareOption(int option) const { return share_[option - 1]; }
    QLineEdit* occupiedArea() const { return So_; }
    QLineEdit* perimeterArea() const { return Sp_; }
    QLineEdit* totalLength() const { return total_; }
    QPushButton* ricalcolaButton() const { return ricalcola_; }
    QTableWidget* results() const { return results_; }

private:
    void modeChanged();
    void changed();
    void store();
    int spacing(QComboBox* list) const;

    Circuit circuit_;
    QComboBox* occupiedSpacing_ = nullptr;
    QComboBox* perimeterSpacing_ = nullptr;
    QComboBox* kind_ = nullptr;
    QRadioButton* surfaceMode_ = nullptr;
    QRadioButton* lengthMode_ = nullptr;
    QRadioButton* share_[3] = {};
    QLineEdit* So_ = nullptr;
    QLineEdit* Sp_ = nullptr;
    QLineEdit* area_ = nullptr;
    QLineEdit* supply_ = nullptr;
    QLineEdit* coil_ = nullptr;
    QLineEdit* total_ = nullptr;
    QPushButton* ricalcola_ = nullptr;
    QTableWidget* results_ = nullptr;
};

} // namespace lumivara::ui
