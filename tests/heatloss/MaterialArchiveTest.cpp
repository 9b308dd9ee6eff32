// The material archive and category tables on a copy of the shipped data
// database: codes stay unique, a renamed category takes its entries along,
// and appending a material never writes over a layer.
#include "TestSupport.h"
#include "data/Database.h"
#include "heatloss/FloorLibrary.h"
#include "heatloss/MaterialArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace lumivara;
using namespace lumivara::test;

namespace {

// Entries of `table` filed under `category`.
std::int64_t count(Database& data, const std::string& table, const std::string& category) {
    return std::get<std::int64_t>(*data.scalar("SELECT COUNT(*) FROM " + table + " WHERE Categoria = ?", {category}));
}

struct DataCopy {
    ScratchFolder folder;
    Database data;
    DataCopy() {
        std::filesystem::copy_file(suiteDir() + "/data.db", folder.file("data.db"));
        data = Database(folder.file("data.db"));
    }
    std::vector<std::int64_t> positions(const std::string& NFILE) {
        std::vector<std::int64_t> result;
        for (const Layer& layer : libraryLayers(data, NFILE))
            result.push_back(layer.posiz);
        return result;
    }
};

} // namespace

TEST(MaterialArchive, CodesAreRequiredAndUnique) {
    startUpOnSuite();
    DataCopy copy;
    Material material = *materialByCode(copy.data, "ISO01");
    material.rowid = 0;
    EXPECT_THROW(storeMaterial(copy.data, material), DatabaseError) << "ISO01 is taken";
    material.COD = "";
    EXPECT_THROW(storeMaterial(copy.data, material), DatabaseError);
    material.COD = "iso99";
    material.NOME = "EPS 100";
    storeMaterial(copy.data, material);
    ASSERT_NE(material.rowid, 0);
    // A stored material may keep its own code while the rest changes.
    material.LAMDA = 0.033;
    storeMaterial(copy.data, material);
    EXPECT_DOUBLE_EQ(materialByCode(copy.data, "ISO99")->LAMDA, 0.033);
}

TEST(MaterialArchive, RenamedCategoryTakesItsEntriesAlong) {
    startUpOnSuite();
    DataCopy copy;
    const auto insulants = archiveMaterials(copy.data, std::string("Isolanti"));
    ASSERT_FALSE(insulants.empty());
    const struct {
        CategoryTable table;
        const char* oldName;
        const char* filed;
    } cases[]{{CategoryTable::Materials, "Isolanti", "ARCHIVIO"}, {CategoryTable::Structures, "Solai intermedi", "elenco"}};
    for (const auto& c : cases) {
        const std::vector<Category> rows = categories(copy.data, c.table);
        const auto renamed = std::find_if(rows.begin(), rows.end(), [&](const Category& r) { return r.Categoria == c.oldName; });
        ASSERT_NE(renamed, rows.end()) << c.oldName;
        const std::int64_t filedBefore = count(copy.data, c.filed, c.oldName);
        ASSERT_GT(filedBefore, 0);
        Category category = *renamed;
        category.Categoria = "Nuova d'esempio";
        storeCategory(copy.data, c.table, category);
        EXPECT_EQ(count(copy.data, c.filed, c.oldName), 0);
        EXPECT_EQ(count(copy.data, c.filed, category.Categoria), filedBefore);
        Category duplicate{0, rows.front().Categoria == c.oldName ? rows.back().Categoria : rows.front().Categoria};
        EXPECT_THROW(storeCategory(copy.data, c.table, duplicate), DatabaseError);
        Category empty{0, ""};
        EXPECT_THROW(storeCategory(copy.data, c.table, empty), DatabaseError);
    }
    EXPECT_EQ(archiveMaterials(copy.data, std::string("Nuova d'esempio")).size(), insulants.size());
}

TEST(MaterialArchive, AppendedLayerGoesAfterTheLastWithoutOverwriting) {
    startUpOnSuite();
    DataCopy copy;
    // F0001 has four layers at 1000000 … 4000000; the screed (5 cm thick in
    // the archive) goes after them with its thickness, EPS (no usual
    // thickness) with S 0.
    ASSERT_EQ(copy.positions("F0001"), (std::vector<std::int64_t>{1000000, 2000000, 3000000, 4000000}));
    EXPECT_EQ(appendMaterialLayer(copy.data, "F0001", *materialByCode(copy.data, "MAS01")), 5000000);
    EXPECT_EQ(appendMaterialLayer(copy.data, "F0001", *materialByCode(copy.data, "ISO01")), 6000000);
    const std::vector<Layer> layers = libraryLayers(copy.data, "F0001");
    EXPECT_EQ(layers[4].COD, "MAS01");
    EXPECT_DOUBLE_EQ(layers[4].S, 5);
    EXPECT_DOUBLE_EQ(layers[4].lamda, 1.4);
    EXPECT_DOUBLE_EQ(layers[5].S, 0);

    // A structure whose last layer sits at 0 (and one before it below 0):
    // the layers are renumbered in their order, both kept, and the new one
    // follows them.
    copy.data.exec("INSERT INTO elenco (NFILE, DESCR) VALUES ('T0001', 'Prova')");
    copy.data.exec("INSERT INTO tabcalc (Nfile, posiz, COD, NOME, S) VALUES ('T0001', -7, 'PAV01', 'Piastrelle', 1), "
                   "('T0001', 0, 'MAS01', 'Massetto', 6)");
    EXPECT_EQ(appendMaterialLayer(copy.data, "T0001", *materialByCode(copy.data, "CLS02")), 3000000);
    const std::vector<Layer> renumbered = libraryLayers(copy.data, "T0001");
    ASSERT_EQ(renumbered.size(), 3u);
    EXPECT_EQ(renumbered[0].NOME, "Piastrelle");
    EXPECT_EQ(renumbered[0].posiz, 1000000);
    EXPECT_EQ(renumbered[1].NOME, "Massetto");
    EXPECT_EQ(renumbered[1].posiz, 2000000);
    EXPECT_EQ(renumbered[2].COD, "CLS02");
    // A structure without layers starts at the first gap.
    copy.data.exec("INSERT INTO elenco (NFILE, DESCR) VALUES ('T0002', 'Vuota')");
    EXPECT_EQ(appendMaterialLayer(copy.data, "T0002", *materialByCode(copy.data, "CLS02")), 1000000);
}
