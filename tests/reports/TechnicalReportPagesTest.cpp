// The page records of the technical report, read back field by field through
// the demo edition's templates or through probe sections of each layout.

#include "reports/ReportPagesSupport.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "data/Database.h"
#include "reports/PrintEngine.h"
#include "reports/QuantityText.h"
#include "reports/ReportText.h"
#include "reports/TechnicalReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

namespace lumivara::test {
namespace {

using Blocks = std::vector<BlockValues>;

// A message as the printout list holds it.
std::string printed(MessageId id) { return toWindows1252(msg(id)); }

// Every test gets its own scratch folder, recorded interface and unchanged sample data.
class TechnicalReportPagesTest : public ::testing::Test {
protected:
    ReportPages pages;
    RecordedInterface ui;
    TechnicalReportData data = sampleReportData();
};

TEST_F(TechnicalReportPagesTest, CoverLayoutsOfTheEditions) {
    struct Case {
        const char* edition;
        const char* fields;
        BlockValues expected;
    };
    const Case cases[] = {
        {"CQVZ", "$100 $100 $100 $30 $30 $100 $30 $100 I5",
         {"Villa Rossi", "Rossi \\'26 Figli", "Ing. Bianchi", "B", "20/11/2026", "Studio Bianchi", "01/12/2026", "A. B.",
          "1"}},
        {"MIRADOR_ESP", "$100 $100 $50 $50 $50 $50 $50",
         {"Villa Rossi", "Rossi \\'26 Figli", "Nuova costruzione", "Geom. Verdi", "Residenziale", "20/11/2026",
          "Ing. Bianchi"}},
        {"KORVEL", "$30 $30 $100 $100 $100 $100 $100",
         {"B", "20/11/2026", "Rossi \\'26 Figli", "Villa Rossi", "Ing. Bianchi", "Geom. Verdi", "Studio Bianchi"}},
    };
    for (const Case& c : cases) {
        // The probe section is rewritten for each case in the same folder. Its field specs follow
        // that edition's cover layout, so the values come back in layout order, with '&' escaped.
        pages.useProbeSections({{"PAN_RAD1.PRN", c.fields}});
        data.edition.code = c.edition;
        const std::string list = pages.print([&] { PrintCoverPage(data); });
        EXPECT_EQ(blocksNamed(list, "P"), Blocks{c.expected}) << c.edition;
        // The 0x0C form feed on a line of its own separates the cover from what follows.
        EXPECT_NE(list.find("\r\n\x0C\r\n"), std::string::npos) << "a page break follows the cover";
    }
}

TEST_F(TechnicalReportPagesTest, RoomAndCircuitRecordsThroughTheDemoTemplates) {
    pages.useDemoTemplates();
    data.rooms[2].suppan = 0; // no room pages, no water content
    RoomTotals totals;
    // The totals come back from the same call whose pages go into the list.
    const std::string list = pages.print([&] { totals = PrintRoomPages(data); });

    const Blocks rooms = blocksNamed(list, "ROOM");
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0], (BlockValues{"Soggiorno", "1", "C1", "20.0", "1000", "16.0", "-40", "2.0", "35", "20.0",
                                     "0.050", "15.0", "0.750", "45", "Pannello 30", "PE-Xa 16x2"}));
    EXPECT_EQ(blocksNamed(list, "ROOMEND"), (Blocks{{"40.0"}, {"40.0"}}));
    const Blocks circuits = blocksNamed(list, "CIRCROW");
    ASSERT_EQ(circuits.size(), 4u);
    // Some values are scaled: V_Dp 12.34 prints as 1234, and V_Port_tot 0.025 as 90.00, which is
    // 0.025 × 3600.
    EXPECT_EQ(circuits[0], (BlockValues{"C1", "1", "8.00", "15", "62.5", "438", "26.4", "7.00", "10", "90.0", "90",
                                        "29.0", "1.00", "60", "54", "6", "5.0", "1234", "90.00", "480", "60", "540",
                                        "3.5"}));

