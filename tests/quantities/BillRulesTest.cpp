// The demo catalog's rule queries on a small house: quantities, packs,
// prices and totals worked by hand from the rules of the catalog.

#include "quantities/BillFixture.h"

#include "data/CatalogAccess.h"
#include "data/InMemoryCatalog.h"
#include "quantities/BillQueries.h"

#include <gtest/gtest.h>

#include <map>

namespace lumivara::quantities {
namespace {

using test::BillFixture;

void runRuleQueries(Database& project) {
    for (const auto& name : recomputationQueries())
        executeStoredQuery(project, name);
}

double number(const SqlValue& value) {
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*integer);
    return -1;
}

std::string text(const SqlValue& value) {
    return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : std::string();
}

// Column `name` of every row, keyed by the row's "Codice".
std::map<std::string, double> byCode(const QueryResult& rows, const char* name) {
    std::map<std::string, double> values;
    for (const auto& row : rows.rows)
        values[text(row[static_cast<std::size_t>(rows.column("Codice"))])] =
            number(row[static_cast<std::size_t>(rows.column(name))]);
    return values;
}

struct Expected {
    const char* code;
    double QUANT, QT, Costo;
};

TEST(BillRules, TheHouseIsBilledAsWorkedByHand) {
    BillFixture fixture;
    fixture.fillHouse();
    fixture.attach();
    catalog().priceColumn = "PrezzoUN";
    runRuleQueries(fixture.project);

    // need = QUANT (rounded up), units = QT, cost = units x content x price.
    const Expected expected[] = {
        // 3 rolls of 240 m: 720 - 55 - 55 - 82 = 528 m laid; 3 x 240 x 1.02
        {"PEX16-240", 528, 3, 734.40},
        // circuit 4 without a roll: 40 m loose at 1.25
        {"PEX16-M", 40, 40, 50.00},
        // (32 + 5) x 1.05 = 38.85 -> 39 m2, packs of 10 -> 40; x 9.80
        {"PB30", 39, 40, 392.00},
        // 44 x 1.05 = 46.2 -> 47 -> 50; x 7.90
        {"PL30", 47, 50, 395.00},
        // 2 x (100 + 98 + 60) = 516 clips, packs of 100 -> 600; x 0.09
        {"CLIP40", 516, 600, 54.00},
        // 44 x 1.1 = 48.4 -> 49 m2, rolls of 50; x 0.45
        {"FILM02", 49, 50, 22.50},
        // PT: 3 outlets; P1: 4 - 1 + 3 = 6 outlets; 58 + 19 n
        {"MCD03", 1, 1, 115.00},
        {"MCD06", 1, 1, 172.00},
        // up to 5 outlets 600 mm, up to 9 800 mm
        {"CAS600I", 1, 1, 78.00},
        {"CAS800I", 1, 1, 96.00},
        {"VSF100", 2, 2, 68.00},
        // 7 circuits of 16 mm pipe: 14 adapters x 3.20; 7 actuators x 24.50
        {"ADT16", 14, 14, 44.80},
        {"TEL230", 7, 7, 171.50},
        {"TAMB", 3, 3, 114.00},
        // 26 + 28 + bath estimated from 5 m2: a = sqrt(7.5) = 2.7386,
        // 2 (a + 5 / a) = 9.1287 -> 63.13 -> 64 m, rolls of 50 -> 100; x 0.62
        {"FP150", 64, 100, 62.00},
        // Taverna 48 m2 > 40: sqrt(48) = 6.93 -> 7 m, bars of 2 -> 8; x 2.80
        {"GDP200", 7, 8, 22.40},
        // cement only, the screed over the pipes (45 mm; the Taverna's 0
        // takes the system's 45) and the 16 mm pipe layer:
        // (36 x 61 + 48 x 61) / 1000 = 5.124 m3 x 3 kg = 15.372
        // -> 16 kg, cans of 10 -> 20; x 3.40
        {"ADDM10", 16, 20, 68.00},
    };
    QueryResult lines = runBillQuery(fixture.project, "QSTAMPACM_A");
    auto need = byCode(lines, "QUANT"), units = byCode(lines, "QT"), cost = byCode(lines, "Costo");
    ASSERT_EQ(lines.rows.size(), std::size(expected)) << "no other article is billed";
    for (const auto& e : expected) {
        SCOPED_TRACE(e.code);
        EXPECT_EQ(need[e.code], e.QUANT);
        EXPECT_EQ(units[e.code], e.QT);
        EXPECT_NEAR(cost[e.code], e.Costo, 1e-9);
    }

    QueryResult totals = runBillQuery(fixture.project, "QTot");
    ASSERT_EQ(totals.rows.size(), 1u);
    auto total = [&](const char* name) { return number(totals.rows[0][static_cast<std::size_t>(totals.column(name))]); };
    // Sum of the costs above; VAT 22 % of each line, rounded to the cent
    // (161.57 + 11.00 + 86.24 + ... = 585.12).
    EXPECT_NEAR(total("TNetto"), 2659.60, 1e-6);
    EXPECT_NEAR(total("TIVA"), 585.12, 1e-6);
    EXPECT_NEAR(total("TLordo"), 3244.72, 1e-6);
    // Need x price: 528 x 1.02 + 40 x 1.25 + 39 x 9.80 + 47 x 7.90 + ... + 16 x 3.40
    EXPECT_NEAR(total("Tnetto_No"), 2383.53, 1e-6);

    // The level totals add up to the bill's.
    QueryResult levels = runBillQuery(fixture.project, "QTotFiltro");
    double netto = 0, nettoNo = 0;
    for (const auto& row : levels.rows) {
        netto += number(row[static_cast<std::size_t>(levels.column("Netto"))]);
        nettoNo += number(row[static_cast<std::size_t>(levels.column("Netto_No"))]);
    }
    EXPECT_NEAR(netto, 2659.60, 1e-6);
    EXPECT_NEAR(nettoNo, 2383.53, 1e-6);
    EXPECT_EQ(text(levels.rows[1][static_cast<std::size_t>(levels.column("NomeFiltro"))]), "Tubi");

    // One picture row per level and picture code: the two manifolds share one.
    QueryResult pictures = runStoredQuery(fixture.project, "QConta_immagini");
    int manifolds = 0;
    for (const auto& row : pictures.rows)
        if (text(row[0]) == "collettore_detentori")
            manifolds = static_cast<int>(number(row[1]));
    EXPECT_EQ(manifolds, 2);
}

TEST(BillRules, NoRoomsGiveAnEmptyBillWithZeroTotals) {
    BillFixture fixture;
    fixture.attach();
    runRuleQueries(fixture.project);
    EXPECT_TRUE(runBillQuery(fixture.project, "QSTAMPACM_A").rows.empty());
    QueryResult totals = runBillQuery(fixture.project, "QTot");
    ASSERT_EQ(totals.rows.size(), 1u);
    for (const auto& value : totals.rows[0])
        EXPECT_EQ(number(value), 0);
}

TEST(BillRules, AbsurdRoomValuesGiveNoNegativeOrEndlessQuantity) {
    BillFixture fixture;
    fixture.fillHouse();
    // NaN is stored as NULL; infinities and negative areas stay.
    fixture.project.exec("UPDATE TXAmbienti SET SupT = -36, Suppan = 9e999 WHERE Amb = 1;"
                         "UPDATE TXAmbienti SET Suppan = NULL, SupT = -9e999, PERIMETRO = -5 WHERE Amb = 2;"
                         "UPDATE TXCircuiti SET Lungtot = -9e999 WHERE id_circuito = 6");
    fixture.attach();
    runRuleQueries(fixture.project);
    auto rows = fixture.project.prepare("SELECT Codice, QUANT, QT FROM AQVZCM WHERE selez <> 0");
    int billed = 0;
    while (rows.step()) {
        ++billed;
        SCOPED_TRACE(rows.getText(0));
        EXPECT_GE(rows.getDouble(1), 0);
        EXPECT_GE(rows.getDouble(2), 0);
        EXPECT_LE(rows.getDouble(2), 1e9);
    }
    EXPECT_GT(billed, 0);
}

} // namespace
} // namespace lumivara::quantities
