#pragma once
// What the core asks of whoever shows windows: the Qt front end implements it
// with dialogs, the command-line tool with stderr and defaults. The core never
// blocks on a window of its own.

#include "app/MessageId.h"

#include <memory>
#include <string>

namespace lumivara {

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // A message box with a ready text (caption "Qvz-hvac", one OK button).
    virtual void showMessageText(const std::string& text) = 0;
    // A yes/no question; the command line answers with the default.
    virtual bool askYesNo(const std::string& text, const std::string& caption, bool defaultAnswer) = 0;
    // Progress of a long operation, 0..100; an empty title ends it.
    virtual void progress(const std::string& title, int percent) { (void)title; (void)percent; }
    // Opens a finished document (RTF, text) with the desktop's application.
    virtual void openDocument(const std::string& path) = 0;
    // Opens a help page (an HTML file).
    virtual void openHelpPage(const std::string& htmlPath) = 0;
};

// The numbered message box: the text of the message cut to 150 characters;
// number 0 gives an empty text.
void showMessage(MessageId id);
std::string messageBoxText(MessageId id);
// The message followed by what it is about, after ": " unless the message
// ends with its own colon.
std::string messageWithDetail(MessageId id, const std::string& detail);
// The message followed by a blank and the file it is about.
void showMessageWithPath(MessageId id, const std::string& path);

UserInterface& userInterface();
// Installs the front end's implementation; returns the previous one.
std::unique_ptr<UserInterface> setUserInterface(std::unique_ptr<UserInterface> ui);

// Writes messages to stderr, answers questions with their default and prints
// the paths of documents instead of opening them.
class ConsoleUserInterface : public UserInterface {
public:
    // `prefix` goes before every message (the program and its command).
    explicit ConsoleUserInterface(std::string prefix = {}) : prefix_(std::move(prefix)) {}
    void showMessageText(const std::string& text) override;
    bool askYesNo(const std::string& text, const std::string& caption, bool defaultAnswer) override;
    void openDocument(const std::string& path) override;
    void openHelpPage(const std::string& htmlPath) override;

private:
    std::string prefix_;
};

} // namespace lumivara
