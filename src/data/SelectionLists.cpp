/*
 * Builds the choice lists for building types, systems, floor coverings and fixed spacings from
 * tables in the attached catalog and data schemas. Each function checks that its tables exist and
 * returns an empty list otherwise, except spacingChoices, whose lists always start with a "none"
 * entry of value "0". Entries carry the shown text, the stored value and, for building types and
 * systems, a third field (the type code again, or the system's codditta).
 */
#include "data/SelectionLists.h"

#include "data/CatalogTexts.h"
#include "data/Database.h"

namespace lumivara {

std::vector<SelectionEntry> buildingTypeChoices(Database& db) {
    std::vector<SelectionEntry> entries;
    if (!db.tableExists("AQVYTipo_Impianto", "catalog"))
        return entries;
    Statement rows = db.prepare("SELECT descrizione, impianto FROM catalog.AQVYTipo_Impianto "
                                "WHERE oldImpianto = 0 ORDER BY ID");
    while (rows.step())
        entries.push_back({shownBuildingType(rows.getText(1), rows.getText(0)), rows.getText(1), rows.getText(1)});
    return entries;
}

std::vector<SelectionEntry> systemChoices(Database& db, const std::string& buildingType) {
    std::vector<SelectionEntry> entries;
    if (!db.tableExists("AQVYSistema", "catalog"))
        return entries;
    std::string sql = "SELECT Descr, CodPav, codditta FROM catalog.AQVYSistema WHERE oldSistema = 0";
    std::vector<SqlValue> params;
    // An empty building type lists every current system.
    if (!buildingType.empty()) {
        sql += " AND codditta = ?";
        params.emplace_back(buildingType);
    }
    Statement rows = db.prepare(sql + " ORDER BY ID");
    rows.bindAll(params);
    while (rows.step())
        entries.push_back({shownSystemName(rows.getText(1), rows.getText(0)), rows.getText(1), rows.getText(2)});
    return entries;
}

std::vector<SelectionEntry> coveringChoices(Database& db) {
    std::vector<SelectionEntry> entries;
    if (!db.tableExists("pavimenti", "data"))
        return entries;
    Statement rows = db.prepare("SELECT Descrizione, codice FROM data.pavimenti ORDER BY rowid");
    while (rows.step())
        entries.push_back({shownCovering(rows.getText(0)), std::to_string(rows.getInt(1)), {}});
    return entries;
}

SpacingChoices spacingChoices(Database& db, const std::string& CodPav, const std::string& noneText) {
    SpacingChoices choices;
    choices.occupied.push_back({noneText, "0", {}});
    choices.perimeter.push_back({noneText, "0", {}});
    if (!db.tableExists("AQVYSistema", "catalog") || !db.tableExists("AQVYteopra", "catalog"))
        return choices;
    Statement system = db.prepare("SELECT Codpann, codditta FROM catalog.AQVYSistema WHERE CodPav = ? LIMIT 1");
    system.bind(1, CodPav);
    if (!system.step())
        return choices;
    const std::string panel = system.getText(0), firm = system.getText(1);
    // When the panel's Pas is a positive integer, only spacings that are multiples of it are
    // offered. Otherwise step stays 1, every spacing passes, and the modulo never divides by zero;
    // e.g. step 5 keeps 10 and drops 12.
    std::int64_t step = 1;
    if (auto pas = db.scalar("SELECT Pas FROM catalog.AQVYArtpann WHERE cod_calcolo = ? LIMIT 1", {panel});
        pas && std::holds_alternative<std::int64_t>(*pas) && std::get<std::int64_t>(*pas) > 0)
        step = std::get<std::int64_t>(*pas);
    Statement spacings = db.prepare("SELECT Pas, Pasnom, res_manuale, marg_manuale FROM catalog.AQVYteopra "
                                    "WHERE Ditta = ? ORDER BY Pas");
    spacings.bind(1, firm);
    while (spacings.step()) {
        const std::int64_t pas = spacings.getInt(0);
        if (pas % step != 0)
            continue;
        // The entry is shown as Pasnom and stored as Pas in decimal text. The res_manuale and
        // marg_manuale flags put it in the occupied list, the perimeter list, both or neither.
        const SelectionEntry entry{spacings.getText(1), std::to_string(pas), {}};
        if (spacings.getBool(2))
            choices.occupied.push_back(entry);
        if (spacings.getBool(3))
            choices.perimeter.push_back(entry);
    }
    return choices;
}

} // namespace lumivara
