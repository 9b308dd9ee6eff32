/*
 * Holds the command registry and the argument helpers the commands share. Commands append
 * themselves to a function-local list during static initialisation. Each run first removes its
 * flags and options from an Arguments, wherever they stand, then calls positional, which checks
 * that only plain arguments remain. Parsing problems throw UsageError.
 */
#include "cli/Command.h"

#include "app/Messages.h"
#include "app/OutputPaths.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace lumivara::cli {

std::vector<Command>& commands() {
    // A function-local static is built on first use, so registrations from other files' static
    // objects do not depend on their initialisation order.
    static std::vector<Command> all;
    return all;
}

Arguments::Arguments(std::vector<std::string> args) : args_(std::move(args)) {}

bool Arguments::flag(const std::string& name) {
    auto it = std::find(args_.begin(), args_.end(), name);
    if (it == args_.end())
        return false;
    // Only the first occurrence is removed; a repeated flag stays behind, and positional then
    // rejects it as an unknown option.
    args_.erase(it);
    return true;
}

std::string Arguments::option(const std::string& name, const std::string& shortName) {
    for (auto it = args_.begin(); it != args_.end(); ++it) {
        if (*it == name || (!shortName.empty() && *it == shortName)) {
            if (it + 1 == args_.end())
                throw UsageError(*it + " needs a value");
            std::string value = *(it + 1);
            // The name and its value are both removed, so a value starting with '-' is taken as
            // the value and not checked as an option.
            args_.erase(it, it + 2);
            return value;
        }
    }
    return {};
}

std::vector<std::string> Arguments::positional(std::size_t min, std::size_t max) const {
    for (const auto& arg : args_)
        if (arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9'))
            throw UsageError("unknown option " + arg);
    if (args_.size() < min)
        throw UsageError("missing arguments");
    if (args_.size() > max)
        throw UsageError("too many arguments");
    return args_;
}

void checkOutputPath(const std::string& path) {
    if (const auto problem = outputPathProblem(path))
        throw std::runtime_error(*problem);
}

int parseLanguageCode(const std::string& text) {
    static const std::array<const char*, 6> codes{"it", "en", "es", "fr", "de", "pt"};
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (text == codes[i])
            return static_cast<int>(i);
    // Any whole number is a code; one of no language reads as English, however large.
    const std::size_t digitsFrom = text.size() > 1 && text[0] == '-' ? 1 : 0;
    // Allows one leading minus, then digits only: "-3" passes and reads as English, while "3x" or
    // "" fails.
    if (text.empty() || text.find_first_not_of("0123456789", digitsFrom) != std::string::npos)
        throw UsageError("'" + text + "' is not a valid language code");
    long long code = -1;
    std::from_chars(text.data(), text.data() + text.size(), code);
    return effectiveLanguage(code >= 0 && code < kLanguageCount ? static_cast<int>(code) : -1);
}

long long parseInteger(const std::string& text, const std::string& what) {
    long long value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12a" stops at 'a' and fails, and a number beyond long long
    // fails with a range error.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        throw UsageError("'" + text + "' is not a valid " + what);
    return value;
}

} // namespace lumivara::cli