    // Worked number: the inner radius is (16 − 2·2) / 2 = 6 mm, so r² = 36, over the 4 × 60 = 240
    // of circuit length.
    EXPECT_NEAR(totals.waterContent, std::numbers::pi * 36 * 240 / 1000, 1e-9);
    // Room 3 has no panel area, so only the two areas of 20 count.
    EXPECT_DOUBLE_EQ(totals.surface, 40);
    EXPECT_DOUBLE_EQ(totals.circuitLength, 240);
    EXPECT_DOUBLE_EQ(totals.shortfall, -40); // room 1 lacks 4 %, room 2 nothing
}

TEST_F(TechnicalReportPagesTest, RoomLayoutFollowsTheFirmSettingAndTheZeroBalanceRule) {
    // Sixteen shared specs. The seventh, R7:2, is the balance with two decimals, so room 1's -40
    // prints as -40.00.
    const std::string common = "$40 R5:0 $40 R5:0 R5:0 R5:0 R7:2 R5:0 R5:0 R5:0 R5:0 R5:0 R5:0 R5:0 $50 $50 ";
    struct Case {
        const char* edition;
        bool manifoldFirst;
        const char* tail;
        std::string bathBalance;
        BlockValues livingTail;
    };
    // A zero balance prints empty, except in the second case, where it prints 0.01. Setting
    // manifoldFirst adds room 1's manifold models, joined by " - ", ahead of the final value.
    const Case cases[] = {
        {"CQVZ", false, "I5", "", {"2"}},
        {"CQVZ", true, "$50 I5", "0.01", {"Modello C1 - Modello C2", "2"}},
        {"DUNEVAL", true, "$50 I5", "", {"Modello C1 - Modello C2", "2"}},
    };
    for (const Case& c : cases) {
        pages.useProbeSections({{"AMBIENTI.PRN", common + c.tail}});
        // The edition is set as a code and a manifold-first flag.
        data.edition = {c.edition, c.manifoldFirst};
        const Blocks rooms = blocksNamed(pages.print([&] { PrintRoomPages(data); }), "P");
        ASSERT_EQ(rooms.size(), 3u);
        EXPECT_EQ(rooms[1][6], c.bathBalance) << c.edition;
        EXPECT_EQ(rooms[0][6], "-40.00");
        EXPECT_EQ(BlockValues(rooms[0].begin() + 16, rooms[0].end()), c.livingTail) << c.edition;
        // A room without circuits gets message 3425 in its third value.
        EXPECT_EQ(rooms[2][2], printed(3425_msg)) << "a room without circuits";
    }
}

TEST_F(TechnicalReportPagesTest, FlowsPerMinuteForOneEdition) {
    pages.useDemoTemplates();
    data.edition.code = "BRUNAX";
    // For this edition the flow prints as 0.025 × 60 = 1.50, where the demo edition shows 90.00.
    EXPECT_EQ(blocksNamed(pages.print([&] { PrintRoomPages(data); }), "CIRCROW")[0][18], "1.50");
    EXPECT_EQ(blocksNamed(pages.print([&] { PrintSummaryPages(data); }), "CLISTROW")[0][12], "1.50");
}

TEST_F(TechnicalReportPagesTest, ManifoldTableWithTotalsAndEditionVariants) {
    pages.useDemoTemplates();
    // The values are read back in INSTTOT: total power 3240 (1620 × 2), the shortfall -40, 3240 −
    // (−40) = 3280, the area 40, the length 240, and the water content rounded to 27.
    const RoomTotals rooms{27.14, 40, 240, -40};
    std::string list = pages.print([&] { PrintManifoldPages(data, rooms); });
    // C1 serves all of room 2 (its panel area) and one circuit of room 1. The
    // supply temperature has its decimal, as on every page.
    EXPECT_EQ(blocksNamed(list, "MANROW"),
              (Blocks{{"C1", "24", "3", "40.0", "270.00", "1550", "1440", "180", "1620"},
                      {"C2", "8", "1", "40.0", "90.00", "1550", "1440", "180", "1620"}}));
    // The totals add up the rows: area 24 + 8 = 32, 3 + 1 = 4 circuits, 270 + 90 = 360.00 of flow,
    // and each power column doubled.
    EXPECT_EQ(blocksNamed(list, "MANTOT"),
              (Blocks{{printed(1005_msg), "32", "4", "", "360.00", "", "2880", "360", "3240"}}));
    EXPECT_EQ(blocksNamed(list, "INSTTOT"), (Blocks{{"3240", "-40", "3280", "40", "240", "27"}}));

    data.edition.code = "MIRADOR_ESP";
    list = pages.print([&] { PrintManifoldPages(data, rooms); });
    // Only the sixth value changes for this edition.
    EXPECT_EQ(blocksNamed(list, "MANROW")[0][5], "2050");

    data.edition.code = "LMV_OSTRAVIN";
    list = pages.print([&] { PrintManifoldPages(data, rooms); });
    // This edition uses the …DN row and total blocks, which leave out the area column.
    EXPECT_TRUE(blocksNamed(list, "MANROW").empty());
    EXPECT_EQ(blocksNamed(list, "MANROWDN")[0], (BlockValues{"C1", "3", "40.0", "270.00", "1550", "1440", "180", "1620"}));
    EXPECT_EQ(blocksNamed(list, "MANTOTDN")[0],
              (BlockValues{printed(1005_msg), "4", "", "360.00", "", "2880", "360", "3240"}));
}

