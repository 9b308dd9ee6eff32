// Imports of damaged or hostile JSON through the command line: each is
// refused with exit 1 and a message naming the record and the column (or
// what makes the text unreadable), and the target project keeps every byte.
#include "CliRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace lumivara;
using namespace lumivara::test;
using json = nlohmann::ordered_json;

namespace {

// Builds the baseline every case starts from: the demo project read from the source tree, plus one
// default passage and one roll. The first circuit is tied to roll 1, so the cases on default
// passages, rolls and circuit rolls each have a valid row to spoil.
json demoProject() {
    std::string text;
    readFile(sourceDir() + "/suite/projects/demo.json", text);
    json project = json::parse(text);
    // NN 3 is the key the message for this row shows, as in "default_passages[0] (TXAmbCol_defa,
    // NN 3)".
    project["default_passages"] = json::array({{{"A1", 1}, {"NN", 3}, {"DA1", 5}, {"LL", 2.0}}});
    project["rolls"] = json::array({{{"ID", 1}, {"Codtubo", "PEX17"}, {"confez", 200}, {"scarto", 0}}});
    // The roll ID 1 added above; "circuit on a missing roll" then points circuits[4] at roll 9,
    // which does not exist.
    project["circuits"][0]["id_rotolo"] = 1;
    return project;
}

// Sets a value as raw JSON text, for numbers no JSON library writes as they are.
std::string withRawValue(json project, json& (*at)(json&), const std::string& raw) {
    // A placeholder string is put where the value goes, then swapped in the dumped text for the
    // raw number. The 7 is the length of "@RAW@" with its two quotes. The project is taken by
    // value, so the caller's copy stays as it was.
    at(project) = "@RAW@";
    std::string text = project.dump();
    return text.replace(text.find("\"@RAW@\""), 7, raw);
}

// Each string in `expected` must appear somewhere in stderr; they are fragments, not the whole
// message.
struct HostileCase {
    const char* name;
    std::string text;
    std::vector<std::string> expected; // parts of the message
};

std::vector<HostileCase> hostileCases() {
    const json demo = demoProject();
    // Copies the demo, applies one change and dumps it, so every case differs from the importable
    // baseline in a single value.
    auto spoiled = [&](void (*spoil)(json&)) {
        json project = demo;
        spoil(project);
        return project.dump();
    };
    // Captureless lambdas, so they convert to the function pointer withRawValue takes.
    auto firstRoomAmb = [](json& p) -> json& { return p["rooms"][0]["Amb"]; };
    auto firstCircuitId = [](json& p) -> json& { return p["circuits"][0]["id_circuito"]; };
    // 100000 opening and 100000 closing brackets: a document that is nothing but nesting.
    std::string deeplyNested(100000, '[');
    deeplyNested += std::string(100000, ']');
    std::string invalidUtf8 = spoiled([](json& p) { p["rooms"][0]["Desc"] = "Cucin@"; });
    // The 6 is the length of "Cucin@". The placeholder goes in through the JSON library and is
    // swapped for bytes that are not valid UTF-8 only after dumping.
    invalidUtf8.replace(invalidUtf8.find("Cucin@"), 6, "Cucin\xe0\x28\xff");
    return {
        {"deep nesting", deeplyNested, {"Data nested too deeply"}},
        {"deep nesting inside a record",
         spoiled([](json& p) {
             // Forty arrays around the number 1, placed inside a room record. Nesting within one
             // field's value must also be refused, not only nesting of the whole text.
             json value = 1;
             for (int i = 0; i < 40; ++i)
                 value = json::array({value});
             p["rooms"][2]["Desc"] = value;
         }),
         {"Data nested too deeply"}},
        {"invalid UTF-8", invalidUtf8, {"The text is not JSON", "UTF-8"}},
        {"number beyond 64 bits", withRawValue(demo, firstRoomAmb, "1e19"), {"rooms[0] (TXAmbienti", "Amb = 1e+19"}},
        {"2^64 - 1", withRawValue(demo, firstCircuitId, "18446744073709551615"),
         {"circuits[0] (TXCircuiti, id_circuito 18446744073709551615), id_circuito ="}},
        {"id of the smallest double", withRawValue(demo, firstCircuitId, "5e-324"),
         {"circuits[0] (TXCircuiti", "id_circuito = 5e-324"}},
        {"fraction into a whole number", spoiled([](json& p) { p["circuits"][1]["Codxamb"] = 2.5; }),
         {"circuits[1] (TXCircuiti, id_circuito 2), Codxamb = 2.5"}},
        {"boolean for a number", spoiled([](json& p) { p["rooms"][3]["SupT"] = true; }),
         {"rooms[3] (TXAmbienti, Amb 4), SupT = true"}},
        {"text for a yes/no", spoiled([](json& p) { p["rooms"][3]["Wc"] = "yes"; }),
         {"rooms[3] (TXAmbienti, Amb 4), Wc = \"yes\""}},
        {"long text is cut", spoiled([](json& p) { p["rooms"][3]["SupT"] = std::string(5000, 'x'); }),
         {"rooms[3] (TXAmbienti, Amb 4), SupT = \"xxxxxxxx", "…"}},
        {"record that is no object", spoiled([](json& p) { p["manifolds"][1] = 7; }),
         {"manifolds[1] (TXCollettori) = 7"}},
        {"room failing its checks", spoiled([](json& p) { p["rooms"][5]["Suppan"] = 0; }),
         {"rooms[5] (TXAmbienti, Amb 6) \"Camera matrimoniale\": Enter the total area and the heated area"}},
        {"circuit in a missing room", spoiled([](json& p) { p["circuits"][4]["Codamb"] = 99; }),
         {"circuits[4] (TXCircuiti, id_circuito 5), Codamb = 99"}},
        {"circuit on a missing manifold", spoiled([](json& p) { p["circuits"][4]["Codicecollettore"] = "P9"; }),
         {"circuits[4] (TXCircuiti, id_circuito 5), Codicecollettore = \"P9\""}},
        {"circuit on a missing roll", spoiled([](json& p) { p["circuits"][4]["id_rotolo"] = 9; }),
         {"circuits[4] (TXCircuiti, id_circuito 5), id_rotolo = 9"}},
        {"supply run to a missing manifold", spoiled([](json& p) { p["passages"][2]["Codcolle"] = "P9"; }),
         {"passages[2] (TXAmbcol), Codcolle = \"P9\""}},
        {"passage of a missing circuit", spoiled([](json& p) { p["passages"][2]["id_circuito"] = 999; }),
         {"passages[2] (TXAmbcol), id_circuito = 999"}},
        {"passage through a missing room", spoiled([](json& p) { p["passages"][2]["Codamb"] = 77; }),
         {"passages[2] (TXAmbcol), Codamb = 77"}},
        {"default passage from a missing room", spoiled([](json& p) { p["default_passages"][0]["DA1"] = 55; }),
         {"default_passages[0] (TXAmbCol_defa, NN 3), DA1 = 55"}},
        {"roll of negative length", spoiled([](json& p) { p["rolls"][0]["confez"] = -200; }),
         {"rolls[0] (TXROTOLI, ID 1), confez = -200"}},
        {"roll of an unknown pipe", spoiled([](json& p) { p["rolls"][0]["Codtubo"] = "NOPIPE"; }),
         {"rolls[0] (TXROTOLI, ID 1), Codtubo = \"NOPIPE\""}},
    };
}

} // namespace

