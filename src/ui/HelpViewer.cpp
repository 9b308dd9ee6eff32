#include "ui/HelpViewer.h"

#include "app/Messages.h"
#include "app/UserInterface.h"
#include "ui/Captions.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace lumivara::ui {

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(messageText(3463_msg));
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);
    auto button = [](const char* name, MessageId caption) {
        auto* result = new QPushButton(messageText(caption));
        result->setObjectName(QString::fromLatin1(name));
        result->setAutoDefault(false);
        return result;
    };
    QPushButton* back = button("backButton", 83005_msg);
    QPushButton* forward = button("forwardButton", 83006_msg);
    QPushButton* browser = button("browserButton", 83007_msg);
    QPushButton* close = button("closeButton", 2626_msg);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(browser, &QPushButton::clicked, this, [this] { QDesktopServices::openUrl(browser_->source()); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(messageText(3463_msg) + QStringLiteral(" - ") + browser_->documentTitle()); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    buttons->addWidget(browser);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addLayout(buttons);
    resize(760, 620);
}

bool HelpViewer::showPage(const QString& htmlPath) {
    if (!QFileInfo::exists(htmlPath)) {
        userInterface().showMessageText(msg(83008_msg) + " " + htmlPath.toStdString());
        return false;
    }
    browser_->setSource(QUrl::fromLocalFile(htmlPath));
    show();
    raise();
    activateWindow();
    return true;
}

HelpViewer& HelpViewer::instance() {
    static QPointer<HelpViewer> viewer;
    if (!viewer)
        viewer = new HelpViewer(QApplication::activeWindow());
    // Help asked from a modal dialog must not be blocked by it: the viewer
    // then belongs to that dialog.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && viewer->parentWidget() != modal)
        viewer->setParent(modal, viewer->windowFlags());
    return *viewer;
}

} // namespace lumivara::ui
