// The material archive and category tables on a copy of the shipped data
// database: codes stay unique and a renamed category takes its entries along.
#include "TestSupport.h"
#include "data/Database.h"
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
};

} // namespace

TEST(MaterialArchive, CodesAreRequiredAndUnique) {
    startUpOnSuite();
    DataCopy copy;
    Material material = *findMaterial(copy.data, "ISO01");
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
    EXPECT_DOUBLE_EQ(findMaterial(copy.data, "ISO99")->LAMDA, 0.033);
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
