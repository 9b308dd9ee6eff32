// The suite installed read-only and run by an unprivileged user: the first
// project opens, its working catalog made in the user's data folder.

#include "TestSupport.h"

#include "app/FileOps.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumivara::test {
namespace {

// Runs the command-line tool as the user, with the home folder given, and
// returns its exit status; its output goes to home/output.txt.
int runAs(const passwd& user, const fs::path& home, const std::vector<std::string>& arguments) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int output = ::open((home / "output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        if (::setgroups(0, nullptr) != 0 || ::setgid(user.pw_gid) != 0 || ::setuid(user.pw_uid) != 0)
            ::_exit(125);
        ::setenv("HOME", home.c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_CONFIG_HOME");
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(126);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Installation, AReadOnlySuiteOpensTheFirstProjectOfAnUnprivilegedUser) {
    const passwd* user = ::getpwnam("nobody");
    if (::geteuid() != 0 || !user)
        GTEST_SKIP() << "running as another user needs root and the user nobody";
    ScratchFolder folder;
    const fs::path suite = folder.path() / "suite", home = folder.path() / "home";
    installReadOnly(suiteDir(), suite);
    fs::create_directories(home);
    const fs::path project = home / "house.CQVZ";
    fs::copy_file(suiteDir() + "/projects/demo.CQVZ", project);
    for (const fs::path& path : {home, project})
        ASSERT_EQ(::chown(path.c_str(), user->pw_uid, user->pw_gid), 0);

    const int status = runAs(*user, home, {(suite / "lumivara-cli").string(), "calc", project.string()});
    std::string output;
    readFile((home / "output.txt").string(), output);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(fileExists((home / ".local/share/Lumivara/CQVZ.db").string())) << output;
    EXPECT_FALSE(fileExists((suite / "ultimi.txt").string()));
}

} // namespace
} // namespace lumivara::test
