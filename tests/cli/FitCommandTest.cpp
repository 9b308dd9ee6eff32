// lumivara-cli fit on a small house: rooms short of circuits get them on
// their manifold, rooms with too many lose the last ones, and circuits the
// designer fixed stay whatever the count.
#include "CliRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

using namespace lumivara::test;
using nlohmann::json;

namespace {

// A large living room with one circuit, a bathroom with three, a study with
// three of which the first two are fixed (area and spacing): the sizing asks
// the living room for more than one circuit, the two others for one.
constexpr const char* kHouse = R"({"format": "lumivara-project", "version": 1,
  "rooms": [
    {"Amb": 1, "Desc": "Soggiorno", "Temper_ambiente": 20.0, "SupT": 48.0, "Suppan": 45.0, "PTot": 2700.0,
     "tipoPav": "B30P16C", "Codriv": 1, "Adduzione": 1.0},
    {"Amb": 2, "Desc": "Bagno", "Wc": true, "Temper_ambiente": 24.0, "SupT": 5.0, "Suppan": 4.5, "PTot": 300.0,
     "tipoPav": "B30P16C", "Codriv": 1, "Adduzione": 1.0},
    {"Amb": 3, "Desc": "Studio", "Temper_ambiente": 20.0, "SupT": 9.0, "Suppan": 8.0, "PTot": 480.0,
     "tipoPav": "B30P16C", "Codriv": 1, "Adduzione": 1.0}],
  "manifolds": [{"Codice": "M1", "MaxPa": 2500.0}],
  "circuits": [
    {"Codamb": 1, "Codicecollettore": "M1", "id_circuito": 1, "Codxamb": 1, "Adduzione": 1.0, "cod_modifiche": "00000"},
    {"Codamb": 2, "Codicecollettore": "M1", "id_circuito": 2, "Codxamb": 1, "Adduzione": 1.0, "cod_modifiche": "00000"},
    {"Codamb": 2, "Codicecollettore": "M1", "id_circuito": 3, "Codxamb": 2, "Adduzione": 1.0, "cod_modifiche": "00000"},
    {"Codamb": 2, "Codicecollettore": "M1", "id_circuito": 4, "Codxamb": 3, "Adduzione": 1.0, "cod_modifiche": "00000"},
    {"Codamb": 3, "Codicecollettore": "M1", "id_circuito": 5, "Codxamb": 1, "Adduzione": 1.0, "cod_modifiche": "01100",
     "FXResPasso": 200.0, "FXSupRicR": 3.0},
    {"Codamb": 3, "Codicecollettore": "M1", "id_circuito": 6, "Codxamb": 2, "Adduzione": 1.0, "cod_modifiche": "01100",
     "FXResPasso": 200.0, "FXSupRicR": 3.0},
    {"Codamb": 3, "Codicecollettore": "M1", "id_circuito": 7, "Codxamb": 3, "Adduzione": 1.0, "cod_modifiche": "00000"}]})";

class FitCommand : public ::testing::Test {
protected:
    FitCommand() {
        std::ofstream(folder.file("house.json")) << kHouse;
        EXPECT_EQ(runCli(folder, "new '" + project + "'").status, 0);
        EXPECT_EQ(runCli(folder, "import '" + folder.file("house.json") + "' '" + project + "'").status, 0);
    }
    json run(const std::string& arguments) {
        const CliResult result = runCli(folder, arguments);
        EXPECT_EQ(result.status, 0) << result.err;
        return json::parse(result.out);
    }
    const json* roomOf(const json& list, std::int64_t Amb) {
        for (const json& room : list)
            if (room["Amb"] == Amb)
                return &room;
        return nullptr;
    }

    ScratchFolder folder;
    const std::string project = folder.file("house.CQVZ");
};

} // namespace

TEST_F(FitCommand, EveryRoomGetsTheCountItsSizingAsksForButFixedCircuitsStay) {
    const json before = run("calc '" + project + "' --json");
    ASSERT_GT(roomOf(before["rooms"], 1)->at("V_XNcircric").get<int>(), 1);
    ASSERT_EQ(roomOf(before["rooms"], 2)->at("V_XNcircric"), 1);
    ASSERT_EQ(roomOf(before["rooms"], 3)->at("V_XNcircric"), 1);

    const json fit = run("fit '" + project + "' --json");
    EXPECT_TRUE(fit["changed"].get<bool>());
    const json& living = *roomOf(fit["rooms"], 1);
    EXPECT_EQ(living["manifold"], "M1");
    EXPECT_EQ(living["inserted"].size(), living["after"].get<std::size_t>() - 1);
    // The bathroom loses its last two; the study its one circuit the designer left to the program.
    EXPECT_EQ(roomOf(fit["rooms"], 2)->at("removed"), json::array({4, 3}));
    EXPECT_EQ(roomOf(fit["rooms"], 3)->at("removed"), json::array({7}));
    EXPECT_EQ(roomOf(fit["rooms"], 3)->at("fixed_kept"), 1);

    const json after = run("calc '" + project + "' --json");
    for (std::int64_t Amb : {1, 2}) {
        SCOPED_TRACE(Amb);
        EXPECT_EQ(roomOf(after["rooms"], Amb)->at("V_ncirceff"), roomOf(after["rooms"], Amb)->at("V_XNcircric"));
    }
    EXPECT_EQ(roomOf(after["rooms"], 3)->at("V_ncirceff"), 2);
    std::set<std::int64_t> ids;
    for (const json& c : after["circuits"])
        ids.insert(c["id_circuito"].get<std::int64_t>());
    EXPECT_TRUE(ids.contains(5) && ids.contains(6));
    EXPECT_FALSE(ids.contains(7));

    // Fitted, a second run has nothing left to do but the fixed study.
    const json again = run("fit '" + project + "' --json");
    EXPECT_FALSE(again["changed"].get<bool>());
}

TEST_F(FitCommand, OneRoomOnlyAndAnUnknownRoom) {
    const json fit = run("fit '" + project + "' --room 2 --json");
    ASSERT_EQ(fit["rooms"].size(), 1u);
    EXPECT_EQ(fit["rooms"][0]["Amb"], 2);
    const json after = run("calc '" + project + "' --json");
    EXPECT_EQ(roomOf(after["rooms"], 1)->at("V_ncirceff"), 1);
    EXPECT_EQ(roomOf(after["rooms"], 3)->at("V_ncirceff"), 3);

    const CliResult unknown = runCli(folder, "fit '" + project + "' --room 9");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.err.find(": 9"), std::string::npos);
}
