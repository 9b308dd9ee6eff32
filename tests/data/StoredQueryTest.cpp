#include "CatalogFixture.h"

#include "app/Messages.h"
#include "data/CatalogAccess.h"

#include <gtest/gtest.h>

using namespace lumivara;
using lumivara::test::CatalogFixture;

namespace {

std::string text(const SqlValue& value) {
    return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : std::string("<null>");
}

std::int64_t count(Database& db, const std::string& table) {
    return std::get<std::int64_t>(*db.scalar("SELECT count(*) FROM " + table));
}

// Rooms on three systems (two pipes), a room whose system is gone, and a
// circuit whose room is missing.
void fillProject(Database& project) {
    project.exec("INSERT INTO TXAmbienti (Amb, \"Desc\", tipoPav) VALUES"
                 " (1, 'Soggiorno', 'B30P16C'), (2, 'Bagno', 'b50p20c'), (3, 'Cucina', 'B50P16C'), (4, 'Ripostiglio', 'OLD1');"
                 "INSERT INTO TXCircuiti (Codamb, Codicecollettore, Codxamb, Lungtot) VALUES"
                 " (1, 'C1', 1, 80), (2, 'C1', 1, 40), (1, 'C1', 2, 75), (3, 'C1', 1, 60), (4, 'C1', 1, 30), (9, 'C1', 1, 20);"
                 "INSERT INTO TXROTOLI (Codtubo, confez, scarto) VALUES ('PEX16', 240, 25), ('PEX20', 120, 80);");
}

} // namespace

TEST(StoredQuery, RollQueriesRunByNameOverTheAttachedProject) {
    CatalogFixture fixture;
    fillProject(fixture.project);
    fixture.attach();

    executeStoredQuery(fixture.project, "TXRotoli_del");
    EXPECT_EQ(count(fixture.project, "main.TXROTOLI"), 0);

    QueryResult circuits = runStoredQuery(fixture.project, "txtubi_rotoli");
    int code = circuits.column("Codtubo"), length = circuits.column("Lungtot"), id = circuits.column("id_circuito");
    ASSERT_GE(code, 0);
    ASSERT_GE(length, 0);
    ASSERT_GE(id, 0);
    std::vector<std::string> codes;
    for (const auto& row : circuits.rows)
        codes.push_back(text(row[static_cast<std::size_t>(code)]));
    // One row per circuit; one pipe code's circuits together; no pipe code
    // for circuits whose room or system is missing.
    EXPECT_EQ(codes, (std::vector<std::string>{"<null>", "<null>", "PEX16", "PEX16", "PEX16", "PEX20"}));
    EXPECT_EQ(std::get<double>(circuits.rows[5][static_cast<std::size_t>(length)]), 40);
    EXPECT_EQ(std::get<std::int64_t>(circuits.rows[5][static_cast<std::size_t>(id)]), 2);
}

TEST(StoredQuery, StatementsRunInOrderWithTheirParametersAsOneTransaction) {
    CatalogFixture fixture;
    fixture.changeCatalog(
        "INSERT INTO AQVYQuery (Nome, Passo, Testo, Parametri) VALUES"
        " ('rolls_of', 2, 'SELECT Codtubo, confez FROM TXROTOLI WHERE confez >= ?1 ORDER BY confez', 'minimo'),"
        " ('rolls_of', 1, 'INSERT INTO TXROTOLI (Codtubo, confez, scarto) VALUES (?1, ?2, 0)', 'tubo, lunghezza'),"
        " ('half_done', 1, 'DELETE FROM TXROTOLI', NULL),"
        " ('half_done', 2, 'INSERT INTO TXROTOLI (nocolumn) VALUES (1)', NULL);");
    fillProject(fixture.project);
    fixture.attach();

    QueryResult rolls = runStoredQuery(fixture.project, "rolls_of",
                                       {{"MINIMO", std::int64_t{200}}, {"tubo", std::string("MS16")}, {"lunghezza", std::int64_t{500}}});
    ASSERT_EQ(rolls.rows.size(), 2u);
    EXPECT_EQ(text(rolls.rows[1][0]), "MS16");

    try {
        executeStoredQuery(fixture.project, "half_done");
        FAIL() << "the second statement cannot run";
    } catch (const DatabaseError& error) {
        // The failing statement is shown once, after SQLite's reason.
        EXPECT_EQ(std::string(error.what()), msg(80006_msg) +
                                                 ": half_done: table TXROTOLI has no column named nocolumn\n"
                                                 "INSERT INTO TXROTOLI (nocolumn) VALUES (1)");
    }
    EXPECT_EQ(count(fixture.project, "main.TXROTOLI"), 3) << "the delete was rolled back";

    try {
        runStoredQuery(fixture.project, "rolls_of", {{"minimo", std::int64_t{1}}});
        FAIL() << "parameters are missing";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(std::string(error.what()), msg(80007_msg) + ": rolls_of (tubo)");
    }
    EXPECT_EQ(count(fixture.project, "main.TXROTOLI"), 3) << "nothing ran";
}

TEST(StoredQuery, AMissingNameIsADataAccessErrorNamingIt) {
    CatalogFixture fixture;
    fixture.attach();
    try {
        executeStoredQuery(fixture.project, "qcm_agg9");
        FAIL();
    } catch (const DatabaseError& error) {
        EXPECT_EQ(std::string(error.what()), msg(80005_msg) + ": qcm_agg9");
    }
}

TEST(SystemFilter, OffersSwitchedOnSystemsDefaultsAndSystemsInUse) {
    CatalogFixture fixture;
    // PB50 switched off: its systems remain only as building-type defaults
    // (B50P16C, B50P20C) or when a room uses them (B50M16A).
    fixture.changeCatalog("UPDATE AQVYArtpann SET id = 'fals' WHERE cod_calcolo = 'PB50';"
                          "UPDATE AQVYArttubi SET id = NULL WHERE cod_calcolo = 'PEX17';"
                          "DELETE FROM AQVYQuery WHERE Nome = 'QFiltraSistemi';");
    fixture.project.exec("INSERT INTO TXAmbienti (Amb, \"Desc\", tipoPav) VALUES (1, 'Atrio', 'B50M16A'), (2, 'Sala', 'B50M16A')");
    fixture.attach();
    resetSystemFilter(fixture.project);
    // Once stored, opening again writes nothing: another instance reading
    // the shared catalog meanwhile does not make it fail.
    {
        Database otherInstance(fixture.catalogPath);
        Transaction reading(otherInstance);
        otherInstance.scalar("SELECT count(*) FROM AQVYQuery");
        resetSystemFilter(fixture.project);
    }

    QueryResult systems = runStoredQuery(fixture.project, "QFiltraSistemi");
    std::vector<std::string> codes;
    for (const auto& row : systems.rows)
        codes.push_back(text(row[0]));
    EXPECT_EQ(codes, (std::vector<std::string>{"B30P16A", "B30P16C", "B30P17C", "B50M16A", "B50P16C", "B50P20C",
                                               "D40P16C", "L30P16C"}));
    EXPECT_EQ(std::get<std::int64_t>(*fixture.project.scalar(
                  "SELECT count(*) FROM catalog.AQVYQuery WHERE Nome = 'QFiltraSistemi'")),
              1);

    fixture.project.exec("DELETE FROM TXAmbienti");
    systems = runStoredQuery(fixture.project, "QFiltraSistemi");
    EXPECT_EQ(systems.rows.size(), 7u) << "B50M16A is offered only while a room uses it";
}
