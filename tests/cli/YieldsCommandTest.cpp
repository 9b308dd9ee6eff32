/*
 * Runs the built command-line program through the shell to check the yields command on a fresh
 * project. The table file is semicolon-separated with CRLF line ends: one header, then one row per
 * spacing and covering. The JSON output holds the same rows, and their floor temperatures are
 * checked against the formula. A missing project ends with status 1 and missing arguments with 2.
 */
#include "TestSupport.h"

#include "app/FileOps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

using namespace lumivara;
using namespace lumivara::test;

namespace {

int runCli(const std::string& arguments) {
    // Arguments are pasted into the shell line as given, so callers wrap paths in single quotes.
    // All output is thrown away and only the exit status, taken from system()'s wait status by
    // WEXITSTATUS, is returned.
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
    // rfind with start 0 can match only at the very beginning, so this checks that the file opens
    // with the header.
    EXPECT_EQ(text.rfind("Massetto;Pannello;Tubo;Rlambda;passo;Resa;Temp_ambiente;q_max_sogg;TPav_sogg;"
                         "q_max_marg;TPav_marg;\r\n",
                         0),
              0u);
    std::size_t lines = 0;
    // Counts CRLF pairs, stepping two bytes past each one found, so the header plus 24 rows gives
    // 25.
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2)
        ++lines;
    EXPECT_EQ(lines, 1u + 6 * 4); // the firm lets the user fix six spacings, four coverings each

    EXPECT_EQ(runCli("yields '" + folder.file("missing.CQVZ") + "'"), 1);
    EXPECT_EQ(runCli("yields"), 2);
}

TEST(YieldsCommand, JsonListsTheRowsOfTheFile) {
    ScratchFolder folder;
    const std::string project = folder.file("house.CQVZ");
    const std::string json = folder.file("yields.json");
    ASSERT_EQ(runCli("new '" + project + "'"), 0);
    const std::string command = suiteDir() + "/lumivara-cli yields '" + project + "' --json > '" + json + "'";
    ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
    std::string text;
    ASSERT_TRUE(readFile(json, text));
    const auto document = nlohmann::json::parse(text);
    const auto& rows = document.at("rows");
    ASSERT_EQ(rows.size(), 6u * 4);
    for (const auto& row : rows) {
        EXPECT_GE(row.at("Resa").get<double>(), row.at("K_H").get<double>());
        // The floor temperature of the file: θ_i + (q_G/8.92)^(1/1.1).
        const double qG = row.at("occupied").at("q_G").get<double>();
        // The expected value floors q_G at 5. For example, q_G = 8.92 gives the room temperature
        // plus 1, while q_G = 3 is taken as 5.
        EXPECT_NEAR(row.at("occupied").at("floor_temperature").get<double>(),
                    document.at("room_temperature").get<double>() + std::pow(std::max(qG, 5.0) / 8.92, 1 / 1.1), 1e-9);
    }
    EXPECT_EQ(rows[0].at("spacing").get<int>() % 10, 0);
}
