#include "ui/QtUserInterface.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProgressDialog>
#include <QUrl>

namespace lumivara::ui {

void QtUserInterface::showMessageText(const std::string& text) {
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Qvz-hvac"), QString::fromStdString(text));
}

bool QtUserInterface::askYesNo(const std::string& text, const std::string& caption, bool defaultAnswer) {
    auto answer = QMessageBox::question(QApplication::activeWindow(), QString::fromStdString(caption),
                                        QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                                        defaultAnswer ? QMessageBox::Yes : QMessageBox::No);
    return answer == QMessageBox::Yes;
}

QtUserInterface::QtUserInterface() = default;
QtUserInterface::~QtUserInterface() = default;

void QtUserInterface::progress(const std::string& title, int percent) {
    if (title.empty()) {
        bar_.reset();
        return;
    }
    if (!bar_) {
        bar_ = std::make_unique<QProgressDialog>(QApplication::activeWindow());
        bar_->setObjectName(QStringLiteral("TForm_bar"));
        bar_->setCancelButton(nullptr);
        bar_->setRange(0, 100);
        bar_->setMinimumDuration(0);
    }
    bar_->setLabelText(QString::fromStdString(title));
    bar_->setValue(percent);
}

void QtUserInterface::openDocument(const std::string& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void QtUserInterface::openHelpPage(const std::string& htmlPath) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(htmlPath)));
}

} // namespace lumivara::ui