TEST_F(TechnicalReportPagesTest, FiftyOneManifoldRowsToAPage) {
    pages.useDemoTemplates();
    // Fifty-two coded manifolds make one full page of 51 rows, then MANCONT, a repeated column
    // heading, and the last row.
    data.manifolds.resize(52, data.manifolds[0]);
    // A manifold with no code is not printed.
    data.manifolds.push_back({}); // without a code: not printed
    const std::vector<std::string> names = blockNames(pages.print([&] { PrintManifoldPages(data, {}); }));
    std::vector<std::string> expected = {"MANHEAD", "MANCOLS"};
    expected.insert(expected.end(), 51, "MANROW");
    expected.insert(expected.end(), {"MANCONT", "MANCOLS", "MANROW", "MANTOT", "INSTTOT"});
    EXPECT_EQ(names, expected);
}

TEST_F(TechnicalReportPagesTest, RoomsShortOfPowerFromThreePercent) {
    pages.useDemoTemplates();
    // Worked numbers: -29 on 1000 is 2.9 %, so the room is not listed. -15.5 on 500 is 3.1 %, so
    // it is listed, printed as -16 and -3%. Room 3, with no output, is not listed.
    data.rooms[0].powerBalance = -29; // 2.9 %: not short
    data.rooms[1].powerBalance = -15.5; // 3.1 %
    data.rooms[2].PTot = 0;
    EXPECT_EQ(blocksNamed(pages.print([&] { PrintSummaryPages(data); }), "SHORTROW"),
              (Blocks{{"2", "Bagno", "500", "-16", "-3%"}}));

    // With no room short, a single row carries message 1771 in its second column.
    data.rooms[1].powerBalance = 0;
    EXPECT_EQ(blocksNamed(pages.print([&] { PrintSummaryPages(data); }), "SHORTROW"),
              (Blocks{{"", printed(1771_msg), "", "", ""}}));
}

TEST_F(TechnicalReportPagesTest, CircuitListSupplyRunsAndCheckList) {
    pages.useDemoTemplates();
    const std::string list = pages.print([&] {
        PrintSummaryPages(data);
        PrintCheckList(data);
    });
    const Blocks circuits = blocksNamed(list, "CLISTROW");
    // Five rows: one for each of the four circuits, plus room 3, which has none.
    ASSERT_EQ(circuits.size(), 5u);
    EXPECT_EQ(circuits[0], (BlockValues{"1", "Soggiorno", "Parquet", "20.0", "1.0", "7.0", "10", "15",
                                        "3-Ripostiglio", "5", "6", "60", "90.0", "3.5", "C1"}));
    // The second circuit of the same room leaves the room columns blank.
    EXPECT_EQ(BlockValues(circuits[1].begin(), circuits[1].begin() + 4), (BlockValues{"", "", "", ""}));
    // A room without circuits gets message 10000 where the supply runs stand.
    EXPECT_EQ(circuits[4], (BlockValues{"3", "Ripostiglio", "Parquet", "20.0", "", "", "", "15", printed(10000_msg), "",
                                        "", "", "", "", ""}));
    // Run lengths print doubled: 2.5 as 5 and 1.5 as 3. The room and message columns appear only
    // on the first row of runs through the same room.
    EXPECT_EQ(blocksNamed(list, "RUNSROW"), (Blocks{{"3", "Ripostiglio", printed(2857_msg), "5", "1", "1 - Soggiorno"},
                                                    {"", "", "", "3", "1", "2 - Bagno"}}));
    // One check row per circuit; room 3 has none.
    EXPECT_EQ(blocksNamed(list, "CHECKROW"), (Blocks{{"Soggiorno"}, {"Soggiorno"}, {"Bagno"}, {"Bagno"}}));
}

