#include "heatloss/ExposureArchive.h"

#include "data/Database.h"

#include <algorithm>
#include <cctype>

namespace lumivara {

namespace {

bool sameDescription(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

std::variant<std::int64_t, MessageId> addArchiveExposure(std::vector<Exposure>& exposures, const ExposureInput& input) {
    if (input.Descrizione.empty() || !input.Tipo || !input.Incremento || !input.TConf)
        return 4378_msg;
    if (std::ranges::any_of(exposures, [&](const Exposure& e) { return sameDescription(e.Descrizione, input.Descrizione); }))
        return 4377_msg;
    std::int64_t Codice = 1;
    for (const Exposure& exposure : exposures)
        Codice = std::max(Codice, exposure.Codice + 1);
    exposures.push_back({Codice, input.Descrizione, static_cast<double>(*input.Incremento), *input.TConf,
                         kNewExposureTesterna, *input.Tipo, kTopLevel});
    return Codice;
}

void deleteArchiveExposure(std::vector<Exposure>& exposures, std::int64_t Codice) {
    std::erase_if(exposures, [&](const Exposure& exposure) { return exposure.Codice == Codice; });
}

std::int64_t appendExposureIncrement(Database& project, const std::string& Descrizione, double Valore) {
    project.exec("INSERT INTO TXincr_esp (Descrizione, Valore) VALUES (?, ?)", {Descrizione, Valore});
    return project.lastInsertId();
}

} // namespace lumivara
