#pragma once
// A front end that shows nothing and answers no, so that benchmarks measure
// the work and not the messages.

#include "app/UserInterface.h"

namespace lumivara::bench {

class SilentInterface : public UserInterface {
public:
    void showMessageText(const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&, bool) override { return false; }
    void openDocument(const std::string&) override {}
    void openHelpPage(const std::string&) override {}
};

} // namespace lumivara::bench