// The area column of the circuit list: a room with circuits (Soggiorno) shows
// one decimal below 100 m² and none from there; a room without circuits
// (Ripostiglio) always one, unless the number would not fit the five columns.
TEST_F(TechnicalReportPagesTest, RoomAreaDecimalsOnTheCircuitList) {
    pages.useDemoTemplates();
    struct Case {
        double area;
        const char* withCircuits;
        const char* withoutCircuits;
    };
    // Worked: 99.96 rounds to 100.0. With circuits, from 100 up it drops the decimal and shows
    // "100". 1234.56 would be "1234.6", six characters, so both show "1235".
    const Case cases[] = {{99.94, "99.9", "99.9"}, {99.96, "100", "100.0"}, {123.44, "123", "123.4"},
                          {1234.56, "1235", "1235"}};
    for (const Case& c : cases) {
        data.rooms[0].SupT = data.rooms[2].SupT = c.area;
        const Blocks rows = blocksNamed(pages.print([&] { PrintSummaryPages(data); }), "CLISTROW");
        EXPECT_EQ(rows[0][3], c.withCircuits) << c.area;
        EXPECT_EQ(rows[4][3], c.withoutCircuits) << c.area;
    }
}

// Eleven runs through "Ripostiglio": the room names are cut to two letters
// (the list would be wider than 71), one run stands on each line, and the
// lengths column, full at 30 characters, ends the list.
TEST_F(TechnicalReportPagesTest, LongSupplyRunListIsShortenedAndCut) {
    pages.useDemoTemplates();
    // Eleven identical runs, all through room 3.
    data.supplyRuns.assign(11, {1, 3, 2.5, 11, true});
    const BlockValues first = blocksNamed(pages.print([&] { PrintSummaryPages(data); }), "CLISTROW")[0];
    EXPECT_EQ(first[8], "3-Ri\\par 3-Ri\\par 3-Ri\\par 3-Ri\\par 3-Ri\\par 3-Ri");
    // Each length entry "5\par " is 6 characters, so five of them fill the 30 and the list stops
    // there.
    EXPECT_EQ(first[9], "5\\par 5\\par 5\\par 5\\par 5\\par");
}

// Each row takes the ordinal and valve of its own circuit (by key: the file's
// ordinals repeat in room 1); a circuit the report does not hold has no valve.
TEST_F(TechnicalReportPagesTest, RollPagesFromTheStoredRollsUnlessTelk) {
    pages.useDemoTemplates();
    // A copy of the suite's empty database is given two rooms, two rolls and three circuits. The
    // two circuits of room 1 share ordinal 1 in the file.
    std::filesystem::copy_file(suiteDir() + "/NO_NAME.db", pages.folder.file("p.db"));
    Database project(pages.folder.file("p.db"));
    project.exec(R"(INSERT INTO TXAmbienti (Amb, "Desc") VALUES (1, 'Soggiorno'), (1234, 'Bagno');
        INSERT INTO TXROTOLI (ID, Codtubo, confez, scarto) VALUES (7, 'PEX16', 240, 11), (9, 'PEX16', 120, 20);
        INSERT INTO TXCircuiti (Codamb, Codxamb, id_circuito, Lungtot, id_rotolo) VALUES
            (1, 1, 11, 86, 7), (1, 1, 12, 84, 7), (1234, 1, 99, 100, 9);)");
    // Only circuit 11's valve changes, to show that each row reads its own circuit's value.
    data.circuits[0].V_valv = "2.5";

    std::string list = pages.print([&] { PrintRollPages(data, project); });
    EXPECT_EQ(blockNames(list), (std::vector<std::string>{"ROLLHEAD", "ROLL", "ROLLCOLS", "ROLLROW", "ROLLROW",
                                                          "ROLL", "ROLLCOLS", "ROLLROW"}));
    EXPECT_EQ(blocksNamed(list, "ROLL"), (Blocks{{"1", "PEX16", "240", "11"}, {"2", "PEX16", "120", "20"}}));
    // The ordinals 1 and 2 and the valves come from the report data, matched by circuit key.
    // Circuit 99 is not in the report data, so it has no valve, and room 1234 prints with a
    // thousands separator.
    EXPECT_EQ(blocksNamed(list, "ROLLROW"), (Blocks{{"1- Soggiorno", "1", "86.0", "2.5", "", "", ""},
                                                    {"1- Soggiorno", "2", "84.0", "3.5", "", "", ""},
                                                    {"1,234- Bagno", "1", "100.0", "", "", "", ""}}));

    data.edition.code = "TELK";
    // For this edition the whole report runs, starting with a form-feed line and COVER and ending
    // with the check list.
    ASSERT_TRUE(PrintTechnicalReport(data, project, pages.folder.path().string()));
    std::string telk;
    ASSERT_TRUE(readFile(pages.folder.file("stampe.lst"), telk));
    EXPECT_EQ(telk.substr(0, 3), "\x0C\r\n");
    EXPECT_EQ(blockNames(telk).front(), "COVER");
    EXPECT_EQ(blockNames(telk).back(), "CHECKROW");
}

