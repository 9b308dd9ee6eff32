#pragma once
// The offer the project's bill is sent as, kept in the project header
// ("TXprogetto") beside the customer ("Committente"): the customer's
// address, the offer's number, date (ISO), validity in days, payment terms
// and a free text. Older files get the columns through the schema upgrade.

#include <cstdint>
#include <string>

namespace lumivara {

class Database;

struct OfferHeader {
    std::string Indirizzo_committente, Numero_offerta, Data_offerta;
    std::int64_t Validita_offerta = 0;
    std::string Pagamento_offerta, Note_offerta;
    bool operator==(const OfferHeader&) const = default;
};

// The header's offer; empty when the project has no header row.
OfferHeader readOfferHeader(Database& project);
// Into the header row (one is added when the project has none).
void writeOfferHeader(Database& project, const OfferHeader& offer);

} // namespace lumivara
