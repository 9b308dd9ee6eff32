#pragma once
// The core's window requests, answered with Qt dialogs.

#include "app/UserInterface.h"

namespace lumivara::ui {

class QtUserInterface : public UserInterface {
public:
    void showMessageText(const std::string& text) override;
    bool askYesNo(const std::string& text, const std::string& caption, bool defaultAnswer) override;
    void openDocument(const std::string& path) override;
    void openHelpPage(const std::string& htmlPath) override;
    void progress(const std::string& title, int percent) override;
};

} // namespace lumivara::ui
