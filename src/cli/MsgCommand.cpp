/*
 * Prints one catalog message by number, in the language given by --lang as a name or number, or
 * otherwise in the process's current language.
 */
#include "app/Messages.h"
#include "app/Process.h"
#include "cli/Command.h"

#include <iostream>

namespace lumivara::cli {

namespace {

int runMsg(const std::vector<std::string>& args) {
    Arguments arguments(args);
    std::string language = arguments.option("--lang");
    auto positional = arguments.positional(1, 1);
    int number = static_cast<int>(parseInteger(positional[0], "message number"));
    // An empty --lang value falls back to the process language, just as when the option is absent.
    int code = language.empty() ? process().language : parseLanguageCode(language);
    std::cout << messageCatalog().text(MessageId{number}, code) << '\n';
    return 0;
}

const RegisterCommand registration{{"msg", "NUMBER [--lang CODE]",
                                    "prints a message of the catalog (CODE: it en es fr de pt or 0-5)", runMsg}};

} // namespace

} // namespace lumivara::cli
