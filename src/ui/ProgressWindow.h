#pragma once
// The progress form of long operations (start-up, opening the catalog): a
// title and a bar from 0 to 100 in a small window that never waits for the
// user, so nothing blocks while it shows.

#include <QDialog>

class QLabel;
class QProgressBar;

namespace lumivara::ui {

class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    // Shows the title and the bar at percent (capped at 100); an empty title
    // closes the window.
    void advance(const QString& title, int percent);
    QProgressBar* bar() const { return bar_; }

    // The program's one progress window, created on first use; nullptr once closed.
    static ProgressWindow* current();
    static void report(const QString& title, int percent);

private:
    QLabel* title_;
    QProgressBar* bar_;
};

} // namespace lumivara::ui
