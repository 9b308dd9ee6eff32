/*
 * Reads and writes the floor and ceiling library in two tables of the data database: `elenco`
 * holds one row per structure (code, description, category, KNORM, ALFA/BETA) and `tabcalc` holds
 * its layers, keyed by Nfile and posiz. Every value from the caller is bound as a parameter, never
 * pasted into SQL. RecomputeLibraryStructure reads the layers through libraryLayers, lets
 * StructureTransmittance fill their r, rv and ds, and writes those back together with KNORM.
 * LibraryLayerStore ties a Database to one structure code so a layer editor can add, replace and
 * remove rows, and can group a batch of them with atomically.
 */
#include "heatloss/FloorLibrary.h"

#include "data/Database.h"


namespace lumivara {

namespace {

// The fields a layer editor fills, in the order the statements below list them.
std::vector<SqlValue> layerValues(const Layer& layer) {
    // add puts Nfile and posiz before these eleven and replace puts them after, for its WHERE
    // clause; both rely on this exact order.
    return {layer.COD,     layer.NOME, layer.S, layer.lamda, layer.Cond, layer.mu,
            layer.densita, layer.ct,   layer.r, layer.rv,    layer.ds};
}

LibraryStructure structureFrom(Statement& query) {
    // Column indices follow kStructureColumns (NFILE, DESCR, Categoria, KNORM), the prefix both
    // callers prepare from.
    return {query.getText(0), query.getText(1), query.getText(2), query.getDouble(3)};
}

// The trailing space lets a WHERE or ORDER BY clause be appended directly.
constexpr const char* kStructureColumns = "SELECT NFILE, DESCR, Categoria, KNORM FROM elenco ";

} // namespace

std::vector<Layer> libraryLayers(Database& data, const std::string& NFILE) {
    Statement query = data.prepare("SELECT Nfile, posiz, COD, NOME, S, lamda, Cond, mu, densita, ct, r, rv, ds "
                                   "FROM tabcalc WHERE Nfile = ? ORDER BY posiz");
    query.bind(1, NFILE);
    std::vector<Layer> layers;
    // An unknown NFILE yields an empty vector.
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
        layer.r = query.getDouble(10);
        layer.rv = query.getDouble(11);
        layer.ds = query.getDouble(12);
        layers.push_back(std::move(layer));
    }
    return layers;
}

Transmittance RecomputeLibraryStructure(Database& data, const std::string& NFILE) {
    std::vector<Layer> layers = libraryLayers(data, NFILE);
    Statement coefficients = data.prepare("SELECT ALFA, BETA FROM elenco WHERE NFILE = ?");
    coefficients.bind(1, NFILE);
    // A structure missing from `elenco` gets ALFA and BETA of 0, so only its layers can give a k;
    // with no usable layers k is 0.
    const bool found = coefficients.step();
    const Transmittance result = StructureTransmittance(layers, found ? coefficients.getDouble(0) : 0,
                                                        found ? coefficients.getDouble(1) : 0);
    Transaction transaction(data);
    // Layer values are written back only when the k came from the layers, but KNORM is overwritten
    // in every case.
    if (result.fromLayers)
        for (const Layer& layer : layers)
            data.exec("UPDATE tabcalc SET r = ?, rv = ?, ds = ? WHERE Nfile = ? AND posiz = ?",
                      {layer.r, layer.rv, layer.ds, NFILE, layer.posiz});
    data.exec("UPDATE elenco SET KNORM = ? WHERE NFILE = ?", {result.k, NFILE});
    transaction.commit();
    return result;
}

// Example: KNORM 0.5 gives 2; a KNORM of 0 or below gives 0 instead of dividing.
double libraryResistance(double KNORM) { return KNORM > 0 ? 1 / KNORM : 0; }

std::vector<LibraryStructure> libraryStructures(Database& data, const std::optional<std::string>& Categoria) {
    // The category is a bound value: any text the user gave it (quotes
    // included) only ever compares.
    Statement query = data.prepare(std::string(kStructureColumns) +
                                   (Categoria ? "WHERE Categoria = ? ORDER BY NFILE" : "ORDER BY NFILE"));
    // The placeholder exists only in the filtered query, so there is nothing to bind when no
    // category is given.
    if (Categoria)
        query.bind(1, *Categoria);
    std::vector<LibraryStructure> structures;
    while (query.step())
        structures.push_back(structureFrom(query));
    return structures;
}

