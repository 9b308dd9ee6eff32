// The recomputation as one change: order, failure, alternatives, additions
// and the price column.

#include "quantities/BillFixture.h"

#include "app/Messages.h"
#include "data/InMemoryCatalog.h"
#include "quantities/ArticleRules.h"
#include "quantities/BillAlternatives.h"
#include "quantities/BillComputation.h"
#include "quantities/BillQueries.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumivara::quantities {
namespace {

using test::BillFixture;

// Every row of a table as text, the rows sorted.
std::string dump(Database& db, const std::string& table) {
    // The table name is pasted into the SQL text, so callers pass only fixed table names.
    auto query = db.prepare("SELECT * FROM " + table);
    std::vector<std::string> rows;
    while (query.step()) {
        std::string row;
        for (int c = 0; c < query.columnCount(); ++c)
            row += (query.isNull(c) ? std::string("<null>") : query.getText(c)) + "|";
        rows.push_back(row + "\n");
    }
    // Sorting makes the dump independent of the order SQLite returns the rows in, so two snapshots
    // compare as plain strings.
    std::sort(rows.begin(), rows.end());
    std::string out;
    for (const auto& row : rows)
        out += row;
    return out;
}

std::string billTables(Database& db) {
    std::string all;
    // These are the five tables the recomputation writes; comparing their dumps before and after a
    // call shows whether anything was written.
    for (const char* table : {"AQVZCM", "AQVZCALCOLO", "TXCalcolo", "TX_CM_ALTERN_UTE", "TX_CM_TMP"})
        all += std::string(table) + ":\n" + dump(db, table);
    return all;
}

std::int64_t units(Database& db, const std::string& code) {
    // value() fails if the code has no row, and std::get fails if QT is not stored as an integer.
    return std::get<std::int64_t>(db.scalar("SELECT QT FROM AQVZCM WHERE Codice = ?", {code}).value());
}

class BillRecomputation : public ::testing::Test {
protected:
    void SetUp() override {
        // The house is filled but not attached, so each test can still change the catalog copy
        // before calling attach.
        fixture.fillHouse();
        // catalog() is shared by the whole process, so every test sets the price column, and the
        // last test sets it back.
        catalog().priceColumn = "PrezzoUN";
    }
    BillFixture fixture;
};

TEST_F(BillRecomputation, AFailingQueryIsNamedAndUndoesEverything) {
    // Replaces the stored text of Qcm_agg1 with an update of a column that does not exist, so the
    // recomputation fails partway through.
    fixture.changeCatalog("UPDATE AQVYQuery SET Testo = 'UPDATE AQVZCM SET nocolumn = 1' "
                          "WHERE Nome = 'Qcm_agg1'");
    fixture.attach();
    const std::string before = billTables(fixture.project);
    try {
        recomputeBill(fixture.project);
        FAIL() << "Qcm_agg1 cannot run";
    } catch (const DatabaseError& error) {
        EXPECT_NE(std::string(error.what()).find("Qcm_agg1"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("nocolumn"), std::string::npos) << "SQLite's reason";
    }
    // Tables equal to the snapshot show that the steps before the failure were undone too: the
    // recomputation commits as one change or not at all.
    EXPECT_EQ(billTables(fixture.project), before);
}

TEST_F(BillRecomputation, MissingTablesAndQueriesAreNamedBeforeAnythingIsWritten) {
    // Removes one stored query and drops one table; the expected message lists the table first and
    // then the query, after message 92000.
    fixture.changeCatalog("DELETE FROM AQVYQuery WHERE Nome = 'qTMP_load'; DROP TABLE AQVZCASI;");
    fixture.attach();
    const std::string before = dump(fixture.project, "AQVZCM");
    try {
        recomputeBill(fixture.project);
        FAIL() << "the catalog lacks parts of the bill";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(std::string(error.what()), msg(92000_msg) + ": AQVZCASI, qTMP_load");
    }
    EXPECT_EQ(dump(fixture.project, "AQVZCM"), before);
}

TEST_F(BillRecomputation, TheSecondLoadRunsOnlyBesideATableOfExactlyItsName) {
    // Adds a second load step that inserts 10 room thermostats, and creates its companion table
    // with the name in lower case.
    fixture.changeCatalog("INSERT INTO AQVYQuery (Nome, Passo, Testo) VALUES ('TXCALCOLO_LOAD2', 1, "
                          "'INSERT INTO TXCalcolo (oggetto1, COD_CALCOLO, FORMULA, DETT1, QUANTITA) "
                          "VALUES (''IMPIANTO'', ''REGOLAZIONE'', ''AMBIENTE'', 0, 10)');"
                          "CREATE TABLE txcalcolo_tmp_2 (x INTEGER);");
    fixture.attach();
    recomputeBill(fixture.project);
    // 3 is one thermostat for each of the three rooms, without the 10 from the second load.
    EXPECT_EQ(units(fixture.project, "TAMB"), 3) << "a table named in other letters does not count";

    fixture.project.exec("DROP TABLE catalog.txcalcolo_tmp_2; CREATE TABLE catalog.TXCALCOLO_TMP_2 (x INTEGER)");
    recomputeBill(fixture.project);
    // With the table named in exactly the expected letters, the second load runs: 3 + 10 = 13.
    EXPECT_EQ(units(fixture.project, "TAMB"), 13);
}

TEST_F(BillRecomputation, WarningsNameTheCasesThatApply) {
    // 14 circuits on PT: more outlets than the largest body (12).
    fixture.project.exec("UPDATE TXCollettori SET Ncircuiti = 14 WHERE Codice = 'PT'");
    fixture.attach();
    recomputeBill(fixture.project);
    std::vector<std::string> codes;
    for (const auto& warning : billWarnings(fixture.project))
        codes.push_back(warning.Codice);
    // By short description: manifold, joint profile, loose pipe.
    EXPECT_EQ(codes, (std::vector<std::string>{"MCD12", "GDP200", "PEX16-M"}));
    // The warning on the manifold does not drop the article: the body of 12 is still billed once.
    EXPECT_EQ(units(fixture.project, "MCD12"), 1);
}

TEST_F(BillRecomputation, ChoosingTheSecondAlternativeSwapsTheArticle) {
    fixture.changeCatalog("UPDATE AQVZALTERN SET DESC_ALTERN = 'Collettore con flussimetri dell''impianto' "
                          "WHERE COD_CALCOLO = 'COLLETTORE' AND ALTERN = 2");
    fixture.attach();
    recomputeBill(fixture.project);
    auto groups = alternativeGroups(fixture.project);
    ASSERT_EQ(groups.size(), 3u);
    auto manifolds = std::find_if(groups.begin(), groups.end(), [](auto& g) { return g.COD_CALCOLO == "COLLETTORE"; });
    ASSERT_NE(manifolds, groups.end());
    EXPECT_EQ(manifolds->ALTERN, 1);
    EXPECT_EQ(manifolds->ALT1, "Collettori");
    ASSERT_EQ(manifolds->choices.size(), 2u);

    // Choices are counted from zero: 1 picks the second alternative, and 2 is refused.
    ASSERT_TRUE(chooseAlternative(fixture.project, *manifolds, 1));
    EXPECT_FALSE(chooseAlternative(fixture.project, *manifolds, 2)) << "no third alternative";
    recomputeBill(fixture.project);
    EXPECT_EQ(units(fixture.project, "MCD03") + units(fixture.project, "MCD06"), 0);
    // Both manifolds, PT and P1, move from the MCD bodies to the MCF bodies: 0 of the first and 2
    // of the second.
    EXPECT_EQ(units(fixture.project, "MCF03") + units(fixture.project, "MCF06"), 2);
    auto chosen = fixture.project.scalar("SELECT ALT2 FROM TX_CM_ALTERN_UTE WHERE COD_CALCOLO = 'COLLETTORE'");
    EXPECT_EQ(std::get<std::string>(chosen.value()), "Collettore con flussimetri dell'impianto");
}

TEST_F(BillRecomputation, AdditionsSurviveAndUnitsAreWhatPostingGives) {
    fixture.attach();
    recomputeBill(fixture.project);
    auto strip = readArticle(fixture.project, "fp150", "PrezzoUN");
    ASSERT_TRUE(strip);
    strip->AGGIUNTI = 40; // 64 m needed + 40 = 104 m: a third roll of 50
    postArticle(fixture.project, *strip);
    // 104 m rounded up to rolls of 50 gives 150.
    EXPECT_EQ(strip->QT, 150);
    auto thermostat = readArticle(fixture.project, "TAMB", "PrezzoUN");
    addToBill(fixture.project, *thermostat);

    recomputeBill(fixture.project);
    EXPECT_EQ(units(fixture.project, "FP150"), 150);
    // After a new recomputation TX_CM_TMP still holds both additions: 40 m of strip and the added
    // thermostat.
    EXPECT_EQ(dump(fixture.project, "TX_CM_TMP"), "FP150|40|\nTAMB|1|\n");
    // Every row after the recomputation is a row the post rules keep.
    auto codes = fixture.project.prepare("SELECT Codice FROM AQVZCM");
    while (codes.step()) {
        auto row = readArticle(fixture.project, codes.getText(0), "PrezzoUN").value();
        ArticleRow posted = row;
        // Posting a row that the recomputation wrote must leave QT, AGGIUNTI and selez unchanged.
        applyPostRules(posted);
        EXPECT_EQ(posted.QT, row.QT) << row.Codice;
        EXPECT_EQ(posted.AGGIUNTI, row.AGGIUNTI) << row.Codice;
        EXPECT_EQ(posted.selez, row.selez) << row.Codice;
    }
    removeFromBill(fixture.project, *thermostat);
    // Removing keeps the thermostat's row in TX_CM_TMP with an addition of 0.
    EXPECT_EQ(dump(fixture.project, "TX_CM_TMP"), "FP150|40|\nTAMB|0|\n");
}

TEST_F(BillRecomputation, AdditionsTakeTheirOwnRowOrAnEmptyOne) {
    // Three rows: ADT16, one with an empty code, and the same code in lower case.
    fixture.project.exec("INSERT INTO TX_CM_TMP (Codice, aggiunti) VALUES ('ADT16', 4), ('', 9), ('adt16', 7)");
    fixture.attach();
    recomputeBill(fixture.project);
    // A surface cabinet: the house's cabinets are built in.
    auto row = readArticle(fixture.project, "CAS1000E", "PrezzoUN").value();
    // selez 0 means the article is not billed; addToBill sets it to -1.
    EXPECT_EQ(row.selez, 0);
    addToBill(fixture.project, row);
    EXPECT_EQ(readArticle(fixture.project, "CAS1000E", "PrezzoUN")->selez, -1);
    row = readArticle(fixture.project, "ADT16", "PrezzoUN").value();
    row.AGGIUNTI = 2;
    postArticle(fixture.project, row);
    // The empty row is reused; the other article's addition stays; one row per code.
    EXPECT_EQ(dump(fixture.project, "TX_CM_TMP"), "ADT16|2|\nCAS1000E|1|\n");

    // "<==" on an article the project does not need takes it out of the bill.
    row = readArticle(fixture.project, "CAS1000E", "PrezzoUN").value();
    removeFromBill(fixture.project, row);
    EXPECT_EQ(readArticle(fixture.project, "CAS1000E", "PrezzoUN")->selez, 0);
}

TEST_F(BillRecomputation, TotalsAreTheSumOfTheLinesInEitherPriceColumn) {
    // Fills the second price column with the list price divided by 1936.27, kept to four decimals.
    fixture.changeCatalog("UPDATE AQVZCM SET PrezzoUN_Euro = round(PrezzoUN / 1936.27, 4)");
    fixture.attach();
    FirmSettings firm;
    firm.Doppia_valuta = true;
    firm.DF_Valuta_nazionale = std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{12},
                                                           std::chrono::day{13}};
    // Day 12 falls before the date stored in DF_Valuta_nazionale and day 13 is that date, so each
    // pass may pick a different price column.
    for (auto day : {std::chrono::day{12}, std::chrono::day{13}}) {
        catalog().priceColumn = choosePriceColumn(firm, {std::chrono::year{2026}, std::chrono::month{12}, day});
        SCOPED_TRACE(catalog().priceColumn);
        BillTotals totals = recomputeBill(fixture.project);
        QueryResult lines = runBillQuery(fixture.project, "QSTAMPACM_A");
        double sum = 0;
        for (const auto& row : lines.rows) {
            auto article = readArticle(fixture.project, std::get<std::string>(row[0]), catalog().priceColumn).value();
            double cost = std::get<double>(row[static_cast<std::size_t>(lines.column("Costo"))]);
            // Each printed cost may differ from articleCosts by up to half a cent, which allows
            // for lines rounded to the cent.
            EXPECT_NEAR(cost, articleCosts(article)->Costo, 0.005 + 1e-9) << article.Codice;
            sum += cost;
        }
        // The total returned by recomputeBill and the stored total must both equal the sum of the
        // printed lines.
        EXPECT_NEAR(totals.TNetto, sum, 1e-6);
        EXPECT_NEAR(readTotals(fixture.project).TNetto, sum, 1e-6);
        // The demo's list prices in euro: the bill of the house worked by hand.
        if (catalog().priceColumn == "PrezzoUN")
            EXPECT_NEAR(sum, 2659.60, 1e-6);
        else
            EXPECT_LT(sum, 2);
    }
    // Sets the shared price column back so later tests find it as SetUp leaves it.
    catalog().priceColumn = "PrezzoUN";
}

} // namespace
} // namespace lumivara::quantities
