// The material archive and the floor and ceiling library shipped in the data
// database, and the recomputation of a library structure from its layers.
#include "TestSupport.h"
#include "data/Database.h"
#include "heatloss/FloorLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lumivara;
using namespace lumivara::test;

namespace {

std::int64_t count(Database& db, const std::string& sql) { return std::get<std::int64_t>(*db.scalar(sql)); }

} // namespace

TEST(FloorLibrary, ShippedArchiveAndLibraryAreWhole) {
    Database data(suiteDir() + "/data.db", Database::OpenMode::ReadOnly);
    EXPECT_GE(count(data, "SELECT COUNT(*) FROM ARCHIVIO"), 40);
    EXPECT_GE(count(data, "SELECT COUNT(*) FROM elenco"), 12);
    // Every material in a category of CATEG, every structure in one of CATARC,
    // every layer a material of the archive with its figures.
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM ARCHIVIO WHERE Categoria NOT IN (SELECT Categoria FROM CATEG)"), 0);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM elenco WHERE Categoria NOT IN (SELECT Categoria FROM CATARC)"), 0);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM tabcalc t LEFT JOIN ARCHIVIO a ON a.COD = t.COD "
                          "WHERE a.COD IS NULL OR a.LAMDA <> t.lamda OR a.COND <> t.Cond"),
              0);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM elenco WHERE WIND <> 0.67"), 0);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' "
                          "AND name IN ('percat', 'PerCod', 'elenco_nfile', 'Nfile')"),
              4);
    EXPECT_EQ(count(data, "SELECT COUNT(*) FROM elenco e WHERE NOT EXISTS "
                          "(SELECT 1 FROM tabcalc t WHERE t.Nfile = e.NFILE)"),
              0);
}

// The stored KNORM of every library structure is what the heat-loss module
// computes from its layers.
TEST(FloorLibrary, StoredTransmittancesFollowTheLayers) {
    Database data(suiteDir() + "/data.db", Database::OpenMode::ReadOnly);
    Statement structures = data.prepare("SELECT NFILE, KNORM, ALFA, BETA FROM elenco");
    int checked = 0;
    while (structures.step()) {
        std::vector<Layer> layers = libraryLayers(data, structures.getText(0));
        const Transmittance t = StructureTransmittance(layers, structures.getDouble(2), structures.getDouble(3));
        EXPECT_TRUE(t.fromLayers) << structures.getText(0);
        EXPECT_NEAR(structures.getDouble(1), t.k, 1e-9) << structures.getText(0);
        ++checked;
    }
    EXPECT_GE(checked, 12);
    // By hand, slab on ground without insulation: 1 cm tiles λ 1.3, 6 cm
    // screed λ 1.4, 20 cm reinforced concrete λ 2.3, 20 cm gravel λ 2.0:
    // R = 0.00769 + 0.04286 + 0.08696 + 0.1 = 0.23751, k = 4.2104.
    EXPECT_NEAR(std::get<double>(*data.scalar("SELECT KNORM FROM elenco WHERE NFILE = 'F0001'")), 4.2104, 1e-4);
}

TEST(FloorLibrary, RecomputeStoresKnormAndLayerResistances) {
    ScratchFolder folder;
    Database data(folder.file("data.db"), Database::OpenMode::Create);
    data.exec("CREATE TABLE elenco (NFILE TEXT PRIMARY KEY, KNORM REAL DEFAULT 0, ALFA REAL DEFAULT 0, "
              "BETA REAL DEFAULT 0)");
    data.exec("CREATE TABLE tabcalc (Nfile TEXT, posiz INTEGER, COD TEXT, NOME TEXT, S REAL, lamda REAL, "
              "Cond REAL, mu REAL, densita REAL, ct REAL, r REAL, rv REAL, ds REAL)");
    data.exec("INSERT INTO elenco (NFILE, ALFA, BETA) VALUES ('A', 0, 0), ('B', 0, 0), ('C', 10, 10)");
    // Two layers, 20 cm of λ 0.5 and 5 cm of λ 0.05 (listed out of order):
    // R = 0.4 + 1.0 = 1.4, KNORM = 0.714, resistance 1.4. An air layer of
    // C 2 with λ 0 adds 1/2 = 0.5.
    data.exec("INSERT INTO tabcalc VALUES ('A', 2000000, 'b', 'Isolante', 5, 0.05, 0, 1, 30, 1000, 0, 0, 0), "
              "('A', 1000000, 'a', 'Muratura', 20, 0.5, 0, 1, 1800, 1000, 0, 0, 0), "
              "('B', 1000000, 'c', 'Aria', 5, 0, 2, 1, 1, 1000, 0, 0, 0)");
    struct Case {
        const char* NFILE;
        double k;
        bool fromLayers;
    };
    // C: no layers, ALFA = BETA = 10 → 1 / (0.1 + 0.1) = 5.
    for (const Case& c : {Case{"A", 1 / 1.4, true}, Case{"B", 2, true}, Case{"C", 5, false}}) {
        const Transmittance t = RecomputeLibraryStructure(data, c.NFILE);
        EXPECT_NEAR(t.k, c.k, 1e-12) << c.NFILE;
        EXPECT_EQ(t.fromLayers, c.fromLayers) << c.NFILE;
        Statement stored = data.prepare("SELECT KNORM FROM elenco WHERE NFILE = ?");
        stored.bind(1, std::string(c.NFILE));
        ASSERT_TRUE(stored.step());
        EXPECT_NEAR(stored.getDouble(0), c.k, 1e-12) << c.NFILE;
    }
    EXPECT_NEAR(libraryResistance(1 / 1.4), 1.4, 1e-12);
    EXPECT_EQ(libraryResistance(0), 0);
    // ds = S × density / 100: 20 × 1800 / 100 = 360 kg/m².
    EXPECT_NEAR(std::get<double>(*data.scalar("SELECT r FROM tabcalc WHERE posiz = 1000000 AND Nfile = 'A'")), 0.4,
                1e-12);
    EXPECT_NEAR(std::get<double>(*data.scalar("SELECT ds FROM tabcalc WHERE posiz = 1000000 AND Nfile = 'A'")), 360,
                1e-9);
}
