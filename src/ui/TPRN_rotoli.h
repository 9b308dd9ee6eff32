#pragma once
// The print options of the roll window: the project's stored rolls or only
// the assignment on screen.

#include "reports/RollPrintout.h"

#include <QDialog>

class QRadioButton;

namespace lumivara::ui {

class TPRN_rotoli : public QDialog {
    Q_OBJECT
public:
    // Without an open project only the assignment can be printed.
    explicit TPRN_rotoli(bool projectOpen, QWidget* parent = nullptr);
    RollPrintout choice() const;
    void choose(RollPrintout choice);

private:
    QRadioButton* projectData_;
    QRadioButton* assignmentOnly_;
};

} // namespace lumivara::ui
