#include "heatloss/StructureArchive.h"

#include "app/TextOps.h"
#include "heatloss/StructureRules.h"

#include <algorithm>

namespace lumivara {

namespace {

bool descriptionTaken(const HeatLossArchive& archive, const std::string& Descrizione, std::int64_t other = 0) {
    return std::ranges::any_of(archive.structures, [&](const Structure& s) {
        return s.Codice != other && equalsIgnoreCase(s.Descrizione, Descrizione);
    });
}

Structure* structureOf(HeatLossArchive& archive, std::int64_t Codice) {
    const auto found = std::ranges::find(archive.structures, Codice, &Structure::Codice);
    return found == archive.structures.end() ? nullptr : &*found;
}

} // namespace

std::string layerFileOf(std::int64_t Codice) { return std::to_string(Codice); }

std::variant<std::int64_t, MessageId> addArchiveStructure(HeatLossArchive& archive, const StructureInput& input) {
    if (input.Descrizione.empty() || !input.TipoStr || !input.k)
        return 4378_msg;
    if (descriptionTaken(archive, input.Descrizione))
        return 4377_msg;
    Structure structure;
    structure.Codice = issueCode(archive.lastStructureCode, archive.structures);
    structure.Descrizione = input.Descrizione;
    structure.k = *input.k;
    setStructureType(structure, *input.TipoStr, input.VelVento);
    archive.structures.push_back(structure);
    return structure.Codice;
}

void deleteArchiveStructure(HeatLossArchive& archive, std::int64_t Codice) {
    std::erase_if(archive.layers, [Nfile = layerFileOf(Codice)](const Layer& layer) { return layer.Nfile == Nfile; });
    std::erase_if(archive.structures, [&](const Structure& s) { return s.Codice == Codice; });
}

std::optional<MessageId> renameArchiveStructure(HeatLossArchive& archive, std::int64_t Codice,
                                                const std::string& Descrizione) {
    if (Descrizione.empty())
        return 4378_msg;
    if (descriptionTaken(archive, Descrizione, Codice))
        return 4377_msg;
    if (Structure* structure = structureOf(archive, Codice))
        structure->Descrizione = Descrizione;
    return std::nullopt;
}

void setStructureType(Structure& structure, std::int64_t TipoStr, double VelVento) {
    structure.TipoStr = TipoStr;
    structure.VelVento = VelVento;
    if (const auto coefficients = surfaceCoefficientsOf(TipoStr, VelVento)) {
        structure.alfa = coefficients->alfa;
        structure.beta = coefficients->beta;
    }
}

std::vector<Layer> ArchiveLayerStore::layers() {
    std::vector<Layer> own;
    std::ranges::copy_if(archive_.layers, std::back_inserter(own), [&](const Layer& l) { return l.Nfile == Nfile_; });
    std::ranges::sort(own, {}, &Layer::posiz);
    return own;
}

void ArchiveLayerStore::add(const Layer& layer) {
    Layer added = layer;
    added.Nfile = Nfile_;
    archive_.layers.push_back(std::move(added));
}

void ArchiveLayerStore::replace(const Layer& layer) {
    for (Layer& stored : archive_.layers)
        if (stored.Nfile == Nfile_ && stored.posiz == layer.posiz) {
            stored = layer;
            stored.Nfile = Nfile_;
        }
}

void ArchiveLayerStore::remove(std::int64_t posiz) {
    std::erase_if(archive_.layers, [&](const Layer& l) { return l.Nfile == Nfile_ && l.posiz == posiz; });
}

Transmittance ArchiveLayerStore::recompute() {
    Structure* structure = structureOf(archive_, Codice_);
    if (!structure)
        return {};
    std::vector<Layer> own = layers();
    const Transmittance result = StructureTransmittance(own, structure->alfa, structure->beta);
    for (const Layer& layer : own)
        replace(layer);
    structure->k = result.k;
    return result;
}

void ArchiveLayerStore::atomically(const std::function<void()>& change) {
    const HeatLossArchive before = archive_;
    try {
        change();
    } catch (...) {
        archive_ = before;
        throw;
    }
}

} // namespace lumivara
