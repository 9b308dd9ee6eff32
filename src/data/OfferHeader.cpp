/*
 * Reads and writes the offer fields of the project header. Reading takes the row with the lowest
 * ID and writing updates the row with MIN(ID), so both sides work on the same row when TXprogetto
 * holds several.
 */
#include "data/OfferHeader.h"

#include "data/Database.h"

namespace lumivara {

OfferHeader readOfferHeader(Database& project) {
    auto row = project.prepare(
        "SELECT Indirizzo_committente, Numero_offerta, Data_offerta, Validita_offerta, Pagamento_offerta, "
        "Note_offerta FROM main.TXprogetto ORDER BY ID LIMIT 1");
    OfferHeader offer;
    // With no header row the offer comes back default: empty texts and validity 0.
    if (!row.step())
        return offer;
    offer.Indirizzo_committente = row.getText(0);
    offer.Numero_offerta = row.getText(1);
    offer.Data_offerta = row.getText(2);
    // A null validity reads as 0, the same as a default offer.
    offer.Validita_offerta = row.isNull(3) ? 0 : row.getInt(3);
    offer.Pagamento_offerta = row.getText(4);
    offer.Note_offerta = row.getText(5);
    return offer;
}

void writeOfferHeader(Database& project, const OfferHeader& offer) {
    Transaction change(project);
    // An empty table first gets a row with an empty Progetto, so the UPDATE below has a row to
    // change; both steps run inside one transaction.
    if (!project.scalar("SELECT 1 FROM main.TXprogetto"))
        project.exec("INSERT INTO main.TXprogetto (Progetto) VALUES ('')");
    project.exec("UPDATE main.TXprogetto SET Indirizzo_committente = ?, Numero_offerta = ?, Data_offerta = ?, "
                 "Validita_offerta = ?, Pagamento_offerta = ?, Note_offerta = ? "
                 "WHERE ID = (SELECT MIN(ID) FROM main.TXprogetto)",
                 {offer.Indirizzo_committente, offer.Numero_offerta, offer.Data_offerta, offer.Validita_offerta,
                  offer.Pagamento_offerta, offer.Note_offerta});
    change.commit();
}

} // namespace lumivara
