#pragma once
// The catalog's stored queries of the bill of quantities, the tables they
// need, and the one price column every priced query reads.

#include "data/CatalogAccess.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lumivara::quantities {

// The recomputation's queries in running order; "TXCALCOLO_LOAD2" runs
// after "TXCALCOLO_LOAD" only when the catalog has a table named exactly
// "TXCALCOLO_TMP_2".
const std::vector<std::string>& recomputationQueries();
inline constexpr const char* optionalLoadQuery = "TXCALCOLO_LOAD2";
inline constexpr const char* optionalLoadTable = "TXCALCOLO_TMP_2";
inline constexpr const char* totalsQuery = "QTot";

// The parameter of the priced queries (QTot, QTotFiltro, QSTAMPACM_A): 1
// reads "PrezzoUN_Euro", 0 "PrezzoUN".
inline constexpr const char* priceParameter = "ColonnaPrezzo";
std::int64_t priceParameterValue(const std::string& priceColumn);

// Runs a query of the bill with the price column of the loaded catalog
// bound, whatever other parameters it is given.
QueryResult runBillQuery(Database& project, const std::string& name);

// Whether the catalog has a table of exactly this name (letter case too).
bool catalogHasTableNamedExactly(Database& project, const std::string& name);

// The tables and stored queries the bill needs that the open project or
// its catalog lacks, by name; empty when everything is there.
std::vector<std::string> missingBillParts(Database& project);

} // namespace lumivara::quantities
