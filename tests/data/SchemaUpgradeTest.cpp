/*
 * Tests the project schema and its upgrade. The template must be at kProjectRelease with every
 * record's columns. Files within tolerance of the current release are left alone. Older files, or
 * files with no release table, get every later column, table and conversion statement in one run,
 * and a second run does nothing. A failing conversion row throws DatabaseError with its SQL and
 * leaves the file at its old release. sqliteColumnType maps the type names of the conversion rows
 * to SQLite column definitions.
 */
#include "ProjectTestSupport.h"

#include "app/FileOps.h"
#include "app/Startup.h"
#include "data/Database.h"
#include "data/ProjectRecords.h"
#include "data/ProjectSchema.h"
#include "data/ProjectTables.h"

using namespace lumivara;
using namespace lumivara::test;

namespace {

// The release is stored as a real; std::get throws if the value has another type.
double releaseOf(Database& db) { return std::get<double>(*db.scalar("SELECT Release_qvz FROM TXRELEASE")); }

class SchemaUpgradeTest : public ::testing::Test {
protected:
    // Each test starts the process up again and gets its own scratch folder.
    void SetUp() override { startUpOnSuite(); }
    ScratchFolder scratch;
};

} // namespace

TEST_F(SchemaUpgradeTest, TemplateHoldsEveryTableAtTheCurrentRelease) {
    Database project(suiteDir() + "/NO_NAME.db", Database::OpenMode::ReadOnly);
    EXPECT_DOUBLE_EQ(releaseOf(project), kProjectRelease);
    EXPECT_TRUE(project.scalar("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'amb_colle_id'"));
    // The template already holds 11 rows in TXincr_esp; an upgraded file must end with the same
    // count.
    EXPECT_EQ(std::get<std::int64_t>(*project.scalar("SELECT COUNT(*) FROM TXincr_esp")), 11);
    // Every column of every record is there.
    EXPECT_NO_THROW(selectRecords<ProjectHeader>(project));
    EXPECT_NO_THROW(selectRecords<GeneralData>(project));
    EXPECT_NO_THROW(selectRecords<Room>(project));
    EXPECT_NO_THROW(selectRecords<Manifold>(project));
    EXPECT_NO_THROW(selectRecords<Circuit>(project));
    EXPECT_NO_THROW(selectRecords<Passage>(project));
    EXPECT_NO_THROW(selectRecords<DefaultPassage>(project));
    EXPECT_NO_THROW(selectRecords<Roll>(project));
    EXPECT_NO_THROW(selectRecords<AddedQuantity>(project));
    EXPECT_NO_THROW(selectRecords<CalculationLine>(project));
    // Codes compare without regard to case, as the rules expect.
    project.close();
    // A copy is written to, because the template is opened read-only.
    ASSERT_TRUE(copyFile(suiteDir() + "/NO_NAME.db", scratch.file("p.CQVZ")));
    Database copy(scratch.file("p.CQVZ"));
    copy.exec("INSERT INTO TXCollettori (Codice) VALUES ('Nord')");
    // 'NORD' finds 'Nord' because text columns use NOCASE collation.
    EXPECT_TRUE(copy.scalar("SELECT 1 FROM TXCollettori WHERE Codice = 'NORD'"));
}

TEST_F(SchemaUpgradeTest, ReleaseWithinTheToleranceIsNotUpgraded) {
    const std::string path = scratch.file("p.CQVZ");
    buildProjectFromFixture(path, "release_3_0.sql");
    Database project(path);
    // 4.805 counts as close enough to the current release, so there is no upgrade and the
    // heat-loss data stay readable.
    project.exec("UPDATE TXRELEASE SET Release_qvz = 4.805");
    SchemaUpgrade upgrade = upgradeProjectSchema(project, programData());
    EXPECT_FALSE(upgrade.upgraded);
    EXPECT_TRUE(upgrade.heatLossReadable);
    EXPECT_FALSE(project.columnExists("TXAmbienti", "Ventilazione"));
    EXPECT_DOUBLE_EQ(releaseOf(project), 4.805);
}

