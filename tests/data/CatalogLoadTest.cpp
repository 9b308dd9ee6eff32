/*
 * Loads the demo catalog, changed per test through the fixture, into the shared in-memory catalog
 * and checks what it holds. That covers table sizes, firm settings and lookups by exact code.
 * Manifold types are numbered from 1 in order of tdmax then code, with type 20 present even when
 * empty. Optional columns are read only under their exact names, texts are cut to their lengths,
 * and the user is told which types and positions fall past the limits. A failed load must leave
 * the previous catalog, and the price column is chosen from the dual-currency settings and the
 * date.
 */
#include "CatalogFixture.h"

#include "app/Messages.h"
#include "data/CatalogAccess.h"
#include "data/InMemoryCatalog.h"

#include <gtest/gtest.h>

using namespace lumivara;
using lumivara::test::CatalogFixture;
using lumivara::test::RecordedInterface;

namespace {

int indexResets = 0;
int cacheResets = 0;

} // namespace

TEST(CatalogLoad, LoadsTheDemoCatalogAndResetsTheCalculationCaches) {
    CatalogFixture fixture;
    indexResets = cacheResets = 0;
    const auto installed = catalogLoadHooks();
    catalogLoadHooks() = {[] { ++indexResets; }, [] { ++cacheResets; }};
    fixture.attachAndLoad();
    // Restored right after the load: the hooks are shared, so leaving the counters installed would
    // change later tests.
    catalogLoadHooks() = installed; // later tests rely on the calculation's own hooks

    const InMemoryCatalog& cat = catalog();
    // A single load calls each hook exactly once.
    EXPECT_EQ(indexResets, 1);
    EXPECT_EQ(cacheResets, 1);
    EXPECT_EQ(cat.panels.size(), 4u);
    EXPECT_EQ(cat.pipes.size(), 4u);
    EXPECT_EQ(cat.systems.size(), 8u);
    EXPECT_EQ(cat.spacingRules.size(), 6u);
    EXPECT_EQ(cat.levelNames.size(), 12u);
    EXPECT_EQ(cat.firm.Codditta, "LMV");
    EXPECT_DOUBLE_EQ(cat.firm.Max_tempav_in_res, 29);
    EXPECT_EQ(cat.firm.temp_soglia_per_il_calcolo, 20);
    EXPECT_EQ(cat.priceColumn, "PrezzoUN");

    const tabTabxC* system = cat.findSystem("B50P20C");
    ASSERT_NE(system, nullptr);
    const Pipe* pipe = cat.findPipe(system->Codtubo);
    ASSERT_NE(pipe, nullptr);
    EXPECT_DOUBLE_EQ(pipe->diame, 20);
    EXPECT_TRUE(cat.findPanel("PB40D")->doppioAttacco);
    // The same code in lower case finds nothing.
    EXPECT_EQ(cat.findPanel("pb40d"), nullptr) << "code lookups are exact";

    // Three types with valves; type 20, the fallback of the type choice, exists empty.
    EXPECT_EQ(cat.loadedManifoldTypes, 3);
    EXPECT_EQ(cat.manifoldType(3)->c1, "C125");
    EXPECT_EQ(cat.manifoldType(3)->positions.back().Posiz, "Aperto");
    EXPECT_TRUE(cat.manifoldType(20)->empty());
    // Numbers outside 1 to 20 give nullptr, while 20 exists even with no valves.
    EXPECT_EQ(cat.manifoldType(0), nullptr);
    EXPECT_EQ(cat.manifoldType(21), nullptr);
}

TEST(CatalogLoad, OptionalColumnsReadOnlyWhenPresentUnderTheirExactName) {
    CatalogFixture fixture;
    // doppioAttacco and Portata are dropped and HBugna survives only as hbugna, so all three read
    // as 0 or false. calcoloLambda is added as Pas / 1000, so the first rule, with Pas 50, reads
    // 0.05.
    fixture.changeCatalog("ALTER TABLE AQVYArtpann DROP COLUMN doppioAttacco;"
                          "ALTER TABLE AQVYArtpann RENAME COLUMN HBugna TO hbugna;"
                          "ALTER TABLE AQVYDATIVALV DROP COLUMN Portata;"
                          "ALTER TABLE AQVYteopra ADD COLUMN calcoloLambda REAL;"
                          "UPDATE AQVYteopra SET calcoloLambda = Pas / 1000.0;");
    fixture.attachAndLoad();
    const InMemoryCatalog& cat = catalog();
    for (const auto& panel : cat.panels) {
        EXPECT_FALSE(panel.doppioAttacco) << panel.cod_calcolo;
        EXPECT_EQ(panel.HBugna, 0) << panel.cod_calcolo;
    }
    for (const auto& position : cat.manifoldType(1)->positions)
        EXPECT_EQ(position.Portata, 0);
    ASSERT_FALSE(cat.spacingRules.empty());
    EXPECT_DOUBLE_EQ(cat.spacingRules.front().calcoloLambda, 0.05);
}

