#pragma once
// The material archive of the data database (`ARCHIVIO`) and the category
// tables of materials (`CATEG`) and library structures (`CATARC`): the
// figures a layer copies from its material, reading by category and editing
// in place. Every value goes in as a bound parameter, so a category or name
// with a quote is data like any other.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivara {

class Database;
struct Layer;

struct Material {
    std::string COD, NOME, Categoria;
    double LAMDA = 0;    // λ, W/(m K)
    double COND = 0;     // conductance C, W/(m² K), for layers given as a whole
    double Spessore = 0; // usual thickness, cm; 0 when it has none
    double MU = 0, DENSITA = 0, CT = 0;
    std::int64_t rowid = 0; // 0: not stored yet
};

// The material with this code (letter case aside), or nothing.
std::optional<Material> findMaterial(Database& data, const std::string& COD);

// The layer becomes of this material: its code, name and figures, and the
// material's thickness when it has one.
void copyMaterial(Layer& layer, const Material& material);

// Materials in the archive's order (category, then name); only those of
// `category` when one is given.
std::vector<Material> archiveMaterials(Database& data, const std::optional<std::string>& category = std::nullopt);
// Inserts a new material or rewrites a stored one; a code is required and
// must not belong to another material (DatabaseError otherwise).
void storeMaterial(Database& data, Material& material);
void deleteMaterial(Database& data, std::int64_t rowid);

enum class CategoryTable { Materials, Structures }; // CATEG, CATARC

struct Category {
    std::int64_t rowid = 0; // 0: not stored yet
    std::string Categoria;
};

std::vector<Category> categories(Database& data, CategoryTable table);
// Inserts or renames a category; a rename carries the materials (or the
// library structures) filed under the old name along. An empty name or one
// already taken is refused with a DatabaseError.
void storeCategory(Database& data, CategoryTable table, Category& category);
void deleteCategory(Database& data, CategoryTable table, std::int64_t rowid);

} // namespace lumivara
