// lumivara-cli heatloss on a copy of the demo project and its element file.
#include "cli/CliRun.h"

#include "heatloss/HeatLossFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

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

namespace {

// The demo's element file as JSON (one block), to be made hostile.
nlohmann::json elementBlock(const std::string& bytes) { return nlohmann::json::parse(bytes.substr(8)); }

// Column of a field in the block; the demo lists ID, Ambiente, Descrizione,
// CodiceEsp, CodiceStr, Altezza, Larghezza, k, idFiglio, idTipo.
std::size_t column(const nlohmann::json& block, const std::string& field) {
    const auto& fields = block["fields"];
    return static_cast<std::size_t>(std::find(fields.begin(), fields.end(), field) - fields.begin());
}

// The row of element `ID`: in the demo, room 1 holds exposure 1 "Esterna Sud",
// wall 2 "Parete esterna" 2.7 × 6, windows 3 and 4 "Finestra" 2.2 × 1.6 under
// it, and thermal bridge 5.
nlohmann::json& row(nlohmann::json& block, long long ID) {
    for (auto& r : block["rows"])
        if (r[0] == ID)
            return r;
    throw std::runtime_error("no row");
}

void set(nlohmann::json& block, long long ID, const std::string& field, const std::string& rawJson) {
    row(block, ID)[column(block, field)] = nlohmann::json::parse(rawJson);
}

struct HostileCase {
    const char* name;
    std::function<void(nlohmann::json&)> spoil;
    std::string expected; // what stderr says after the file's name
};

std::vector<HostileCase> hostileCases() {
    using J = nlohmann::json;
    const std::string wall = "Room 1, element 2 (Parete esterna), field ";
    const std::string window = "Room 1, element 3 (Finestra), field ";
    const std::string notATree = "idFiglio: parent element missing, in another room or not one level up";
    return {
        {"HugeTransmittance", [](J& b) { set(b, 2, "k", "1e300"); },
         wall + "k: value outside its physical range (1e+300)"},
        {"NegativeTransmittance", [](J& b) { set(b, 2, "k", "-1e6"); },
         wall + "k: value outside its physical range (-1000000.0)"},
        {"NegativeHeight", [](J& b) { set(b, 2, "Altezza", "-2.7"); },
         wall + "Altezza: value outside its physical range (-2.7)"},
        // 2 × (2.2 × 5) = 22 m² of windows in a 2.7 × 6 = 16.2 m² wall.
        {"WindowsLargerThanWall", [](J& b) { set(b, 3, "Larghezza", "5"), set(b, 4, "Larghezza", "5"); },
         wall + "Superficie: the openings are larger than their wall"},
        {"FractionalType", [](J& b) { set(b, 3, "idTipo", "1.5"); }, window + "idTipo: whole number expected"},
        {"HugeId", [](J& b) { set(b, 2, "ID", "1e19"); },
         "Room 1, element 1e+19 (Parete esterna), field ID: whole number expected"},
        {"RoomBeyondSixtyFourBits", [](J& b) { set(b, 2, "Ambiente", "18446744073709551615"); },
         "Room 18446744073709551615, element 2 (Parete esterna), field Ambiente: whole number expected"},
        {"EmptyTransmittance", [](J& b) { set(b, 2, "k", "null"); }, wall + "k: value outside its physical range"},
        {"WidthAsText", [](J& b) { set(b, 3, "Larghezza", "\"1.6\""); },
         window + "Larghezza: value outside its physical range"},
        {"RenamedColumn", [](J& b) { b["fields"][column(b, "k")] = "K"; }, "column missing: k"},
        {"MissingColumn",
         [](J& b) {
             const std::size_t at = column(b, "Altezza");
             b["fields"].erase(at);
             for (auto& r : b["rows"])
                 r.erase(at);
         },
         "column missing: Altezza"},
        {"ColumnTwice", [](J& b) { b["fields"][column(b, "Altezza")] = "Larghezza"; },
         "column listed twice: Larghezza"},
        // Copies of one wall multiplied the output by the cube of their number.
        {"RepeatedId", [](J& b) { b["rows"].push_back(row(b, 2)); }, wall + "ID: element ID used twice"},
        {"DanglingParent", [](J& b) { set(b, 3, "idFiglio", "999"); }, window + notATree},
        // The wall hangs from its own window.
        {"Cycle", [](J& b) { set(b, 2, "idFiglio", "3"); }, wall + notATree},
        // Element 14 is the north wall of room 2.
        {"ParentInAnotherRoom", [](J& b) { set(b, 3, "idFiglio", "14"); }, window + notATree},
    };
}

// Runs heatloss --apply in English; the run must fail with `expected` and
// leave the project and the element file byte for byte as they were.
void expectRefusedUntouched(DemoCopy& demo, const std::string& expected) {
    std::filesystem::create_directories(demo.folder.path() / "config" / "qvz software");
    writeFileAtomically(demo.folder.file("config/qvz software/Tepidora.conf"), "Language=1\n");
    const std::string project = fileBytes(demo.project);
    struct stat before {};
    ::lstat(demo.elements.c_str(), &before);
    const CliResult run = runCli(demo.folder, "heatloss '" + demo.project + "' --apply",
                                 "XDG_CONFIG_HOME='" + demo.folder.file("config") + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("The heat-loss file is refused and left as it is: " + demo.elements + " ("),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(".bak"), std::string::npos) << run.err;
    EXPECT_EQ(fileBytes(demo.project), project);
    struct stat after {};
    ::lstat(demo.elements.c_str(), &after);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

} // namespace

TEST(HeatLossCommand, HostileElementFilesAreRefusedAndLeftAsTheyWere) {
    for (const HostileCase& hostile : hostileCases()) {
        SCOPED_TRACE(hostile.name);
        DemoCopy demo;
        nlohmann::json block = elementBlock(fileBytes(demo.elements));
        hostile.spoil(block);
        const std::string bytes = frameBlock(block.dump());
        ASSERT_TRUE(writeFileAtomically(demo.elements, bytes));
        expectRefusedUntouched(demo, hostile.expected);
        EXPECT_EQ(fileBytes(demo.elements), bytes);
    }
}

// None of these is a file: each would read as "no elements", or block, or never end.
TEST(HeatLossCommand, OnlyARegularFileIsReadAsElementFile) {
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> kinds{
        {"fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"dangling link", [](const std::string& path) { std::filesystem::create_symlink(path + ".gone", path); }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        DemoCopy demo;
        std::filesystem::remove(demo.elements);
        make(demo.elements);
        expectRefusedUntouched(demo, "it is not a regular file");
    }
}
