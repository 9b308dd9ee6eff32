#include "heatloss/MaterialArchive.h"

#include "app/Messages.h"
#include "data/Database.h"
#include "heatloss/HeatLossRecords.h"

namespace lumivara {

namespace {

constexpr const char* kMaterialColumns = "COD, NOME, Categoria, LAMDA, COND, Spessore, MU, DENSITA, CT, rowid";

Material materialOf(const Statement& row) {
    return {row.getText(0),   row.getText(1),   row.getText(2),   row.getDouble(3), row.getDouble(4),
            row.getDouble(5), row.getDouble(6), row.getDouble(7), row.getDouble(8), row.getInt(9)};
}

// A refusal the user reads: the message by number, then what it concerns.
[[noreturn]] void refuse(MessageId id, const std::string& what) {
    throw DatabaseError(msg(id) + (what.empty() ? std::string() : ": " + what));
}

struct CategoryTableNames {
    const char* categories; // the category table
    const char* filed;      // the table whose rows are filed under a category
};

CategoryTableNames namesOf(CategoryTable table) {
    return table == CategoryTable::Materials ? CategoryTableNames{"CATEG", "ARCHIVIO"}
                                             : CategoryTableNames{"CATARC", "elenco"};
}

} // namespace

std::vector<Material> archiveMaterials(Database& data, const std::optional<std::string>& category) {
    Statement query = data.prepare(std::string("SELECT ") + kMaterialColumns + " FROM ARCHIVIO" +
                                   (category ? " WHERE Categoria = ?" : "") + " ORDER BY Categoria, NOME, COD");
    if (category)
        query.bind(1, *category);
    std::vector<Material> materials;
    while (query.step())
        materials.push_back(materialOf(query));
    return materials;
}

std::optional<Material> findMaterial(Database& data, const std::string& COD) {
    Statement query =
        data.prepare(std::string("SELECT ") + kMaterialColumns + " FROM ARCHIVIO WHERE COD = ? COLLATE NOCASE");
    query.bind(1, COD);
    if (!query.step())
        return std::nullopt;
    return materialOf(query);
}

void copyMaterial(Layer& layer, const Material& material) {
    layer.COD = material.COD;
    layer.NOME = material.NOME;
    layer.lamda = material.LAMDA;
    layer.Cond = material.COND;
    layer.mu = material.MU;
    layer.densita = material.DENSITA;
    layer.ct = material.CT;
    if (material.Spessore > 0)
        layer.S = material.Spessore;
}

void storeMaterial(Database& data, Material& material) {
    if (material.COD.empty())
        refuse(4378_msg, material.NOME);
    if (const auto same = findMaterial(data, material.COD); same && same->rowid != material.rowid)
        refuse(4377_msg, material.COD);
    const std::vector<SqlValue> values{material.COD,     material.NOME, material.LAMDA, material.COND,
                                       material.Spessore, material.MU,   material.DENSITA, material.CT,
                                       material.Categoria};
    if (material.rowid == 0) {
        data.exec("INSERT INTO ARCHIVIO (COD, NOME, LAMDA, COND, Spessore, MU, DENSITA, CT, Categoria) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  values);
        material.rowid = data.lastInsertId();
        return;
    }
    std::vector<SqlValue> update = values;
    update.push_back(material.rowid);
    data.exec("UPDATE ARCHIVIO SET COD = ?, NOME = ?, LAMDA = ?, COND = ?, Spessore = ?, MU = ?, DENSITA = ?, "
              "CT = ?, Categoria = ? WHERE rowid = ?",
              update);
}

void deleteMaterial(Database& data, std::int64_t rowid) { data.exec("DELETE FROM ARCHIVIO WHERE rowid = ?", {rowid}); }

std::vector<Category> categories(Database& data, CategoryTable table) {
    Statement query = data.prepare(std::string("SELECT rowid, Categoria FROM ") + namesOf(table).categories +
                                   " ORDER BY Categoria");
    std::vector<Category> rows;
    while (query.step())
        rows.push_back({query.getInt(0), query.getText(1)});
    return rows;
}

void storeCategory(Database& data, CategoryTable table, Category& category) {
    const CategoryTableNames names = namesOf(table);
    if (category.Categoria.empty())
        refuse(4378_msg, {});
    const auto taken = data.scalar(std::string("SELECT rowid FROM ") + names.categories +
                                       " WHERE Categoria = ? AND rowid <> ?",
                                   {category.Categoria, category.rowid});
    if (taken)
        refuse(4377_msg, category.Categoria);
    Transaction transaction(data);
    if (category.rowid == 0) {
        data.exec(std::string("INSERT INTO ") + names.categories + " (Categoria) VALUES (?)", {category.Categoria});
        category.rowid = data.lastInsertId();
    } else {
        const auto previous = data.scalar(std::string("SELECT Categoria FROM ") + names.categories +
                                              " WHERE rowid = ?",
                                          {category.rowid});
        if (previous)
            data.exec(std::string("UPDATE ") + names.filed + " SET Categoria = ? WHERE Categoria = ?",
                      {category.Categoria, *previous});
        data.exec(std::string("UPDATE ") + names.categories + " SET Categoria = ? WHERE rowid = ?",
                  {category.Categoria, category.rowid});
    }
    transaction.commit();
}

void deleteCategory(Database& data, CategoryTable table, std::int64_t rowid) {
    data.exec(std::string("DELETE FROM ") + namesOf(table).categories + " WHERE rowid = ?", {rowid});
}

} // namespace lumivara
