// lumivara-cli bill on the demo project: the bill a designer would expect,
// its total the sum of its lines.
#include "cli/CliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>

using namespace lumivara::test;

namespace {

struct Line {
    double QUANT, N;
};

TEST(BillCommand, TheDemoGetsTheBillWorkedByHand) {
    ScratchFolder folder;
    const std::string project = folder.file("demo.CQVZ");
    std::filesystem::copy_file(suiteDir() + "/projects/demo.CQVZ", project);
    CliResult run = runCli(folder, "bill '" + project + "' --json");
    ASSERT_EQ(run.status, 0) << run.err;
    auto bill = nlohmann::json::parse(run.out);

    std::map<std::string, Line> lines;
    double sum = 0;
    for (const auto& article : bill["articles"]) {
        lines[article["Codice"].get<std::string>()] = {article["QUANT"].get<double>(), article["N"].get<double>()};
        sum += article["Costo"].get<double>();
    }
    const std::map<std::string, Line> expected = {
        // Suppan 32 + 12.5 + 4.5 + 11 + 14 + 15.5 + 12 + 9.5 + 6 + 9 = 126 m2,
        // x 1.05 = 132.3 -> 133, packs of 10 -> 140
        {"PB30", {133, 140}},
        // PT feeds 8 circuits, P1 5: bodies of 8 and 5 outlets, cabinets
        // of 800 and 600 mm, a pair of ball valves each
        {"MCD08", {1, 1}}, {"MCD05", {1, 1}}, {"CAS800I", {1, 1}}, {"CAS600I", {1, 1}}, {"VSF100", {2, 2}},
        // 13 circuits: 26 adapters, 13 actuators; 10 rooms, 10 thermostats
        {"ADT16", {26, 26}}, {"TEL230", {13, 13}}, {"TAMB", {10, 10}},
        // perimeters estimated from Suppan, 2 (a + S / a) with a = sqrt(1.5 S)
        // rounded: 23 + 14 + 9 + 14 + 15 + 16 + 14 + 13 + 10 + 12 = 140 m,
        // rolls of 50 -> 150
        {"FP150", {140, 150}},
        // cement screed, 45 mm over the pipes and the 16 mm pipe layer, under
        // 147 m2: 147 x 0.061 = 8.967 m3 x 3 kg = 26.901 -> 27 kg, cans of 10 -> 30
        {"ADDM10", {27, 30}},
    };
    for (const auto& [code, line] : expected) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(lines.count(code));
        EXPECT_EQ(lines[code].QUANT, line.QUANT);
        EXPECT_EQ(lines[code].N, line.N);
    }
    // PE-Xa 16 on the rolls the optimizer chose (one of 600 m, one of 240 m).
    EXPECT_EQ(lines["PEX16-600"].N, 1);
    EXPECT_EQ(lines["PEX16-240"].N, 1);
    EXPECT_EQ(lines.count("PEX16-M"), 0u) << "every circuit is on a roll";
    EXPECT_NEAR(bill["totals"]["TNetto"].get<double>(), sum, 1e-6);
    EXPECT_EQ(bill["alternatives"].size(), 3u);
    EXPECT_TRUE(bill["warnings"].empty());
    EXPECT_EQ(bill["priceColumn"], "PrezzoUN");
}

TEST(BillCommand, AFileThatIsNoProjectIsRefused) {
    ScratchFolder folder;
    const std::string notProject = folder.file("notes.CQVZ");
    std::ofstream(notProject) << "not a project";
    CliResult run = runCli(folder, "bill '" + notProject + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(run.err.empty());
    EXPECT_EQ(fileBytes(notProject), "not a project");
}

} // namespace
