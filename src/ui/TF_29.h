#pragma once
// The occupied-zone floor temperature limit of the project, 23 to 40 °C; OK
// stores it in the general data, where the calculation takes it from.

#include <QDialog>

class QLabel;
class QSlider;

namespace lumivara::ui {

class TF_29 : public QDialog {
    Q_OBJECT
public:
    explicit TF_29(QWidget* parent = nullptr);
    QSlider* trackBar() const { return TrackBar1_; }
    QLabel* valueLabel() const { return value_; }

private:
    void showValue(int value);
    void store();

    QSlider* TrackBar1_;
    QLabel* value_;
};

} // namespace lumivara::ui
