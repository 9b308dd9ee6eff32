/*
 * Runs `catalog --json` on the suite's demo catalog and checks its firm, its counts and some
 * fields, and that an extra argument is refused.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace lumivara::test;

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
    EXPECT_EQ(catalog["spacingRules"][0]["Pasnom"], "50"); // nominal labels in millimetres
    EXPECT_EQ(catalog["priceColumn"], "PrezzoUN");

    // An argument the command does not take ends with status 2.
    runCli("catalog extra", status);
    EXPECT_EQ(status, 2);
}