TEST(CatalogLoad, ManifoldTypesComeFromTheJoinInOrderOfRisingTdmaxThenCode) {
    CatalogFixture fixture;
    // NOVALVES has no valve rows, so the join leaves it out even though its tdmax of 10 is the
    // lowest. B17 shares its tdmax with C100 and comes first by code. B17's valves, inserted in
    // reverse, come back ordered by Nposiz, and A16's label is cut to eight characters.
    fixture.changeCatalog(
        "INSERT INTO AQVYDATI_colle (c1, tdmax, um, dpc1, dpc2, dpc3, dpd1, dpd2, dpd3, Nome) VALUES"
        " ('NOVALVES', 10, 1, 0, 0, 0, 0, 0, 0, 'no valve rows'),"
        " ('A16', 16, 2, 0, 0, 0, 0, 0, 0, 'small'), ('B17', 17, 1, 0, 0, 0, 0, 0, 0, 'same tdmax as C100');"
        "INSERT INTO AQVYDATIVALV (c1, Nposiz, Posiz, kv3) VALUES"
        " ('B17', 2, 'second', 2), ('B17', 1, 'first', 1), ('A16', 1, 'a label longer than eight', 0.5);");
    fixture.attachAndLoad();
    const InMemoryCatalog& cat = catalog();
    std::vector<std::string> codes;
    for (int n = 1; n <= cat.loadedManifoldTypes; ++n)
        codes.push_back(cat.manifoldType(n)->c1);
    EXPECT_EQ(codes, (std::vector<std::string>{"A16", "B17", "C100", "C100F", "C125"}));
    EXPECT_EQ(cat.manifoldType(1)->um, 2);
    EXPECT_EQ(cat.manifoldType(1)->positions.front().Posiz, "a label ");
    ASSERT_EQ(cat.manifoldType(2)->positions.size(), 2u);
    EXPECT_EQ(cat.manifoldType(2)->positions[0].Posiz, "first");
    EXPECT_EQ(cat.manifoldType(2)->positions[1].kv, 2);
}

// Types beyond the twentieth and positions beyond a type's fiftieth are left
// out, and the user is told which.
TEST(CatalogLoad, KeepsTheTypeAndPositionRangesNamesWhatIsLeftOutAndGrowsTheOtherTables) {
    CatalogFixture fixture;
    RecordedInterface ui;
    // Adds 1200 panels to the demo's 4, and types T101 to T119 with tdmax 31 to 49, each with
    // positions 1 to 50. Positions 51 and 52 go to T101 and position 51 to T117 and T119. The
    // limit keeps the demo's three types and T101 to T117, so T119's extra position is not
    // reported: its whole type is.
    fixture.changeCatalog(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200)"
        " INSERT INTO AQVYArtpann (cod_calcolo, \"desc\", Pas, Resistenza) SELECT 'X' || i, 'extra', 50, 1 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 19)"
        " INSERT INTO AQVYDATI_colle (c1, tdmax, um) SELECT 'T' || (100 + i), 30 + i, 1 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50)"
        " INSERT INTO AQVYDATIVALV (c1, Nposiz, Posiz, kv3) SELECT t.c1, n.i, n.i, n.i FROM n, AQVYDATI_colle t"
        " WHERE t.c1 LIKE 'T1%';"
        "INSERT INTO AQVYDATIVALV (c1, Nposiz, Posiz, kv3) VALUES ('T101', 51, 'p51', 1), ('T101', 52, 'p52', 1),"
        " ('T117', 51, 'p51', 1), ('T119', 51, 'p51', 1);");
    fixture.attachAndLoad();
    const InMemoryCatalog& cat = catalog();
    EXPECT_EQ(cat.panels.size(), 1204u);
    EXPECT_EQ(cat.loadedManifoldTypes, 20); // the demo's three, then T101 to T117
    EXPECT_EQ(cat.manifoldType(20)->c1, "T117");
    EXPECT_EQ(cat.manifoldType(20)->positions.size(), 50u);
    EXPECT_EQ(cat.manifoldType(20)->positions.back().kv, 50);
    EXPECT_EQ(ui->messages, (std::vector<std::string>{msg(84000_msg) + " T118, T119",
                                                      msg(84001_msg) + " T101 (p51 … p52), T117 (p51)"}));
}

