#pragma once
// Shared fixtures of the tests: scratch folders and a started-up process over
// the suite tree of the build.

#include "app/UserInterface.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace lumivara::test {

// A fresh folder below the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Records what the core asked to show, and answers questions with a fixed answer.
class RecordingUserInterface : public UserInterface {
public:
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<std::string> documents;
    std::vector<std::string> helpPages;
    bool answer = true;

    void showMessageText(const std::string& text) override { messages.push_back(text); }
    bool askYesNo(const std::string& text, const std::string&, bool) override {
        questions.push_back(text);
        return answer;
    }
    void openDocument(const std::string& path) override { documents.push_back(path); }
    void openHelpPage(const std::string& htmlPath) override { helpPages.push_back(htmlPath); }
};

// Installs a RecordingUserInterface for the scope of a test.
class RecordedInterface {
public:
    RecordedInterface();
    ~RecordedInterface();
    RecordingUserInterface& operator*() { return *ui_; }
    RecordingUserInterface* operator->() { return ui_; }

private:
    RecordingUserInterface* ui_;
    std::unique_ptr<UserInterface> previous_;
};

// The suite tree of the build (programdata.db, catalogs, templates), as a
// copy of the test process's own.
std::string suiteDir();

// What an installation holds, made from a suite tree: its programs and data,
// the installation marker, every file and folder write-protected.
void installReadOnly(const std::filesystem::path& from, const std::filesystem::path& to);
std::string sourceDir();

// Runs lumivara-cli of the suite tree with `arguments` (shell words); returns
// its standard output and sets its exit status. Standard error is dropped.
std::string runCli(const std::string& arguments, int& status);

// Runs the start-up on the suite tree with a private configuration folder, so
// that tests never read or write the user's real settings.
void startUpOnSuite();

// The start-up of the window tests: on the suite as above, with the process's
// state files in a private folder (returned) and the project calculation
// installed, as the program's own start-up does.
std::unique_ptr<ScratchFolder> startUpForWindows();

} // namespace lumivara::test