// Imports the clean demo once, keeps the project's bytes, then feeds every hostile text to the
// same project. Each must fail with exit 1, name what is wrong, keep stderr short, leave the bytes
// equal and leave no journal beside the project.
TEST(HostileImport, IsRefusedNamingWhatIsWrongAndTheProjectKeepsEveryByte) {
    ScratchFolder folder;
    const std::string project = folder.file("target.CQVZ"), input = folder.file("in.json");
    ASSERT_EQ(runCli(folder, "new '" + project + "'").status, 0);
    // The untouched demo with its extra rows imports: the cases below differ from it in one value.
    ASSERT_TRUE(writeFileAtomically(input, demoProject().dump()));
    ASSERT_EQ(runCli(folder, "import '" + input + "' '" + project + "'").status, 0);
    const std::string before = fileBytes(project);

    for (const HostileCase& c : hostileCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFileAtomically(input, c.text));
        const CliResult result = runCli(folder, "import '" + input + "' '" + project + "'");
        EXPECT_EQ(result.status, 1);
        for (const std::string& part : c.expected)
            EXPECT_NE(result.err.find(part), std::string::npos) << result.err;
        // The 5000-character text case relies on this bound: the value must be cut (with "…")
        // rather than echoed whole.
        EXPECT_LT(result.err.size(), 400u);
        EXPECT_TRUE(fileBytes(project) == before);
        EXPECT_FALSE(fileExists(project + "-journal"));
    }
}
