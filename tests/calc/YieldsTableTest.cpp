/*
 * Tests the yields table, which lists for one system, screed and room temperature the spacings the
 * firm lets the user fix, four covering resistances each, and the file it is written to. The
 * limits are loaded from the firm, and computeYieldsTable fills them and the row store as it
 * works. The written file has a header line, then one semicolon-separated line per row, each
 * ending in CR LF.
 */
#include "CalcFixture.h"
#include "TestSupport.h"

#include "app/FileOps.h"
#include "calc/YieldsTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace lumivara;
using namespace lumivara::test;

namespace {

// System code, the 45 that opens every written line, room temperature and the 29 °C floor limit.
YieldsRequest generalData(double roomTemperature) {
    return {"SYS16", 45, roomTemperature, 29};
}

// Splits on CR LF; text left after the last CR LF fails the expectation below.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
}

} // namespace

TEST(YieldsTable, ListsTheSpacingsTheFirmLetsTheUserFix) {
    InMemoryCatalog catalog = calcCatalog();
    // Losing both manual flags drops 100 mm, while 150 mm stays because its border flag is kept.
    catalog.spacingRules[1].res_manuale = catalog.spacingRules[1].marg_manuale = false; // 100 mm
    catalog.spacingRules[2].res_manuale = false;                                        // 150 still at the border
    catalog.spacingRules[3].aumento_emissione = 1.05;                                   // 200 mm
    TabTeoPra foreign = catalog.spacingRules[0];
    foreign.Pas = 350;
    foreign.Ditta = "OTHER";
    catalog.spacingRules.push_back(foreign);
    TFMax limits;
    limits.LoadLimits(catalog.firm, false);
    SystemRowStore store;

    auto rows = computeYieldsTable(catalog, limits, store, generalData(20));
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 5u * 4); // 50, 150, 200, 250, 300
    // 29 °C minus the 20 °C room gives 9 K.
    EXPECT_EQ(limits.current().deltaTOccupied, 9); // absolute limits of 29 °C over 20 °C
    EXPECT_EQ(limits.current().qCapOccupied, 175);

    const YieldsRow& at200 = (*rows)[2 * 4 + 1]; // 200 mm, R_λ 0.05
    const SystemRow& r = at200.detail.row;
    ASSERT_EQ(r.spacing, 200);
    ASSERT_EQ(r.coveringResistance, 0.05);
    char expected[200];
    // The 200 mm line shows k_H raised by the rule's 1.05 and each zone's floor temperature worked
    // from its flux.
    std::snprintf(expected, sizeof expected, " 45;Panel 50 mm pitch;PEX16;  0.05;20;%6.2f; 20;%4.0f;%4.1f;%4.0f;%4.1f;",
                  r.kH * 1.05, r.qGOccupied, 20 + std::pow(r.qGOccupied / 8.92, 1 / 1.1), r.qGPerimeter,
                  20 + std::pow(r.qGPerimeter / 8.92, 1 / 1.1));

    ScratchFolder folder;
    const std::string path = folder.file(kYieldsFileName);
    ASSERT_TRUE(writeYieldsFile(path, *rows));
    std::string text;
    ASSERT_TRUE(readFile(path, text));
    auto lines = linesOf(text);
    // The header plus one line for each of the 20 rows.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "Massetto;Pannello;Tubo;Rlambda;passo;Resa;Temp_ambiente;q_max_sogg;TPav_sogg;q_max_marg;TPav_marg;");
    EXPECT_EQ(lines[1 + 2 * 4 + 1], expected);
    EXPECT_EQ(lines[1].substr(0, 34), " 45;Panel 50 mm pitch;PEX16;  0.00");
}

TEST(YieldsTable, FloorTemperatureOfALowLimitIsShownForFiveWatts) {
    InMemoryCatalog catalog = calcCatalog();
    TFMax limits;
    limits.LoadLimits(catalog.firm, false);
    SystemRowStore store;
    auto rows = computeYieldsTable(catalog, limits, store, generalData(28.8)); // 0.2 K below the limit
    ASSERT_TRUE(rows.has_value());
    const YieldsRow& row = rows->front();
    // Below 5 W/m² the floor temperature is worked from 5 W/m² instead.
    ASSERT_LT(row.detail.row.qGOccupied, 5);
    EXPECT_EQ(row.cells[8], "29.4"); // 28.8 + (5/8.92)^(1/1.1)
}

TEST(YieldsTable, NothingForAMissingSystem) {
    InMemoryCatalog catalog = calcCatalog();
    catalog.pipes.clear();
    TFMax limits;
    SystemRowStore store;
    // With no pipes the system cannot be built, so nothing is returned and the table counter stays
    // at 0.
    EXPECT_FALSE(computeYieldsTable(catalog, limits, store, generalData(20)).has_value());
    EXPECT_EQ(store.tableCounter, 0);
}
