#include "TestSupport.h"

#include "app/FileOps.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace lumivara;
using namespace lumivara::test;

namespace {

int runCli(const std::string& arguments) {
    std::string command = suiteDir() + "/lumivara-cli " + arguments + " >/dev/null 2>&1";
    return WEXITSTATUS(std::system(command.c_str()));
}

} // namespace

TEST(YieldsCommand, WritesTheTableOfTheProjectsSystem) {
    ScratchFolder folder;
    const std::string project = folder.file("house.CQVZ");
    const std::string table = folder.file("rese_out.txt");
    ASSERT_EQ(runCli("new '" + project + "'"), 0);
    ASSERT_EQ(runCli("yields '" + project + "' -o '" + table + "'"), 0);
    std::string text;
    ASSERT_TRUE(readFile(table, text));
    EXPECT_EQ(text.rfind("Massetto;Pannello;Tubo;Rlambda;passo;Resa;Temp_ambiente;q_max_sogg;TPav_sogg;"
                         "q_max_marg;TPav_marg;\r\n",
                         0),
              0u);
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2)
        ++lines;
    EXPECT_EQ(lines, 1u + 6 * 4); // the firm lets the user fix six spacings, four coverings each

    EXPECT_EQ(runCli("yields '" + folder.file("missing.CQVZ") + "'"), 1);
    EXPECT_EQ(runCli("yields"), 2);
}