// A room's name of 40 characters and a covering of 30 print whole on every
// page that names them; one character more is cut there.
TEST_F(TechnicalReportPagesTest, RoomNamesOf40AndCoveringsOf30PrintWhole) {
    pages.useDemoTemplates();
    const std::string name = "Camera matrimoniale del primo piano nord"; // 40
    // 31 characters: one more than the covering column holds.
    const std::string covering = "Piastrelle in gres porcellanato";           // 31
    ASSERT_EQ(name.size(), 40u);
    ASSERT_EQ(covering.size(), 31u);
    data.rooms[0].Desc = name;
    data.rooms[0].Pavimento = covering;
    data.rooms[0].powerBalance = -500; // short of output: on the list of such rooms too
    EXPECT_EQ(blocksNamed(pages.print([&] { PrintRoomPages(data); }), "ROOM")[0][0], name);
    const std::string summary = pages.print([&] { PrintSummaryPages(data); });
    const BlockValues first = blocksNamed(summary, "CLISTROW")[0];
    EXPECT_EQ(first[1], name);
    // Only the covering is cut, to its first 30 characters.
    EXPECT_EQ(first[2], covering.substr(0, 30));
    EXPECT_EQ(blocksNamed(summary, "SHORTROW")[0][1], name);
    EXPECT_EQ(blocksNamed(pages.print([&] { PrintCheckList(data); }), "CHECKROW")[0][0], name);
}

// A German report writes decimal commas and dates with points.
TEST_F(TechnicalReportPagesTest, NumbersAndDatesInTheReportsLanguage) {
    pages.useDemoTemplates();
    struct Case {
        int language;
        const char* area;
        const char* flow;
    };
    // Language 1 gives points, while languages 4 and 0 give decimal commas, for both one and two
    // decimals.
    for (const Case& c : {Case{1, "20.0", "1.50"}, Case{4, "20,0", "1,50"}, Case{0, "20,0", "1,50"}}) {
        process().language = c.language;
        data.edition.code = "BRUNAX";
        EXPECT_EQ(blocksNamed(pages.print([&] { PrintRoomPages(data); }), "ROOM")[0][3], c.area) << c.language;
        EXPECT_EQ(blocksNamed(pages.print([&] { PrintSummaryPages(data); }), "CLISTROW")[0][12], c.flow) << c.language;
    }
    process().language = 4;
    // Language 4 separates the day, month and year with points, and language 3 with slashes.
    EXPECT_EQ(dateText("2026-12-01"), "01.12.2026");
    process().language = 3;
    EXPECT_EQ(dateText("2026-12-01"), "01/12/2026");
    // The fixture has no TearDown, so the test resets the process-wide language itself.
    process().language = 1;
}

} // namespace
} // namespace lumivara::test
