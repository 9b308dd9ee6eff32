#include "CatalogFixture.h"

#include "data/CatalogAccess.h"
#include "data/CatalogUpgrade.h"

#include <gtest/gtest.h>

using namespace lumivara;
using lumivara::test::CatalogFixture;

namespace {

double value(Database& db, const std::string& sql) {
    auto v = db.scalar(sql);
    if (!v || std::holds_alternative<std::nullptr_t>(*v))
        return -999;
    return std::holds_alternative<double>(*v) ? std::get<double>(*v) : static_cast<double>(std::get<std::int64_t>(*v));
}

} // namespace

TEST(CatalogUpgrade, AddsEachMissingColumnOnceWithItsStartingValue) {
    CatalogFixture fixture;
    std::string drops;
    for (const auto& step : catalogUpgradeSteps())
        drops += "ALTER TABLE " + step.table + " DROP COLUMN " + step.column + ";";
    fixture.changeCatalog(drops + "INSERT INTO AQVZCM (Codice, PrezzoUN, PrezzoUN_Euro) VALUES ('ART1', 10, 5);");
    fixture.attach();

    upgradeCatalog(fixture.project);
    for (const auto& step : catalogUpgradeSteps())
        EXPECT_TRUE(catalogHasColumn(fixture.project, step.table, step.column)) << step.table << "." << step.column;
    Database& db = fixture.project;
    EXPECT_EQ(value(db, "SELECT min(aumento_emissione) FROM AQVYteopra"), 1);
    EXPECT_EQ(value(db, "SELECT max(aumento_emissione) FROM AQVYteopra"), 1);
    EXPECT_EQ(value(db, "SELECT Stampa_immagini_ripetute FROM AQVYELDITTE"), -1);
    EXPECT_EQ(value(db, "SELECT Ordinamento_articoli FROM AQVYELDITTE"), 0);
    EXPECT_EQ(value(db, "SELECT Scelta_collettore_prima FROM AQVYELDITTE"), 0);
    EXPECT_EQ(value(db, "SELECT TipoTaratura FROM AQVYDATI_colle LIMIT 1"), 0);
    EXPECT_EQ(value(db, "SELECT importanza FROM AQVZCM"), 1);

    // A second open finds every column and changes nothing.
    db.exec("UPDATE AQVYteopra SET aumento_emissione = 1.1 WHERE Pas = 100; UPDATE AQVZCM SET importanza = 7");
    auto columnsBefore = db.columnNames("AQVYELDITTE", "catalog");
    upgradeCatalog(db);
    EXPECT_EQ(db.columnNames("AQVYELDITTE", "catalog"), columnsBefore);
    EXPECT_EQ(value(db, "SELECT aumento_emissione FROM AQVYteopra WHERE Pas = 100"), 1.1);
    EXPECT_EQ(value(db, "SELECT importanza FROM AQVZCM"), 7);
}

TEST(CatalogUpgrade, AColumnDifferingOnlyInLetterCaseIsNotAddedAgain) {
    CatalogFixture fixture;
    fixture.changeCatalog("ALTER TABLE AQVYteopra RENAME COLUMN aumento_emissione TO AUMENTO_EMISSIONE;"
                          "UPDATE AQVYteopra SET AUMENTO_EMISSIONE = 1.2;");
    fixture.attach();
    EXPECT_NO_THROW(upgradeCatalog(fixture.project));
    EXPECT_EQ(value(fixture.project, "SELECT min(aumento_emissione) FROM AQVYteopra"), 1.2);
}
