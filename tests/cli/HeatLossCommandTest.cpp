// lumivara-cli heatloss on a copy of the demo project and its element file.
#include "cli/CliRun.h"

#include "heatloss/HeatLossFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace lumivara;
using namespace lumivara::test;

namespace {

struct DemoCopy {
    ScratchFolder folder;
    std::string project = folder.file("demo.CQVZ"), elements = folder.file("demo.dat");
    DemoCopy() {
        EXPECT_TRUE(copyFile(suiteDir() + "/projects/demo.CQVZ", project));
        EXPECT_TRUE(copyFile(suiteDir() + "/projects/demo.dat", elements));
    }
    nlohmann::json room(const nlohmann::json& rooms, int Amb) {
        for (const auto& r : rooms)
            if (r["Amb"] == Amb)
                return r;
        return {};
    }
};

} // namespace

// Room 5, "Ingresso e corridoio" (20 °C, −5 °C outside, 16 m², 43.2 m³/h,
// intermittence 1.2), by hand:
//   north wall 4 × 2.7 = 10.8 − door 2.1 × 0.9 = 1.89 → 8.91 m²
//     0.28 × 8.91 × 1.20 × 25 = 74.844 W; door 1.6 × 1.89 × 1.2 × 25 = 90.72 W
//     thermal bridge 0.1 × (4 × 1) × 1.2 × 25 = 12.0 W
//   floor on the ground 0.30 × 16 × (20 − 10) = 48.0 W        D = 225.564 W
//   Q_v = 1280.916 / 1.073334 × 25 × 43.2/3600 = 1193.399 × 0.3 = 358.020 W
//   PTot = 1.2 × (225.564 + 358.020) = 700.30 W
TEST(HeatLossCommand, ComputesAndAppliesTheDemoRequirements) {
    DemoCopy demo;
    CliResult run = runCli(demo.folder, "heatloss '" + demo.project + "' --json");
    ASSERT_EQ(run.status, 0) << run.err;
    auto hall = demo.room(nlohmann::json::parse(run.out)["rooms"], 5);
    EXPECT_NEAR(hall["transmission"].get<double>(), 225.6, 0.05);
    EXPECT_NEAR(hall["ventilation_loss"].get<double>(), 358.0, 0.05);
    EXPECT_NEAR(hall["requirement"].get<double>(), 700.3, 0.05);
    EXPECT_FALSE(hall.contains("applied"));

    run = runCli(demo.folder, "heatloss '" + demo.project + "' --apply --json");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(demo.room(nlohmann::json::parse(run.out)["rooms"], 5)["applied"].get<bool>());
    run = runCli(demo.folder, "calc '" + demo.project + "' --json");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto stored = demo.room(nlohmann::json::parse(run.out)["rooms"], 5);
    EXPECT_NEAR(stored["PTot"].get<double>(), 700.30, 0.01);
    EXPECT_NE(stored["V_Pcol"], nullptr);
}

TEST(HeatLossCommand, ADamagedElementFileStopsItUntouched) {
    DemoCopy demo;
    std::string bytes = fileBytes(demo.elements);
    bytes.resize(bytes.size() / 2);
    writeFileAtomically(demo.elements, bytes);
    const std::string project = fileBytes(demo.project);
    const CliResult run = runCli(demo.folder, "heatloss '" + demo.project + "' --apply");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(demo.elements), std::string::npos);
    EXPECT_EQ(fileBytes(demo.elements), bytes);
    EXPECT_EQ(fileBytes(demo.project), project);
}
