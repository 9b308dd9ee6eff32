#include "TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>

using namespace lumivara::test;

namespace {

// Runs lumivara-cli of the suite tree; returns its standard output and sets
// the exit status.
std::string runCli(const std::string& arguments, int& status) {
    std::string command = suiteDir() + "/lumivara-cli " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    status = WEXITSTATUS(::pclose(pipe));
    return output;
}

} // namespace

TEST(CatalogCommand, PrintsTheLoadedDemoCatalogAsJson) {
    startUpOnSuite();
    int status = -1;
    auto catalog = nlohmann::json::parse(runCli("catalog --json", status));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(catalog["firm"]["Codditta"], "LMV");
    EXPECT_EQ(catalog["systems"].size(), 8u);
    ASSERT_EQ(catalog["manifoldTypes"].size(), 3u);
    EXPECT_EQ(catalog["manifoldTypes"][2]["number"], 3);
    EXPECT_EQ(catalog["manifoldTypes"][2]["tdmax"], 20.0);
    EXPECT_EQ(catalog["spacingRules"][0]["Pasnom"], "5");
    EXPECT_EQ(catalog["priceColumn"], "PrezzoUN");

    runCli("catalog extra", status);
    EXPECT_EQ(status, 2);
}
