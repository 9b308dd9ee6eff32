#include "quantities/BillQueries.h"

#include "data/InMemoryCatalog.h"

namespace lumivara::quantities {

const std::vector<std::string>& recomputationQueries() {
    static const std::vector<std::string> names{"qcm_agg0",       "qcm_agg01", "QAQVZCALCOLO_agg", "TXCalcolo_DEL",
                                                "TXCALCOLO_LOAD", "TXCalcolo_aqvz", "qtmp_del", "qTMP_load",
                                                "Qcm_agg1",       "Qcm_agg2A"};
    return names;
}

std::int64_t priceParameterValue(const std::string& priceColumn) { return priceColumn == "PrezzoUN_Euro" ? 1 : 0; }

QueryResult runBillQuery(Database& project, const std::string& name) {
    return runStoredQuery(project, name, {{priceParameter, priceParameterValue(catalog().priceColumn)}});
}

bool catalogHasTableNamedExactly(Database& project, const std::string& name) {
    // sqlite_master compares names byte for byte, unlike table lookups.
    return project
        .scalar("SELECT 1 FROM catalog.sqlite_master WHERE type = 'table' AND name = ? COLLATE BINARY", {name})
        .has_value();
}

std::vector<std::string> missingBillParts(Database& project) {
    std::vector<std::string> missing;
    for (const char* table : {"AQVZCM", "AQVZCALCOLO", "AQVZCASI", "AQVZALTERN", "AQVZCM_TMP", "AQVY_filtri", "AQVYQuery"})
        if (!project.tableExists(table, catalogSchema))
            missing.push_back(table);
    for (const char* table : {"TX_CM_ALTERN_UTE", "TX_CM_TMP", "TXCalcolo"})
        if (!project.tableExists(table))
            missing.push_back(table);
    if (!project.tableExists("AQVYQuery", catalogSchema))
        return missing;
    std::vector<std::string> queries = recomputationQueries();
    queries.push_back(totalsQuery);
    for (const auto& name : queries)
        if (!project.scalar("SELECT 1 FROM catalog.AQVYQuery WHERE Nome = ?", {name}))
            missing.push_back(name);
    return missing;
}

} // namespace lumivara::quantities
