#pragma once
// The captions of a window that come from the message catalog: each
// registered widget gets its text again in the current language whenever
// retranslate() runs (at show and after a language change).

#include "app/MessageId.h"

#include <QString>

#include <functional>
#include <vector>

class QAbstractButton;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace lumivara::ui {

QString messageText(MessageId id);

class Captions {
public:
    void add(QLabel* label, MessageId id, const QString& suffix = {});
    void add(QAbstractButton* button, MessageId id);
    void add(QAction* action, MessageId id);
    void add(QMenu* menu, MessageId id);
    void add(QGroupBox* box, MessageId id);
    void addWindowTitle(QWidget* window, MessageId id);
    void add(std::function<void()> update);
    // A push button named `objectName`, captioned with the message.
    QPushButton* addButton(QWidget* parent, const char* objectName, MessageId id);

    void retranslate() const;

private:
    std::vector<std::function<void()>> updates_;
};

} // namespace lumivara::ui
