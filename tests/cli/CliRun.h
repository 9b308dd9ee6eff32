#pragma once
// Runs lumivara-cli of the build as a user would and keeps what it printed.

#include "TestSupport.h"

#include "app/FileOps.h"

#include <cstdlib>
#include <string>

namespace lumivara::test {

struct CliResult {
    int status = -1;
    std::string out, err;
};

// `arguments` is shell text: quote paths with '…'. `prefix` goes before the
// program (an environment setting, a change of user); `program` is the
// build's lumivara-cli unless a test runs a copy of the suite.
inline CliResult runCli(const ScratchFolder& folder, const std::string& arguments, const std::string& prefix = {},
                        const std::string& program = suiteDir() + "/lumivara-cli") {
    const std::string out = folder.file("cli.out"), err = folder.file("cli.err");
    const std::string command = prefix + " '" + program + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    CliResult result;
    const int raw = std::system(command.c_str());
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    readFile(out, result.out);
    readFile(err, result.err);
    return result;
}

inline std::string fileBytes(const std::string& path) {
    std::string bytes;
    readFile(path, bytes);
    return bytes;
}

} // namespace lumivara::test
