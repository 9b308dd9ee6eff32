#include "heatloss/ExposureArchive.h"

#include "app/TextOps.h"
#include "data/Database.h"

#include <algorithm>

namespace lumivara {

std::variant<std::int64_t, MessageId> addArchiveExposure(HeatLossArchive& archive, const ExposureInput& input) {
    auto& exposures = archive.exposures;
    if (input.Descrizione.empty() || !input.Tipo || !input.Incremento || !input.TConf)
        return 4378_msg;
    if (std::ranges::any_of(exposures, [&](const Exposure& e) { return equalsIgnoreCase(e.Descrizione, input.Descrizione); }))
        return 4377_msg;
    const std::int64_t Codice = issueCode(archive.lastExposureCode, exposures);
    exposures.push_back({Codice, input.Descrizione, static_cast<double>(*input.Incremento), *input.TConf,
                         kNewExposureTesterna, *input.Tipo, kTopLevel});
    return Codice;
}

void deleteArchiveExposure(HeatLossArchive& archive, std::int64_t Codice) {
    std::erase_if(archive.exposures, [&](const Exposure& exposure) { return exposure.Codice == Codice; });
}

std::int64_t appendExposureIncrement(Database& project, const std::string& Descrizione, double Valore) {
    project.exec("INSERT INTO TXincr_esp (Descrizione, Valore) VALUES (?, ?)", {Descrizione, Valore});
    return project.lastInsertId();
}

} // namespace lumivara
