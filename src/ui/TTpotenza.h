#pragma once
// The entry of a room's heat output when it has none: the window closes only
// with a value above 0.

#include <QDialog>

class QSpinBox;

namespace lumivara::ui {

class TTpotenza : public QDialog {
    Q_OBJECT
public:
    explicit TTpotenza(QWidget* parent = nullptr);
    int power() const;
    QSpinBox* powerEdit() const { return edit_; }
    // OK and closing the window alike need a value.
    void done(int result) override;

private:
    QSpinBox* edit_;
};

} // namespace lumivara::ui