std::optional<LibraryStructure> libraryStructure(Database& data, const std::string& NFILE) {
    Statement query = data.prepare(std::string(kStructureColumns) + "WHERE NFILE = ?");
    query.bind(1, NFILE);
    // Only the first matching row is read.
    if (!query.step())
        return std::nullopt;
    return structureFrom(query);
}

std::string addLibraryStructure(Database& data, const std::string& Categoria) {
    // Reading the maximum, probing for a free code and inserting all happen inside one
    // transaction.
    Transaction transaction(data);
    // Codes run "F0001", "F0002", …: the next number above every one in use.
    std::int64_t number = std::get<std::int64_t>(*data.scalar("SELECT IFNULL(MAX(Numero), 0) FROM elenco")) + 1;
    std::string NFILE;
    // Numero and an existing code can disagree, so the loop climbs until the formatted code is
    // free: MAX(Numero) 41 tries F0042, then F0043 if that one is taken.
    for (;; ++number) {
        const std::string digits = std::to_string(number);
        // Pads to four digits: 7 gives F0007, while 12345 is not padded and gives F12345.
        NFILE = "F" + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
        if (!data.scalar("SELECT 1 FROM elenco WHERE NFILE = ?", {NFILE}))
            break;
    }
    data.exec("INSERT INTO elenco (NFILE, Numero, DESCR, Categoria) VALUES (?, ?, '', ?)",
              {NFILE, number, Categoria.empty() ? SqlValue(nullptr) : SqlValue(Categoria)});
    transaction.commit();
    return NFILE;
}

void deleteLibraryStructure(Database& data, const std::string& NFILE) {
    Transaction transaction(data);
    // The layers go first, then the structure; both deletions share the transaction.
    data.exec("DELETE FROM tabcalc WHERE Nfile = ?", {NFILE});
    data.exec("DELETE FROM elenco WHERE NFILE = ?", {NFILE});
    transaction.commit();
}

void setLibraryDescription(Database& data, const std::string& NFILE, const std::string& DESCR) {
    data.exec("UPDATE elenco SET DESCR = ? WHERE NFILE = ?", {DESCR, NFILE});
}

void setLibraryCategory(Database& data, const std::string& NFILE, const std::string& Categoria) {
    data.exec("UPDATE elenco SET Categoria = ? WHERE NFILE = ?", {Categoria, NFILE});
}

void LibraryLayerStore::add(const Layer& layer) {
    // The key comes from the store and the layer's posiz; the layer's own Nfile is not used.
    std::vector<SqlValue> values{NFILE_, layer.posiz};
    for (SqlValue& value : layerValues(layer))
        values.push_back(std::move(value));
    data_.exec("INSERT INTO tabcalc (Nfile, posiz, COD, NOME, S, lamda, Cond, mu, densita, ct, r, rv, ds) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               values);
}

void LibraryLayerStore::replace(const Layer& layer) {
    std::vector<SqlValue> values = layerValues(layer);
    values.insert(values.end(), {NFILE_, layer.posiz});
    data_.exec("UPDATE tabcalc SET COD = ?, NOME = ?, S = ?, lamda = ?, Cond = ?, mu = ?, densita = ?, ct = ?, "
               "r = ?, rv = ?, ds = ? WHERE Nfile = ? AND posiz = ?",
               values);
}

void LibraryLayerStore::remove(std::int64_t posiz) {
    // The remaining layers keep their posiz values; nothing is renumbered.
    data_.exec("DELETE FROM tabcalc WHERE Nfile = ? AND posiz = ?", {NFILE_, posiz});
}

void LibraryLayerStore::atomically(const std::function<void()>& change) {
    Transaction transaction(data_);
    // If change throws, commit is never reached.
    change();
    transaction.commit();
}

} // namespace lumivara
