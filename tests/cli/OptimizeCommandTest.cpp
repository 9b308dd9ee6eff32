/*
 * Runs the built lumivara-cli optimize through a shell pipe and checks its output. The checks
 * cover how circuit lengths are packed into roll lengths, how a circuit too long for any roll is
 * reported, the lower bound added by --least-offcut, and that malformed lengths exit with status 2
 * and print nothing on stdout. Stderr is thrown away, so `out` holds only what the command prints
 * on stdout.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <sys/wait.h>

namespace lumivara::test {
namespace {

// status stays -1 when the pipe cannot be opened or the process does not exit normally.
struct CliRun {
    int status = -1;
    std::string out;
};

// Runs the built lumivara-cli with the given arguments (already shell-quoted).
CliRun runCli(const std::string& arguments) {
    std::string command = "'" + suiteDir() + "/lumivara-cli' " + arguments + " 2>/dev/null";
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    // fread returns 0 at end of output, which ends the loop.
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        run.out.append(buffer, read);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(OptimizeCommand, PrintsTheRollsAsJson) {
    // 70 + 60 + 50 = 180 fits one 200 m roll, leaving 20. Circuits without ids are numbered by
    // position from 1.
    auto run = runCli("optimize --rolls 100,200 --circuits 70,60,50 --json");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(nlohmann::json::parse(run.out),
              nlohmann::json::parse(R"({"rolls": [{"length": 200, "offcut": 20, "circuits": [1, 3, 2]}],
                                        "total_offcut": 20})"));

    // Ids follow a colon, and spaces inside the quoted list are accepted. Only 100 m rolls: 70,
    // 60, 50 and 30 need three rolls, so 300 − 210 = 90 offcut.
    run = runCli("optimize --rolls 100 --circuits '70:11, 60:12,50:13,30:14' --json");
    ASSERT_EQ(run.status, 0);
    auto result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["total_offcut"], 90);
    EXPECT_EQ(result["rolls"].size(), 3u);
    EXPECT_EQ(result["rolls"][0]["circuits"][0], 11); // ids as given
}

TEST(OptimizeCommand, NamesTheCircuitThatFitsNoRoll) {
    // 260 m exceeds the longest roll, 200 m. The result then has no rolls at all, not a partial
    // packing, and names circuit 9 as unplaced.
    auto run = runCli("optimize --rolls 100,200 --circuits 70,260:9,50 --json");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(nlohmann::json::parse(run.out),
              nlohmann::json::parse(R"({"rolls": [], "total_offcut": 0, "unplaced": 9})"));

    run = runCli("optimize --rolls 100,200 --circuits 70,260:9,50");
    EXPECT_NE(run.out.find("circuit 9 (260 m) fits no roll length"), std::string::npos) << run.out;
}

TEST(OptimizeCommand, LeastOffcutAddsTheLowerBound) {
    // 60+40 twice: one 200 m roll with nothing left, and nothing less is possible.
    auto run = runCli("optimize --rolls 100,200 --circuits 60,60,40:7,40 --least-offcut --json");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(nlohmann::json::parse(run.out),
              nlohmann::json::parse(R"({"rolls": [{"length": 200, "offcut": 0, "circuits": [1, 2, 7, 4]}],
                                        "total_offcut": 0, "lower_bound": 0})"));
}

TEST(OptimizeCommand, BadLengthsAreUsageErrors) {
    // A fraction, a negative, a zero roll, a fractional roll, letters, no --rolls, a non-numeric
    // id, a length too large, and a trailing comma.
    const char* arguments[] = {
        "--rolls 100 --circuits 7.5", "--rolls 100 --circuits -5", "--rolls 100,0 --circuits 50",
        "--rolls 100.5 --circuits 50", "--rolls abc --circuits 50", "--circuits 50",
        "--rolls 100 --circuits 50:x", "--rolls 100 --circuits 99999999999", "--rolls 100, --circuits 50",
    };
    for (const char* args : arguments) {
        auto run = runCli(std::string("optimize ") + args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_TRUE(run.out.empty()) << args;
    }
}

} // namespace
} // namespace lumivara::test
