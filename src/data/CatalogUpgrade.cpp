#include "data/CatalogUpgrade.h"

#include "app/TextOps.h"
#include "data/CatalogAccess.h"

#include <algorithm>

namespace lumivara {

const std::vector<CatalogUpgradeStep>& catalogUpgradeSteps() {
    // Yes/no columns hold -1/0 like the rest of the catalog.
    static const std::vector<CatalogUpgradeStep> steps = {
        {"AQVYteopra", "aumento_emissione", "REAL", "1"},
        {"AQVYELDITTE", "Scelta_collettore_prima", "INTEGER NOT NULL DEFAULT 0", std::nullopt},
        {"AQVYELDITTE", "Stampa_immagini_ripetute", "INTEGER NOT NULL DEFAULT 0", "-1"},
        {"AQVYELDITTE", "Ordinamento_articoli", "INTEGER", "0"},
        {"AQVYELDITTE", "filtra_impianti", "INTEGER NOT NULL DEFAULT 0", "0"},
        {"AQVYELDITTE", "ScontoTrasporto", "INTEGER NOT NULL DEFAULT 0", "0"},
        {"AQVYDATI_colle", "Nome", "TEXT COLLATE NOCASE", std::nullopt},
        {"AQVYDATI_colle", "TipoTaratura", "INTEGER DEFAULT 0", std::nullopt},
        {"AQVYDATI_colle", "Warning", "TEXT", std::nullopt},
        {"AQVZCM", "importanza", "INTEGER", "1"},
    };
    return steps;
}

bool addedByCatalogUpgrade(const std::string& table, const std::string& column) {
    const auto& steps = catalogUpgradeSteps();
    return std::any_of(steps.begin(), steps.end(), [&](const CatalogUpgradeStep& step) {
        return equalsIgnoreCase(step.table, table) && equalsIgnoreCase(step.column, column);
    });
}

void upgradeCatalog(Database& project) {
    for (const auto& step : catalogUpgradeSteps()) {
        // A column that differs only in letter case counts as present: adding
        // it would fail, and the catalog would then refuse every open.
        if (project.columnExists(step.table, step.column, catalogSchema))
            continue;
        std::string table = std::string(catalogSchema) + "." + quoteIdentifier(step.table);
        // Added and filled together, so a failure never leaves the column
        // without its starting value (a later open would not fill it).
        Transaction transaction(project);
        project.exec("ALTER TABLE " + table + " ADD COLUMN " + quoteIdentifier(step.column) + " " + step.type);
        if (step.setValue)
            project.exec("UPDATE " + table + " SET " + quoteIdentifier(step.column) + " = " + *step.setValue);
        transaction.commit();
    }
}

} // namespace lumivara
