#pragma once
// The columns later releases added to the catalog: each is added to an older
// catalog, with its starting value, when it is missing.

#include <optional>
#include <string>
#include <vector>

namespace lumivara {

struct CatalogUpgradeStep {
    std::string table;
    std::string column;
    std::string type;                    // SQLite column definition after the name
    std::optional<std::string> setValue; // SQL literal written into every row after adding
};

const std::vector<CatalogUpgradeStep>& catalogUpgradeSteps();

bool addedByCatalogUpgrade(const std::string& table, const std::string& column);

} // namespace lumivara
