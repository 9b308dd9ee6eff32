/*
 * Tests the JSON export and import of a whole project, both through the library calls and through
 * the command-line tool. sampleProject fills every exported table, using text with quotes,
 * semicolons and apostrophes, a null PTot, and fixed ids, and returns its export. Later exports
 * are compared against it. An import replaces the lists, keeps the header and general data when
 * the JSON leaves them out, and refuses bad input with a ProjectImportError. A refused import
 * leaves the target's export unchanged.
 */
#include "ProjectTestSupport.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "data/OfferHeader.h"
#include "data/ProjectJson.h"
#include "data/TDMPannNew.h"

#include <cstdlib>

using namespace lumivara;
using namespace lumivara::test;
using json = nlohmann::ordered_json;

namespace {

class ProjectJsonTest : public ProjectTest {
protected:
    // A project with something in every exported table.
    json sampleProject() {
        openNewProject("sample.CQVZ");
        ProjectHeader header = *module.header();
        // Quotes and a semicolon in the text check that the round trip keeps them intact.
        header.Progetto = "Villa \"Le Querce\"; lotto 3";
        header.Data = "2026-12-01";
        header.Trasporto = 120.5;
        module.postHeader(header);
        for (std::int64_t number : {1, 2}) {
            Room room = module.newRoom();
            room.Amb = number;
            room.Desc = number == 1 ? "Cucina; \"open space\" d'angolo" : "Bagno";
            room.Wc = number == 2;
            room.SupT = 30;
            room.Suppan = 24;
            // Only room 1 gets a total; room 2 exports PTot as null, as checked further on.
            room.PTot = number == 1 ? std::optional<double>(1200) : std::nullopt;
            room.FXResPasso = 100;
            EXPECT_TRUE(module.postRoom(room));
        }
        Manifold manifold = module.newManifold();
        manifold.Codice = "Nord";
        module.postManifold(manifold);
        Roll roll;
        roll.ID = 7;
        roll.Codtubo = "PEX17";
        roll.confez = 200;
        module.postRoll(roll);
        Circuit circuit;
        // A fixed id, 41, so the export can be checked for it and passages can refer to it.
        circuit.id_circuito = 41;
        circuit.Codamb = 1;
        circuit.Codicecollettore = "Nord";
        circuit.Codxamb = 1;
        circuit.cod_modifiche = "01100";
        circuit.FXSupRicR = 12.5;
        // Links the circuit to roll 7, posted just above.
        circuit.id_rotolo = 7;
        module.postCircuit(circuit);
        Passage passage = module.newPassage(circuit);
        passage.Codamb = 2;
        passage.Lunghezza = 3.5;
        passage.id_circuito = 41;
        module.postPassage(passage);
        DefaultPassage defaultPassage;
        defaultPassage.A1 = 1;
        defaultPassage.DA1 = 2;
        defaultPassage.LL = 2.5;
        module.postDefaultPassage(defaultPassage);
        AddedQuantity added{0, "FP150", 40};
        module.postAddedQuantity(added);
        // The doubled '' is SQL escaping for one apostrophe; the export must show "d'ispezione"
        // with a single one.
        module.connection().exec("INSERT INTO TX_CM_ALTERN_UTE (OGGETTO1, COD_CALCOLO, ALTERN, ALT1, ALT2) VALUES "
                                 "('IMPIANTO', 'CASSETTA', 2, 'Cassette', 'Cassetta esterna d''ispezione')");
        return exportProject(module);
    }

    TDMPannNew& module = dataModule();
};

// The command-line program is expected in the suite's directory.
std::string cli() { return suiteDir() + "/lumivara-cli"; }

// stderr is thrown away; WEXITSTATUS pulls the program's exit code out of the status std::system
// returns.
int run(const std::string& command) { return WEXITSTATUS(std::system((command + " 2>/dev/null").c_str())); }

} // namespace

TEST_F(ProjectJsonTest, ExportThenImportGivesBackTheSameProject) {
    const json exported = sampleProject();
    ASSERT_EQ(exported["circuits"].size(), 1u);
    EXPECT_EQ(exported["circuits"][0]["id_circuito"], 41);
    EXPECT_EQ(exported["rooms"][1]["PTot"], nullptr);
    EXPECT_EQ(exported["bill_additions"][0]["aggiunti"], 40);
    EXPECT_EQ(exported["bill_alternatives"][0]["ALT2"], "Cassetta esterna d'ispezione");

    // Importing into a fresh, empty project checks that the JSON alone rebuilds everything.
    openNewProject("copy.CQVZ");
    importProject(module, exported);

    // The whole re-export must equal the original, and the import leaves a recalculation pending.
    EXPECT_EQ(exportProject(module), exported);
    EXPECT_TRUE(module.recalculationPending());

    // The offer kept in the header row travels with it.
    const OfferHeader offer{"Via Roma 1, Milano", "2026/17", "2026-12-13", 30, "30 days net", "Screed by others"};
    // The offer is written into the header row, and export and import must carry it along.
    writeOfferHeader(module.connection(), offer);
    const json withOffer = exportProject(module);
    EXPECT_EQ(withOffer["offer"]["Numero_offerta"], "2026/17");
    openNewProject("offer.CQVZ");
    importProject(module, withOffer);
    EXPECT_EQ(readOfferHeader(module.connection()), offer);
    EXPECT_EQ(exportProject(module), withOffer);

    // Left out: the header and general data stay; the lists are emptied.
    importProject(module, json{{"format", "lumivara-project"}, {"rooms", json::array()}});
    // The import above had only "format" and an empty "rooms": header and general keep their
    // values while every list is emptied.
    const json emptied = exportProject(module);
    EXPECT_EQ(emptied["header"], exported["header"]);
    EXPECT_EQ(emptied["general"], exported["general"]);
    EXPECT_TRUE(emptied["rooms"].empty());
    EXPECT_TRUE(emptied["circuits"].empty());
    EXPECT_TRUE(emptied["bill_additions"].empty());
}

