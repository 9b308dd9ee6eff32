#pragma once
// The resistance of a floor covering from its thickness and conductivity.

#include <QDialog>

class QLineEdit;

namespace lumivara::ui {

class TFcalcr : public QDialog {
    Q_OBJECT
public:
    explicit TFcalcr(QWidget* parent = nullptr);
    // m² K/W, after OK.
    double resistance() const { return resistance_; }
    QLineEdit* thicknessEdit() const { return thickness_; }
    QLineEdit* lambdaEdit() const { return lambda_; }

private:
    void execute();
    QLineEdit* thickness_;
    QLineEdit* lambda_;
    double resistance_ = 0;
};

} // namespace lumivara::ui
