/*
 * Lookups over the process-wide catalog: code searches scan the loaded vectors in order, manifold
 * types are indexed by number, and the catalog and its hooks each live in a function-local static
 * made on first use.
 */
#include "data/InMemoryCatalog.h"

#include <algorithm>

namespace lumivara {

std::string choosePriceColumn(const FirmSettings& firm, std::chrono::year_month_day today) {
    // A dual-currency firm with no changeover date stays on "PrezzoUN"; the changeover day itself
    // already counts as reached.
    if (firm.Doppia_valuta && firm.DF_Valuta_nazionale && today >= *firm.DF_Valuta_nazionale)
        return "PrezzoUN_Euro";
    return "PrezzoUN";
}

namespace {

template <typename Entry>
const Entry* findByCode(const std::vector<Entry>& entries, std::string_view code, std::string Entry::*field) {
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.*field == code; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

const Panel* InMemoryCatalog::findPanel(std::string_view cod_calcolo) const {
    return findByCode(panels, cod_calcolo, &Panel::cod_calcolo);
}

const Pipe* InMemoryCatalog::findPipe(std::string_view cod_calcolo) const {
    return findByCode(pipes, cod_calcolo, &Pipe::cod_calcolo);
}

const tabTabxC* InMemoryCatalog::findSystem(std::string_view CodPav) const {
    return findByCode(systems, CodPav, &tabTabxC::CodPav);
}

const TDati_tecnici_collettore* InMemoryCatalog::manifoldType(int number) const {
    // Number 1 maps to index 0 and 20 to index 19; an empty slot is still returned, with empty()
    // true.
    if (number < 1 || number > manifoldTypeCount)
        return nullptr;
    return &manifoldTypes[static_cast<std::size_t>(number - 1)];
}

InMemoryCatalog& catalog() {
    static InMemoryCatalog instance;
    return instance;
}

CatalogLoadHooks& catalogLoadHooks() {
    static CatalogLoadHooks hooks;
    return hooks;
}

} // namespace lumivara
