/*
 * Holds the one current UserInterface: a console one until a front end swaps in its own. The
 * numbered-message helpers route their texts through it.
 */
#include "app/UserInterface.h"

#include "app/Messages.h"
#include "app/TextOps.h"

#include <iostream>

namespace lumivara {

namespace {
std::unique_ptr<UserInterface>& current() {
    // Created on first use, so messages shown before any front end is installed go to stderr.
    static std::unique_ptr<UserInterface> ui = std::make_unique<ConsoleUserInterface>();
    return ui;
}
} // namespace

std::string messageBoxText(MessageId id) {
    if (id.number == 0)
        return {};
    return utf8Left(msg(id), 150);
}

void showMessage(MessageId id) { userInterface().showMessageText(messageBoxText(id)); }

std::string messageWithDetail(MessageId id, const std::string& detail) {
    const std::string text = msg(id);
    // Example: "Saved" with "a.txt" gives "Saved: a.txt"; "File:" gives "File: a.txt"; an empty
    // message gives ": a.txt".
    return text + (!text.empty() && text.back() == ':' ? " " : ": ") + detail;
}

void showMessageWithPath(MessageId id, const std::string& path) {
    userInterface().showMessageText(msg(id) + " " + path);
}

UserInterface& userInterface() { return *current(); }

std::unique_ptr<UserInterface> setUserInterface(std::unique_ptr<UserInterface> ui) {
    // The caller receives the previous implementation, and dropping it destroys it. A reference
    // taken earlier from userInterface() must not be used after that.
    std::swap(current(), ui);
    return ui;
}

void ConsoleUserInterface::showMessageText(const std::string& text) { std::cerr << prefix_ << text << '\n'; }

// The caption is not shown; the question is echoed with the default as [yes] or [no], and that
// default is returned.
bool ConsoleUserInterface::askYesNo(const std::string& text, const std::string&, bool defaultAnswer) {
    std::cerr << text << (defaultAnswer ? " [yes]" : " [no]") << '\n';
    return defaultAnswer;
}

// Paths go to stdout while messages go to stderr, so a script can read the paths alone.
void ConsoleUserInterface::openDocument(const std::string& path) { std::cout << path << '\n'; }

void ConsoleUserInterface::openHelpPage(const std::string& htmlPath) { std::cout << htmlPath << '\n'; }

} // namespace lumivara
