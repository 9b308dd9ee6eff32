#pragma once
// The list of room descriptions offered by the room dialog, in the current
// language; new rows take that language.

#include <QDialog>

namespace lumivara::ui {

class TableEditor;

class TFdescrizioni : public QDialog {
    Q_OBJECT
public:
    explicit TFdescrizioni(QWidget* parent = nullptr);
    TableEditor* editor() const { return editor_; }
    void done(int result) override;

private:
    TableEditor* editor_;
};

} // namespace lumivara::ui
