#include "heatloss/MaterialArchive.h"

#include "data/Database.h"
#include "heatloss/HeatLossRecords.h"

namespace lumivara {

std::optional<Material> findMaterial(Database& data, const std::string& COD) {
    Statement query = data.prepare("SELECT COD, NOME, Categoria, LAMDA, COND, Spessore, MU, DENSITA, CT "
                                   "FROM ARCHIVIO WHERE COD = ? COLLATE NOCASE");
    query.bind(1, COD);
    if (!query.step())
        return std::nullopt;
    return Material{query.getText(0),   query.getText(1),   query.getText(2),   query.getDouble(3), query.getDouble(4),
                    query.getDouble(5), query.getDouble(6), query.getDouble(7), query.getDouble(8)};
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

} // namespace lumivara
