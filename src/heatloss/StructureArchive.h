#pragma once
// Changes to the archive's structures as the structure window makes them,
// and the layers of an archived structure as a layer store.

#include "app/MessageId.h"
#include "heatloss/LayerEditing.h"

#include <optional>
#include <string>
#include <variant>

namespace lumivara {

// Wind speed of a new structure, m/s.
inline constexpr double kDefaultWindSpeed = 0.67;

// What the user filled in for a new structure; empty fields are missing.
struct StructureInput {
    std::string Descrizione;
    std::optional<std::int64_t> TipoStr;
    std::optional<double> k;
    double VelVento = kDefaultWindSpeed;
};

// Appends the structure with the surface coefficients of its type and
// returns its Codice (never one given before), or the message refusing it:
// 4378 when a field is missing, 4377 when the description is already there.
std::variant<std::int64_t, MessageId> addArchiveStructure(HeatLossArchive& archive, const StructureInput& input);

// The structure and its layers.
void deleteArchiveStructure(HeatLossArchive& archive, std::int64_t Codice);

// Another description: nothing, or 4378 (empty) / 4377 (another has it).
std::optional<MessageId> renameArchiveStructure(HeatLossArchive& archive, std::int64_t Codice,
                                                const std::string& Descrizione);

// A new type or wind speed brings the surface coefficients that go with
// them (windows and thermal bridges keep theirs).
void setStructureType(Structure& structure, std::int64_t TipoStr, double VelVento);

// The layers of an archived structure carry its Codice as text in `Nfile`.
std::string layerFileOf(std::int64_t Codice);

class ArchiveLayerStore : public LayerStore {
public:
    ArchiveLayerStore(HeatLossArchive& archive, std::int64_t Codice)
        : archive_(archive), Codice_(Codice), Nfile_(layerFileOf(Codice)) {}

    std::vector<Layer> layers() override;
    void add(const Layer& layer) override;
    void replace(const Layer& layer) override;
    void remove(std::int64_t posiz) override;
    // Stored in the structure's `k`.
    Transmittance recompute() override;
    void atomically(const std::function<void()>& change) override;

private:
    HeatLossArchive& archive_;
    std::int64_t Codice_;
    std::string Nfile_;
};

} // namespace lumivara
