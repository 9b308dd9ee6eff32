#include "heatloss/FloorLibrary.h"

#include "data/Database.h"

namespace lumivara {

std::vector<Layer> libraryLayers(Database& data, const std::string& NFILE) {
    Statement query = data.prepare("SELECT Nfile, posiz, COD, NOME, S, lamda, Cond, mu, densita, ct "
                                   "FROM tabcalc WHERE Nfile = ? ORDER BY posiz");
    query.bind(1, NFILE);
    std::vector<Layer> layers;
    while (query.step()) {
        Layer layer;
        layer.Nfile = query.getText(0);
        layer.posiz = query.getInt(1);
        layer.COD = query.getText(2);
        layer.NOME = query.getText(3);
        layer.S = query.getDouble(4);
        layer.lamda = query.getDouble(5);
        layer.Cond = query.getDouble(6);
        layer.mu = query.getDouble(7);
        layer.densita = query.getDouble(8);
        layer.ct = query.getDouble(9);
        layers.push_back(std::move(layer));
    }
    return layers;
}

Transmittance RecomputeLibraryStructure(Database& data, const std::string& NFILE) {
    std::vector<Layer> layers = libraryLayers(data, NFILE);
    Statement coefficients = data.prepare("SELECT ALFA, BETA FROM elenco WHERE NFILE = ?");
    coefficients.bind(1, NFILE);
    const bool found = coefficients.step();
    const Transmittance result = StructureTransmittance(layers, found ? coefficients.getDouble(0) : 0,
                                                        found ? coefficients.getDouble(1) : 0);
    Transaction transaction(data);
    if (result.fromLayers)
        for (const Layer& layer : layers)
            data.exec("UPDATE tabcalc SET r = ?, rv = ?, ds = ? WHERE Nfile = ? AND posiz = ?",
                      {layer.r, layer.rv, layer.ds, NFILE, layer.posiz});
    data.exec("UPDATE elenco SET KNORM = ? WHERE NFILE = ?", {result.k, NFILE});
    transaction.commit();
    return result;
}

double libraryResistance(double KNORM) { return KNORM > 0 ? 1 / KNORM : 0; }

} // namespace lumivara
