#pragma once
// The lines of the bill as every export writes them: the printed rows of the
// open project's bill ("QSTAMPACM_A") with the catalog's price column.

#include "data/Database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumivara::quantities {

struct BillExportLine {
    std::string Codice, dbREVE, NomeFiltro, um;
    std::int64_t QUANT = 0; // need of the project, in the article's unit
    std::int64_t N = 0;     // units billed
    double conf = 0;        // content of one unit
    double Prezzo = 0;      // unit price
    double Costo = 0;       // what the line costs, rounded to the cent
    double iva = 0;         // VAT rate, percent
    std::string Descrizione;
};

std::vector<BillExportLine> readBillExportLines(Database& project);

// The lines an export writes; none, with message 52248 shown, when no catalog
// is open on the project's connection.
std::optional<std::vector<BillExportLine>> billLinesToExport(Database& project);

} // namespace lumivara::quantities
