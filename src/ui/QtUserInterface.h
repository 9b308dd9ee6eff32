#pragma once
// The core's window requests, answered with Qt dialogs.

#include "app/UserInterface.h"

#include <memory>

class QProgressDialog;

namespace lumivara::ui {

class QtUserInterface : public UserInterface {
public:
    void showMessageText(const std::string& text) override;
    bool askYesNo(const std::string& text, const std::string& caption, bool defaultAnswer) override;
    void openDocument(const std::string& path) override;
    void openHelpPage(const std::string& htmlPath) override;
    // "TForm_bar": shown beside the work, never waiting for the user.
    void progress(const std::string& title, int percent) override;
    QtUserInterface();
    ~QtUserInterface() override;

private:
    std::unique_ptr<QProgressDialog> bar_;
};

} // namespace lumivara::ui
