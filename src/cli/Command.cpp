#include "cli/Command.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace lumivara::cli {

std::vector<Command>& commands() {
    static std::vector<Command> all;
    return all;
}

Arguments::Arguments(std::vector<std::string> args) : args_(std::move(args)) {}

bool Arguments::flag(const std::string& name) {
    auto it = std::find(args_.begin(), args_.end(), name);
    if (it == args_.end())
        return false;
    args_.erase(it);
    return true;
}

std::string Arguments::option(const std::string& name, const std::string& shortName) {
    for (auto it = args_.begin(); it != args_.end(); ++it) {
        if (*it == name || (!shortName.empty() && *it == shortName)) {
            if (it + 1 == args_.end())
                throw UsageError(*it + " needs a value");
            std::string value = *(it + 1);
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

int parseLanguageCode(const std::string& text) {
    static const std::array<const char*, 6> codes{"it", "en", "es", "fr", "de", "pt"};
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (text == codes[i])
            return static_cast<int>(i);
    return static_cast<int>(parseInteger(text, "language code"));
}

long long parseInteger(const std::string& text, const std::string& what) {
    long long value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        throw UsageError("'" + text + "' is not a valid " + what);
    return value;
}

} // namespace lumivara::cli
