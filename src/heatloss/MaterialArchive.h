#pragma once
// The material archive of the data database (`ARCHIVIO`): the figures a
// layer copies from the material it is made of.

#include <optional>
#include <string>

namespace lumivara {

class Database;
struct Layer;

struct Material {
    std::string COD, NOME, Categoria;
    double LAMDA = 0;    // λ, W/(m K)
    double COND = 0;     // conductance C, W/(m² K), for layers given as a whole
    double Spessore = 0; // usual thickness, cm; 0 when it has none
    double MU = 0, DENSITA = 0, CT = 0;
};

// The material with this code (letter case aside), or nothing.
std::optional<Material> findMaterial(Database& data, const std::string& COD);

// The layer becomes of this material: its code, name and figures, and the
// material's thickness when it has one.
void copyMaterial(Layer& layer, const Material& material);

} // namespace lumivara
