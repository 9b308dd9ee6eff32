#pragma once
// The help pages in a window of the program: a text browser that renders our
// HTML pages and follows their links, so help works without a web browser.
// "Open in the browser" hands the page to the desktop's browser instead.

#include <QDialog>

class QTextBrowser;

namespace lumivara::ui {

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the page (an HTML file); false, with message 83008, when it is missing.
    bool showPage(const QString& htmlPath);
    QTextBrowser* browser() const { return browser_; }

    // The one viewer of the program, created on first use.
    static HelpViewer& instance();

private:
    QTextBrowser* browser_;
};

} // namespace lumivara::ui
