#include "ui/Captions.h"

#include "app/Messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace lumivara::ui {

QString messageText(MessageId id) { return QString::fromStdString(msg(id)); }

void Captions::add(QLabel* label, MessageId id, const QString& suffix) {
    add([label, id, suffix] { label->setText(messageText(id) + suffix); });
}
void Captions::add(QAbstractButton* button, MessageId id) {
    add([button, id] { button->setText(messageText(id)); });
}
void Captions::add(QAction* action, MessageId id) {
    add([action, id] { action->setText(messageText(id)); });
}
void Captions::add(QMenu* menu, MessageId id) {
    add([menu, id] { menu->setTitle(QStringLiteral("&") + messageText(id)); });
}
void Captions::add(QGroupBox* box, MessageId id) {
    add([box, id] { box->setTitle(messageText(id)); });
}
void Captions::addWindowTitle(QWidget* window, MessageId id) {
    add([window, id] { window->setWindowTitle(messageText(id)); });
}
void Captions::add(std::function<void()> update) { updates_.push_back(std::move(update)); }

QPushButton* Captions::addButton(QWidget* parent, const char* objectName, MessageId id) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    add(button, id);
    return button;
}

void Captions::retranslate() const {
    for (const auto& update : updates_)
        update();
}

} // namespace lumivara::ui
