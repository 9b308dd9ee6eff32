#pragma once
// Answers the windows a command shows, in order, for window tests that drive
// commands through the main window's dialog presenter.

#include <QDialog>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace lumivara::test {

class DialogScript {
public:
    using Handler = std::function<void(QDialog&)>;

    // Each window shown takes the next handler; with none left it is only
    // recorded (as if cancelled).
    void present(QDialog& dialog) {
        shown.push_back(dialog.objectName());
        if (handlers_.empty())
            return;
        Handler handler = std::move(handlers_.front());
        handlers_.pop_front();
        handler(dialog);
    }

    void then(Handler handler) { handlers_.push_back(std::move(handler)); }

    void clear() {
        handlers_.clear();
        shown.clear();
    }

    std::vector<QString> shown;

private:
    std::deque<Handler> handlers_;
};

} // namespace lumivara::test