// A roll assignment that cannot place a pipe's circuits deletes every roll
// and leaves those circuits naming the roll they had.
TEST_F(ProjectJsonTest, ACircuitWhoseRollWasDeletedLeavesOnNoRollAndImportsAgain) {
    sampleProject();
    // Deleting the rolls leaves circuit 41 pointing at roll 7, which is gone.
    module.connection().exec("DELETE FROM TXROTOLI");
    const json exported = exportProject(module);
    // The dangling roll is exported as 0 rather than 7.
    EXPECT_EQ(exported["circuits"][0]["id_rotolo"], 0);

    openNewProject("copy.CQVZ");
    importProject(module, exported);
    // Importing id_rotolo 0 is accepted and re-exports unchanged.
    EXPECT_EQ(exportProject(module)["circuits"], exported["circuits"]);
}

TEST_F(ProjectJsonTest, InvalidDataIsRefusedAndNothingIsWritten) {
    const json exported = sampleProject();
    openNewProject("target.CQVZ");
    // A snapshot of the empty target; after every refused import the export must still equal it.
    const json before = exportProject(module);
    struct Case {
        const char* name;
        void (*spoil)(json&);
        std::string expected;
    };
    // Each case damages one field, and its expected text only has to appear somewhere in what()
    // (found with find).
    const std::vector<Case> cases{
        // The room check's own text, in the user's language.
        {"room without area", [](json& p) { p["rooms"][1]["SupT"] = 0; },
         "rooms[1] (TXAmbienti, Amb 2) \"Bagno\": Enter the total area and the heated area"},
        {"room number twice", [](json& p) { p["rooms"][1]["Amb"] = 1; },
         msg(1489_msg) + ": rooms[1] (TXAmbienti, Amb 1), Amb = 1"},
        {"manifold code twice",
         [](json& p) {
             // A second manifold whose code differs only in case counts as a repeat, since codes
             // compare without regard to case.
             json repeated = p["manifolds"][0];
             repeated["Codice"] = "NORD";
             p["manifolds"].push_back(repeated);
         },
         "manifolds[1] (TXCollettori, Codice NORD), Codice = \"NORD\""},
        {"rooms not a list", [](json& p) { p["rooms"] = "x"; }, "rooms"},
        {"number as text", [](json& p) { p["circuits"][0]["Codamb"] = "uno"; },
         "circuits[0] (TXCircuiti, id_circuito 41), Codamb = \"uno\""},
        {"foreign format", [](json& p) { p["format"] = "other"; }, "format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an undamaged copy, so damage does not carry over between cases.
        json spoiled = exported;
        c.spoil(spoiled);
        try {
            importProject(module, spoiled);
            ADD_FAILURE() << "not refused";
        } catch (const ProjectImportError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
        // A refused import must leave the project exactly as it was.
        EXPECT_EQ(exportProject(module), before);
    }
}

TEST_F(ProjectJsonTest, CommandLineRoundTrip) {
    const json exported = sampleProject();
    const std::string input = scratch.file("in.json"), output = scratch.file("out.json");
    const std::string project = scratch.file("house.CQVZ");
    ASSERT_TRUE(writeFileAtomically(input, exported.dump()));

    // Paths are put in single quotes for the shell; the tool must first create the project, then
    // import into it.
    ASSERT_EQ(run(cli() + " new '" + project + "'"), 0);
    ASSERT_EQ(run(cli() + " import '" + input + "' '" + project + "'"), 0);
    ASSERT_EQ(run(cli() + " export '" + project + "' '" + output + "'"), 0);
    std::string text;
    ASSERT_TRUE(readFile(output, text));
    json roundTrip = json::parse(text);
    // The command line runs without the test's catalog, whose spacing rules
    // allow the rooms' fixed spacings: compare what does not depend on it.
    EXPECT_EQ(roundTrip["rooms"][0]["Desc"], exported["rooms"][0]["Desc"]);
    // Rooms are compared only by description because their spacings depend on the catalog, which
    // the tool runs without.
    for (const char* key : {"header", "general", "manifolds", "circuits", "passages", "default_passages", "rolls"})
        EXPECT_EQ(roundTrip[key], exported[key]) << key;

    // Import with only one argument exits with 2; exporting a file that does not exist exits with
    // 1.
    EXPECT_EQ(run(cli() + " import '" + input + "'"), 2);
    EXPECT_EQ(run(cli() + " export '" + scratch.file("missing.CQVZ") + "'"), 1);
}
