/*
 * Builds the yields table of a system: finds its catalog records, sizes its detailed rows under
 * the absolute limits of the room temperature, keeps the spacings that a firm rule lets the user
 * fix and formats each kept row as eleven cells. The rows can then be joined into the file text
 * and written. The project floor limit is applied again only after the rows are built.
 */
#include "calc/YieldsTable.h"

#include "app/FileOps.h"
#include "calc/ProjectYields.h"
#include "calc/SystemTable.h"
#include "calc/TFMax.h"
#include "calc/TableCache.h"
#include "data/InMemoryCatalog.h"

#include <cmath>
#include <cstdio>

namespace lumivara {

namespace {

std::string fixed(double value, int width, int decimals) {
    char buffer[64];
    // Right-aligned in at least `width` characters, e.g. 21.25 with width 6 and 2 decimals gives "
    // 21.25"; a wider number is never cut.
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
    return buffer;
}

// The firm's rule that lets the user fix this spacing in either zone.
const TabTeoPra* fixableRule(const InMemoryCatalog& catalog, const tabTabxC& system, int pitch, int spacing) {
    // The rule's spacing must be a whole multiple of the panel pitch; a pitch of zero or less
    // matches nothing, which also keeps the modulo from dividing by zero.
    for (const TabTeoPra& rule : catalog.spacingRules)
        if (rule.Pas == spacing && rule.Ditta == system.codditta && pitch > 0 && rule.Pas % pitch == 0 &&
            (rule.res_manuale || rule.marg_manuale))
            return &rule;
    return nullptr;
}

} // namespace

std::optional<std::vector<YieldsRow>> computeYieldsTable(const InMemoryCatalog& catalog, TFMax& limits,
                                                         SystemRowStore& store, const YieldsRequest& request) {
    SystemRecords records = findSystemRecords(catalog, request.systemCode);
    if (records.failure != TableFailure::None)
        return std::nullopt;
    limits.SetAbsoluteLimits(request.roomTemperature);
    std::vector<DetailedRow> detailed =
        BuildDetailedSystemTable(systemInputs(records, request.screedThickness), limits, store);
    limits.ApplyProjectFloorLimit(request.projectFloorLimit);

    std::vector<YieldsRow> rows;
    for (const DetailedRow& detail : detailed) {
        const SystemRow& row = detail.row;
        const TabTeoPra* rule = fixableRule(catalog, *records.system, records.panel->Pas, row.spacing);
        if (!rule)
            continue;
        // resa, e.g. K_H 5.0 with an emission increase of 1.1 gives 5.5.
        YieldsRow listed{detail, row.kH * rule->aumento_emissione, {}};
        // Cells follow kYieldsHeader's order; the spacing shows the rule's nominal name when it
        // has one.
        listed.cells = {fixed(request.screedThickness, 3, 0),
                        records.panel->desc,
                        records.system->Codtubo,
                        fixed(row.coveringResistance, 6, 2),
                        rule->Pasnom.empty() ? std::to_string(row.spacing) : rule->Pasnom,
                        fixed(listed.resa, 6, 2),
                        fixed(request.roomTemperature, 3, 0),
                        fixed(row.qGOccupied, 4, 0),
                        fixed(yieldsFloorTemperature(request.roomTemperature, row.qGOccupied), 4, 1),
                        fixed(row.qGPerimeter, 4, 0),
                        fixed(yieldsFloorTemperature(request.roomTemperature, row.qGPerimeter), 4, 1)};
        rows.push_back(std::move(listed));
    }
    return rows;
}

std::string yieldsFileText(const std::vector<YieldsRow>& rows) {
    // Every cell is followed by a semicolon, as in the header, and each line ends in CR LF.
    std::string text = std::string(kYieldsHeader) + "\r\n";
    for (const YieldsRow& row : rows) {
        for (const std::string& cell : row.cells)
            text += cell + ";";
        text += "\r\n";
    }
    return text;
}

bool writeYieldsFile(const std::string& path, const std::vector<YieldsRow>& rows) {
    return writeFileAtomically(path, yieldsFileText(rows));
}

} // namespace lumivara
