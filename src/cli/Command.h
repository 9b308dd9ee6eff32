#pragma once
// Commands of lumivara-cli. Each command lives in its own file and registers
// itself with a static RegisterCommand object.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumivara::cli {

// Bad usage: exit status 2 with the message and the command's usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Command {
    std::string name;
    std::string usage;   // arguments after the name, e.g. "NUMBER [--lang CODE]"
    std::string summary; // one line for --help
    // Arguments after the command name; returns the exit status.
    std::function<int(const std::vector<std::string>&)> run;
};

std::vector<Command>& commands();

struct RegisterCommand {
    explicit RegisterCommand(Command command) { commands().push_back(std::move(command)); }
};

// Small argument helpers shared by the commands.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> args);
    // Removes "--name" and returns whether it was there.
    bool flag(const std::string& name);
    // Removes "--name VALUE" (or "-n VALUE") and returns the value.
    std::string option(const std::string& name, const std::string& shortName = {});
    // The remaining positional arguments; unknown options are a usage error.
    std::vector<std::string> positional(std::size_t min, std::size_t max) const;

private:
    std::vector<std::string> args_;
};

// A file the user named for output that the program must not write (a
// folder, one of the program's own files, a name too long): a failure with
// the message naming it, before anything is computed or written.
void checkOutputPath(const std::string& path);

// Language code from "0".."5" or "it", "en", "es", "fr", "de", "pt".
int parseLanguageCode(const std::string& text);
// A whole number, or a usage error naming what it was for.
long long parseInteger(const std::string& text, const std::string& what);

} // namespace lumivara::cli
