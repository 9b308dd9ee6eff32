#pragma once
// A one-line input box (caption, prompt, default text) for the tree's rename
// and renumber commands.

#include "app/MessageId.h"

#include <QDialog>

class QLineEdit;

namespace lumivara::ui {

class InputBox : public QDialog {
    Q_OBJECT
public:
    InputBox(MessageId caption, MessageId prompt, const QString& defaultText, QWidget* parent = nullptr);
    QString text() const;
    QLineEdit* edit() const { return edit_; }

private:
    QLineEdit* edit_;
};

} // namespace lumivara::ui