TEST_F(SchemaUpgradeTest, OldReleasesGetEveryLaterColumnAndTable) {
    struct Case {
        const char* name;
        bool dropReleaseTable;
        double previous;
    };
    // The second case drops TXRELEASE, and previousRelease is then reported as 0.
    for (const Case& c : {Case{"release 3.0", false, 3.0}, Case{"no release table", true, 0.0}}) {
        SCOPED_TRACE(c.name);
        const std::string path = scratch.file(std::string(c.name) + ".CQVZ");
        buildProjectFromFixture(path, "release_3_0.sql");
        Database project(path);
        if (c.dropReleaseTable)
            project.exec("DROP TABLE TXRELEASE");

        SchemaUpgrade upgrade = upgradeProjectSchema(project, programData());

        EXPECT_TRUE(upgrade.upgraded);
        EXPECT_TRUE(upgrade.tablesAdded);
        EXPECT_DOUBLE_EQ(upgrade.previousRelease, c.previous);
        // After an upgrade the heat-loss data are reported as not readable.
        EXPECT_FALSE(upgrade.heatLossReadable);
        EXPECT_DOUBLE_EQ(releaseOf(project), kProjectRelease);
        for (auto [table, column] : {std::pair{"TXAmbienti", "Pres"}, std::pair{"TXDatigen", "PassoProgettoRes"},
                                     std::pair{"TXCollettori", "NattacchiDoppi"},
                                     std::pair{"TXprogetto", "Numero_offerta"}})
            EXPECT_TRUE(project.columnExists(table, column)) << table << "." << column;
        // The statements of the rows ran, the split one included.
        EXPECT_EQ(std::get<double>(*project.scalar("SELECT Temp_esterna FROM TXDatigen")), -5.0);
        // Every circuit already there gets "00000" from the conversion statements.
        EXPECT_EQ(std::get<std::string>(*project.scalar("SELECT cod_modifiche FROM TXCircuiti")), "00000");
        EXPECT_EQ(std::get<std::int64_t>(*project.scalar("SELECT COUNT(*) FROM TXincr_esp")), 11);
        EXPECT_TRUE(project.tableExists("TXAmbCol_defa"));
        EXPECT_NO_THROW(selectRecords<Room>(project));
        EXPECT_NO_THROW(selectRecords<ProjectHeader>(project));
        // A second run finds nothing to do.
        EXPECT_FALSE(upgradeProjectSchema(project, programData()).upgraded);
    }
}

TEST_F(SchemaUpgradeTest, FailingConversionRowLeavesTheFileAtItsOldRelease) {
    const std::string programDataCopy = scratch.file("programdata.db");
    ASSERT_TRUE(copyFile(suiteDir() + "/programdata.db", programDataCopy));
    Database conversions(programDataCopy);
    // An extra conversion row at release 4.55 whose SQL names a table that does not exist.
    conversions.exec("INSERT INTO TABCONVERSIONE (NRELEASE, NOMETABELLA, NOMEDB, SQL1, aggiungi, V_type) "
                     "VALUES (4.55, 'TXAmbienti', 'PROGETTO', 'UPDATE NoSuchTable SET x = 1', 0, 3)");
    const std::string path = scratch.file("p.CQVZ");
    buildProjectFromFixture(path, "release_3_0.sql");
    Database project(path);

    try {
        upgradeProjectSchema(project, conversions);
        FAIL() << "the failing row was not reported";
    } catch (const DatabaseError& e) {
        // The error carries the failing statement exactly.
        EXPECT_EQ(e.sql(), "UPDATE NoSuchTable SET x = 1");
    }
    // Release, columns and tables are all as before, so the upgrade's earlier steps were undone
    // too.
    EXPECT_DOUBLE_EQ(releaseOf(project), 3.0);
    EXPECT_FALSE(project.columnExists("TXAmbienti", "Ventilazione"));
    EXPECT_FALSE(project.tableExists("TXincr_esp"));
    // The conversion database is no longer attached after the failure.
    EXPECT_FALSE(project.isAttached("conversion_source"));
}

TEST(SqliteColumnType, MapsTheConversionTypeNames) {
    // TEXT takes a length and case-insensitive collation; yesno becomes a non-null integer with
    // default 0.
    EXPECT_EQ(sqliteColumnType("TEXT", 50), "TEXT(50) COLLATE NOCASE");
    EXPECT_EQ(sqliteColumnType("yesno"), "INTEGER NOT NULL DEFAULT 0");
    EXPECT_EQ(sqliteColumnType("LONG"), "INTEGER");
    EXPECT_EQ(sqliteColumnType("CURRENCY"), "REAL");
    // A type name the mapping does not know throws DatabaseError.
    EXPECT_THROW(sqliteColumnType("BLOBBY"), DatabaseError);
}
