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
    double ordered = 0;     // what the units hold, in the article's unit (N x conf)
    double packageContent = 0; // what one package holds, in the article's unit
    double packages = 0;    // packages ordered: whole packs, rolls or pieces
    double Prezzo = 0;      // unit price, to the cent as the bill shows it
    double Costo = 0;       // what the line costs, rounded to the cent
    double iva = 0;         // VAT rate, percent
    std::string Descrizione;
};

std::vector<BillExportLine> readBillExportLines(Database& project);

// The packages of an article billed in N units of `conf` each: packaged
// articles (multiplo_confezione above 0) come in packs of the package step
// (CONFEZIONE rounded, halves to even) units, the others one unit a package
// (a roll, a piece, a metre).
struct Packaging {
    double content = 0; // in the article's unit
    double count = 0;
};
Packaging packagingOf(std::int64_t N, double conf, double CONFEZIONE, double multiplo_confezione);

// The lines an export writes; none, with message 52248 shown, when no catalog
// is open on the project's connection.
std::optional<std::vector<BillExportLine>> billLinesToExport(Database& project);

} // namespace lumivara::quantities
