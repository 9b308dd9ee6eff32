#pragma once
// The window "Modifica parametri di calcolo di ambiente": the designer fixes
// the occupied and perimeter spacing of a room (or leaves them to the
// program), chooses separate or mixed perimeter circuits and corrects the
// perimeter area. OK posts the room through its rules; a refused post keeps
// the window open with the edits.

#include "data/ProjectRecords.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace lumivara::ui {

class TFamb_modifica : public QDialog {
    Q_OBJECT
public:
    explicit TFamb_modifica(const Room& room, QWidget* parent = nullptr);

    QComboBox* occupiedSpacing() const { return occupied_; }
    QComboBox* perimeterSpacing() const { return perimeter_; }
    QRadioButton* separate() const { return separate_; }
    QLineEdit* perimeterArea() const { return SupMarg_; }
    const Room& room() const { return room_; }

    void accept() override;

private:
    Room room_;
    QComboBox* occupied_ = nullptr;
    QComboBox* perimeter_ = nullptr;
    QRadioButton* separate_ = nullptr;
    QRadioButton* mixed_ = nullptr;
    QLineEdit* SupMarg_ = nullptr;
};

} // namespace lumivara::ui
