#pragma once
// Runs lumivara-cli of the build as a user would and keeps what it printed.

#include "TestSupport.h"

#include "app/FileOps.h"

#include <atomic>
#include <cstdlib>
#include <string>

namespace lumivara::test {

struct CliResult {
    int status = -1;
    std::string out, err;
};

// `arguments` is shell text: quote paths with '…'. `prefix` goes before the
// program (an environment setting, a change of user); `suite` is the folder
// of the program run. Runs at the same time keep their output apart.
inline CliResult runCli(const ScratchFolder& folder, const std::string& arguments, const std::string& prefix = {},
                        const std::string& suite = suiteDir()) {
    static std::atomic<int> runs{0};
    const std::string run = std::to_string(runs++);
    const std::string out = folder.file("cli" + run + ".out"), err = folder.file("cli" + run + ".err");
    const std::string command =
        prefix + " '" + suite + "/lumivara-cli' " + arguments + " >'" + out + "' 2>'" + err + "'";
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
