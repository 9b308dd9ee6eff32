#include "app/FixedTexts.h"

#include "app/Messages.h"
#include "app/Process.h"

#include <algorithm>
#include <array>
#include <vector>

namespace lumivara {

namespace {

constexpr std::array kFixedTexts{
    // Result codes of rooms and circuits.
    FixedText{"La perdita di carico supera i limiti", 3428_msg},
    FixedText{"La lunghezza dei circuiti supera i limiti", 3429_msg},
    FixedText{"Circuito Non necessario", 3714_msg},
    FixedText{"Circuito Non Richiesto", 3715_msg},
    FixedText{"Pot.Insuff./Temp.Mand.bassa", 3711_msg},
    FixedText{"La temperatura pavimento supera i limiti", 3722_msg},
    // Room warnings and notes of the calculation.
    FixedText{"Temp.Ambiente + Min Dt > Temp.Mandata", 97000_msg},
    FixedText{"ERRORE", 97001_msg},
    FixedText{"ERROREMAXIM", 97002_msg},
    // Checks of a room before it is stored.
    FixedText{"Hai dimenticato il codice", 97003_msg},
    FixedText{"Hai dimenticato la descrizione", 4402_msg},
    FixedText{"Hai dimenticato la superfice", 4403_msg},
    FixedText{"Hai dimenticato la superficie pannellabile", 4403_msg},
    FixedText{"Hai dimenticato la temperatura", 97004_msg},
    FixedText{"Temperatura interna >33[°C]", 97005_msg},
    FixedText{"Hai dimenticato il sistema", 97006_msg},
    FixedText{"Hai dimenticato il rivestimento", 97007_msg},
    // Bill of quantities.
    FixedText{"Cancellazione non permessa", 97008_msg},
};

// Longest first, so that a text inside a longer one ("ERRORE" in
// "ERROREMAXIM") never takes its place.
const std::vector<FixedText>& longestFirst() {
    static const std::vector<FixedText> sorted = [] {
        std::vector<FixedText> texts(kFixedTexts.begin(), kFixedTexts.end());
        std::stable_sort(texts.begin(), texts.end(),
                         [](const FixedText& a, const FixedText& b) { return a.text.size() > b.text.size(); });
        return texts;
    }();
    return sorted;
}

} // namespace

std::span<const FixedText> fixedTexts() { return kFixedTexts; }

std::string displayText(std::string_view stored) {
    if (effectiveLanguage(process().language) == 0)
        return std::string(stored);
    std::string shown;
    for (std::size_t i = 0; i < stored.size();) {
        const auto& texts = longestFirst();
        const auto found = std::find_if(texts.begin(), texts.end(),
                                        [&](const FixedText& fixed) { return stored.substr(i).starts_with(fixed.text); });
        if (found == texts.end()) {
            shown += stored[i++];
            continue;
        }
        shown += msg(found->message);
        i += found->text.size();
    }
    return shown;
}

} // namespace lumivara
