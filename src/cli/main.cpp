// lumivara-cli: the command-line front end for batch work, scripting and checks.
// Exit status: 0 success, 1 failure, 2 bad usage.

#include "app/Startup.h"
#include "app/UserInterface.h"
#include "cli/Command.h"
#include "cli/ProjectChange.h"
#include "data/FailureText.h"

#include <filesystem>
#include <iostream>

using namespace lumivara;
using namespace lumivara::cli;

namespace {

// Lists each registered command with its usage and summary.
void printHelp() {
    std::cout << "Usage: lumivara-cli COMMAND [ARGUMENTS]\n\nCommands:\n";
    for (const auto& command : commands())
        std::cout << "  " << command.name << ' ' << command.usage << "\n      " << command.summary << '\n';
    std::cout << "\n  --help       this text\n  --version    the program's version\n";
}

// Reads the Linux link /proc/self/exe; when that fails, argv[0] is used as given.
std::string executablePath(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0) : self.string();
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        printHelp();
        // A bare call is bad usage (2); asking for help succeeds (0).
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--version") {
        std::cout << "lumivara-cli " << LUMIVARA_VERSION << '\n';
        return 0;
    }
    const Command* command = nullptr;
    // There is no break, so if two commands share a name the last one wins.
    for (const auto& candidate : commands())
        if (candidate.name == args[0])
            command = &candidate;
    if (!command) {
        std::cerr << "lumivara-cli: unknown command '" << args[0] << "' (see --help)\n";
        return 2;
    }
    // Every message names the command it comes from.
    setUserInterface(std::make_unique<ConsoleUserInterface>("lumivara-cli " + command->name + ": "));
    try {
        // A startup failure ends with status 1 before any command runs.
        startUp(executablePath(argv[0]));
    } catch (const StartupError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    int status = 1;
    try {
        status = command->run(std::vector<std::string>(args.begin() + 1, args.end()));
        // Only a zero status commits; a command that returns nonzero leaves its change
        // uncommitted.
        if (status == 0)
            commitProjectChange();
    } catch (const UsageError& e) {
        std::cerr << "lumivara-cli " << command->name << ": " << e.what() << "\nusage: lumivara-cli " << command->name
                  << ' ' << command->usage << '\n';
        // Usage errors print the command's usage line and exit with 2.
        status = 2;
    } catch (const std::exception& e) {
        // Any other exception is reported through failureText and exits with 1.
        std::cerr << "lumivara-cli " << command->name << ": " << failureText(e) << '\n';
        status = 1;
    }
    // Runs on every path after startup. After a commit it does nothing; otherwise it drops
    // whatever change is still open before shutDown.
    discardProjectChange();
    shutDown();
    return status;
}
