// lumivara-cli new and calc together: what a project made on the command
// line calculates with, and the manifold totals calc prints.
#include "TestSupport.h"

#include "app/FileOps.h"
#include "data/Database.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>

using namespace lumivara;
using namespace lumivara::test;

namespace {

// One room on one manifold; the general data are left out, so the project
// keeps those `new` wrote.
constexpr const char* kOneRoom = R"({"format": "lumivara-project", "version": 1,
  "rooms": [{"Amb": 1, "Desc": "Cucina", "Temper_ambiente": 20.0, "SupT": 14.0, "Suppan": 12.0,
             "PTot": 700.0, "tipoPav": "B30P16C", "Codriv": 1, "Adduzione": 1.0}],
  "manifolds": [{"Codice": "M1", "MaxPa": 2500.0}],
  "circuits": [{"Codamb": 1, "Codicecollettore": "M1", "id_circuito": 1, "Codxamb": 1, "Adduzione": 1.0,
                "cod_modifiche": "00000"}]})";

std::int64_t storedFloorLimit(const std::string& project) {
    Database db(project, Database::OpenMode::ReadOnly);
    return std::get<std::int64_t>(*db.scalar("SELECT Temp_pavimento FROM TXDatigen"));
}

} // namespace

// The demo firm's floor limit is 29 °C (absolute mode up to 20 °C): a new
// project stores it and its calculation keeps it; the manifold's total flow
// is its upward plus its downward flow.
TEST(CalcCommand, NewProjectCalculatesWithTheFirmsFloorLimit) {
    ScratchFolder folder;
    const std::string project = folder.file("house.CQVZ"), json = folder.file("house.json");
    int status = -1;
    runCli("new '" + project + "'", status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(storedFloorLimit(project), 29);
    std::ofstream(json) << kOneRoom;
    runCli("import '" + json + "' '" + project + "'", status);
    ASSERT_EQ(status, 0);

    auto results = nlohmann::json::parse(runCli("calc '" + project + "' --json", status));
    ASSERT_EQ(status, 0);
    EXPECT_EQ(storedFloorLimit(project), 29);
    EXPECT_LE(results["rooms"][0]["V_Tpavimento"].get<double>(), 29.0);
    EXPECT_GT(results["rooms"][0]["V_Tmandata"].get<double>(), 30.0);
    const auto& manifold = results["manifolds"][0];
    EXPECT_NEAR(manifold["Portata"].get<double>(),
                manifold["V_portata_alto"].get<double>() + manifold["V_portata_basso"].get<double>(), 0.11);
    EXPECT_GT(manifold["V_portata_basso"].get<double>(), 0);
    EXPECT_NEAR(manifold["V_Potenza_tot"].get<double>(),
                manifold["V_potenza_alto"].get<double>() + manifold["V_Potenza_basso"].get<double>(), 1.1);
}

// The text lines carry each figure with the decimals of its page: a demand
// stored as 811.0029598376648 W reads "P 811 W", and no figure has more
// than the two decimals of an area.
TEST(CalcCommand, TextFiguresAreRoundedAsThePagesShowThem) {
    ScratchFolder folder;
    const std::string project = folder.file("house.CQVZ"), json = folder.file("house.json");
    std::string room = kOneRoom;
    room.replace(room.find("700.0"), 5, "811.0029598376648");
    std::ofstream(json) << room;
    int status = -1;
    runCli("new '" + project + "'", status);
    runCli("import '" + json + "' '" + project + "'", status);
    ASSERT_EQ(status, 0);
    const std::string text = runCli("calc '" + project + "'", status);
    ASSERT_EQ(status, 0);
    EXPECT_NE(text.find(" P 811 W "), std::string::npos) << text;
    EXPECT_FALSE(std::regex_search(text, std::regex("[0-9]\\.[0-9]{3}"))) << text;
}