TEST(CatalogLoad, CutsTextsAndStopsAtTheFirstEntryWithoutCode) {
    CatalogFixture fixture;
    // PEX16's description becomes 11 characters plus 45 x's, 56 in all. It is cut to 50
    // characters, keeping 39 x's even though the accented letters take two bytes each. Emptying
    // PEX20's code ends the pipe list there, and Pasnom is cut to eight characters.
    fixture.changeCatalog(
        "UPDATE AQVYArttubi SET \"desc\" = 'Tubo àèìòù ' || substr('xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx', 1, 45)"
        " WHERE cod_calcolo = 'PEX16';"
        "UPDATE AQVYArttubi SET cod_calcolo = '' WHERE cod_calcolo = 'PEX20';"
        "UPDATE AQVYteopra SET Pasnom = '10 centimetri' WHERE Pas = 100;");
    fixture.attachAndLoad();
    const InMemoryCatalog& cat = catalog();
    EXPECT_EQ(cat.pipes.size(), 2u) << "PEX20's row, now without code, ends the pipes";
    EXPECT_EQ(cat.pipes[0].desc, "Tubo àèìòù " + std::string(39, 'x')) << "50 characters, not bytes";
    EXPECT_EQ(cat.spacingRules[1].Pasnom, "10 centi");
}

TEST(CatalogLoad, ASystemWhosePipeIsMissingLoadsWithoutPipeData) {
    CatalogFixture fixture;
    // Codtubo names no pipe, yet the system still loads; only the pipe lookup comes back empty.
    fixture.changeCatalog("INSERT INTO AQVYSistema (CodPav, Descr, Codtubo, Codpann, LambdaE, codditta)"
                          " VALUES ('ORPHAN', 'pipe withdrawn', 'GONE', 'PB30', 1.2, 'LMV')");
    fixture.attachAndLoad();
    const tabTabxC* system = catalog().findSystem("ORPHAN");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(catalog().findPipe(system->Codtubo), nullptr);
    EXPECT_NE(catalog().findPanel(system->Codpann), nullptr);
}

TEST(CatalogLoad, AFailedLoadKeepsThePreviousCatalog) {
    CatalogFixture fixture;
    fixture.attachAndLoad();
    // The column is dropped through the attached schema, so the next load fails on a required
    // column. The pipes of the earlier load must survive the failure.
    fixture.project.exec("ALTER TABLE catalog.AQVYArttubi DROP COLUMN rugosita");
    try {
        loadCatalog(fixture.project);
        FAIL() << "a required column is missing";
    } catch (const DatabaseError& error) {
        EXPECT_NE(std::string(error.what()).find("AQVYArttubi.rugosita"), std::string::npos) << error.what();
    }
    EXPECT_EQ(catalog().pipes.size(), 4u);
}

TEST(PriceColumn, DualCurrencySwitchesOnTheChangeoverDate) {
    using namespace std::chrono;
    FirmSettings firm;
    firm.DF_Valuta_nazionale = year{2026} / 3 / 1;
    struct Case {
        bool dual;
        year_month_day today;
        const char* column;
    };
    // Dual currency switches to PrezzoUN_Euro on the changeover day and stays there after it. The
    // day before, or no dual currency, keeps PrezzoUN.
    for (const Case& c : {Case{true, year{2026} / 2 / 28, "PrezzoUN"}, Case{true, year{2026} / 3 / 1, "PrezzoUN_Euro"},
                          Case{true, year{2027} / 1 / 1, "PrezzoUN_Euro"}, Case{false, year{2027} / 1 / 1, "PrezzoUN"}}) {
        firm.Doppia_valuta = c.dual;
        EXPECT_EQ(choosePriceColumn(firm, c.today), c.column) << static_cast<int>(c.today.year()) << "-"
                                                             << static_cast<unsigned>(c.today.month()) << "-"
                                                             << static_cast<unsigned>(c.today.day());
    }
    firm.Doppia_valuta = true;
    firm.DF_Valuta_nazionale.reset();
    EXPECT_EQ(choosePriceColumn(firm, year{2027} / 1 / 1), "PrezzoUN") << "no changeover date";
}

TEST(PriceColumn, LoadedCatalogComparesTheChangeoverDateWithToday) {
    CatalogFixture fixture;
    // -1 in Doppia_valuta is read as dual currency. A changeover of today switches at once; moved
    // to tomorrow, a plain reload returns PrezzoUN, with no new attach needed since the files are
    // still attached.
    fixture.changeCatalog("UPDATE AQVYELDITTE SET Doppia_valuta = -1, DF_Valuta_nazionale = date('now', 'localtime')");
    fixture.attachAndLoad();
    EXPECT_EQ(catalog().priceColumn, "PrezzoUN_Euro");
    fixture.changeCatalog("UPDATE AQVYELDITTE SET DF_Valuta_nazionale = date('now', 'localtime', '+1 day')");
    loadCatalog(fixture.project);
    EXPECT_EQ(catalog().priceColumn, "PrezzoUN");
}
