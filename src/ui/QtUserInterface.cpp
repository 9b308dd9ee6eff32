#include "ui/QtUserInterface.h"

#include "app/Messages.h"
#include "ui/DocumentOpener.h"
#include "ui/HelpViewer.h"
#include "ui/ProgressWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace lumivara::ui {

void QtUserInterface::showMessageText(const std::string& text) {
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Qvz-hvac"), QString::fromStdString(text));
}

bool QtUserInterface::askYesNo(const std::string& text, const std::string& caption, bool defaultAnswer) {
    // The program's own Yes and No, in its language whatever the toolkit has.
    QMessageBox box(QMessageBox::Question, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("YesNoQuestion"));
    box.button(QMessageBox::Yes)->setText(QString::fromStdString(msg(99700_msg)));
    box.button(QMessageBox::No)->setText(QString::fromStdString(msg(99701_msg)));
    box.setDefaultButton(defaultAnswer ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void QtUserInterface::openDocument(const std::string& path) {
    openWithDesktop(QString::fromStdString(path));
}

// In the program's own viewer: it needs no browser on the desktop.
void QtUserInterface::openHelpPage(const std::string& htmlPath) {
    HelpViewer::instance().showPage(QString::fromStdString(htmlPath));
}

void QtUserInterface::progress(const std::string& title, int percent) {
    ProgressWindow::report(QString::fromStdString(title), percent);
}

} // namespace lumivara::ui
