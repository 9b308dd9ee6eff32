// lumivara-cli catalog [--json]: loads the working catalog of the edition as
// a project open does and prints what the calculation will see.

#include "app/JsonText.h"
#include "cli/Command.h"
#include "data/CatalogAccess.h"
#include "data/Database.h"
#include "data/FirmSettingsReader.h"
#include "data/InMemoryCatalog.h"
#include "data/Tdati_file.h"
#include "data/WorkingCatalog.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>

namespace lumivara::cli {

namespace {

using nlohmann::ordered_json;

// Pads the year to four digits and the month and day to two, giving YYYY-MM-DD; an absent date
// gives an empty string, and the 16-byte buffer holds the ten characters plus the terminator.
std::string isoDate(const std::optional<std::chrono::year_month_day>& date) {
    if (!date)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date->year()),
                  static_cast<unsigned>(date->month()), static_cast<unsigned>(date->day()));
    return text;
}

// Visitor for one firm settings column: the generic overload copies the member into the JSON under
// the column's name, and the overload for an optional date writes ISO text or null instead.
struct FirmFieldToJson {
    const FirmSettings& firm;
    ordered_json& out;
    const char* name;

    template <typename Field>
    void operator()(Field FirmSettings::*field) const {
        out[name] = firm.*field;
    }
    void operator()(std::optional<std::chrono::year_month_day> FirmSettings::*field) const {
        out[name] = firm.*field ? ordered_json(isoDate(firm.*field)) : ordered_json(nullptr);
    }
};

// Walks the firm settings column list, so the JSON keys and their order follow that list rather
// than a hand-written one.
ordered_json firmJson(const FirmSettings& firm) {
    ordered_json out = ordered_json::object();
    for (const auto& column : firmSettingsColumns())
        std::visit(FirmFieldToJson{firm, out, column.name}, column.field);
    return out;
}

// Carries the manifold type's number and nests each position's Posiz, kv and Portata as an array;
// printTable prints that array as indented lines under the type's row.
ordered_json manifoldTypeJson(int number, const TDati_tecnici_collettore& type) {
    ordered_json positions = ordered_json::array();
    for (const auto& position : type.positions)
        positions.push_back({{"Posiz", position.Posiz}, {"kv", position.kv}, {"Portata", position.Portata}});
    return {{"number", number},         {"c1", type.c1},     {"Nome", type.Nome}, {"um", type.um},
            {"tdmax", type.tdmax},      {"dpc1", type.dpc1}, {"dpc2", type.dpc2}, {"dpc3", type.dpc3},
            {"dpd1", type.dpd1},        {"dpd2", type.dpd2}, {"dpd3", type.dpd3}, {"TipoTaratura", type.TipoTaratura},
            {"positions", positions}};
}

// Builds the whole catalog as one ordered JSON object; both the --json output and the text tables
// are made from it, so the two show the same content in the same order.
ordered_json catalogJson(const InMemoryCatalog& cat) {
    ordered_json out;
    out["panels"] = ordered_json::array();
    for (const auto& p : cat.panels)
        out["panels"].push_back({{"cod_calcolo", p.cod_calcolo}, {"desc", p.desc}, {"Pas", p.Pas},
                                 {"Resistenza", p.Resistenza}, {"Lambda", p.Lambda}, {"HBugna", p.HBugna},
                                 {"MassettoSottoTubo", p.MassettoSottoTubo}, {"Percentuale", p.Percentuale},
                                 {"doppioAttacco", p.doppioAttacco}});
    out["pipes"] = ordered_json::array();
    for (const auto& p : cat.pipes)
        out["pipes"].push_back({{"cod_calcolo", p.cod_calcolo}, {"desc", p.desc}, {"diame", p.diame},
                                {"spess", p.spess}, {"rugosita", p.rugosita}, {"Conduttivita", p.Conduttivita},
                                {"arvalv1", p.arvalv1}, {"arvalv2", p.arvalv2}});
    out["systems"] = ordered_json::array();
    for (const auto& s : cat.systems)
        out["systems"].push_back({{"CodPav", s.CodPav}, {"Descr", s.Descr}, {"Codpann", s.Codpann},
                                  {"Codtubo", s.Codtubo}, {"codditta", s.codditta}, {"LambdaE", s.LambdaE}});
    out["manifoldTypes"] = ordered_json::array();
    // Manifold types are looked up by number from 1 up to loadedManifoldTypes, and the returned
    // pointer is dereferenced directly, so each number in that range must resolve to a type.
    for (int number = 1; number <= cat.loadedManifoldTypes; ++number)
        out["manifoldTypes"].push_back(manifoldTypeJson(number, *cat.manifoldType(number)));
    out["spacingRules"] = ordered_json::array();
    for (const auto& r : cat.spacingRules)
        out["spacingRules"].push_back({{"Pas", r.Pas}, {"Ditta", r.Ditta}, {"Teo", r.Teo}, {"Pra", r.Pra},
                                       {"Pasnom", r.Pasnom}, {"res_prg", r.res_prg}, {"res_manuale", r.res_manuale},
                                       {"marg_prg", r.marg_prg}, {"marg_manuale", r.marg_manuale},
                                       {"passominimo", r.passominimo}, {"aumento_emissione", r.aumento_emissione},
                                       {"calcoloLambda", r.calcoloLambda}});
    out["levelNames"] = cat.levelNames;
    out["firm"] = firmJson(cat.firm);
    out["priceColumn"] = cat.priceColumn;
    return out;
}

// Prints a heading with the row count, then each row's scalar fields as key=value on one line,
// strings bare and other values as JSON text; arrays are skipped there, and only a "positions"
// array gets its own indented lines.
void printTable(const std::string& title, const ordered_json& rows) {
    std::cout << title << " (" << rows.size() << ")\n";
    for (const auto& row : rows) {
        std::cout << ' ';
        for (const auto& [key, value] : row.items())
            if (!value.is_array())
                std::cout << ' ' << key << '=' << (value.is_string() ? value.get<std::string>() : jsonText(value));
        std::cout << '\n';
        if (row.contains("positions"))
            for (const auto& position : row["positions"])
                std::cout << "    " << position["Posiz"].get<std::string>() << " kv=" << jsonText(position["kv"])
                          << " Portata=" << jsonText(position["Portata"]) << '\n';
    }
}

void printText(const ordered_json& cat) {
    printTable("Panels", cat["panels"]);
    printTable("Pipes", cat["pipes"]);
    printTable("Systems", cat["systems"]);
    printTable("Manifold types", cat["manifoldTypes"]);
    printTable("Spacing rules", cat["spacingRules"]);
    std::cout << "Level names (" << cat["levelNames"].size() << ")\n";
    for (const auto& name : cat["levelNames"])
        std::cout << "  " << name.get<std::string>() << '\n';
    // The firm object is wrapped in a one-element array so printTable shows it as a single row
    // with a count of 1.
    printTable("Firm settings", ordered_json::array({cat["firm"]}));
    std::cout << "Price column: " << cat["priceColumn"].get<std::string>() << '\n';
}

// The --json flag is removed first, so positional(0, 0) then rejects any other argument or option.
int runCatalog(const std::vector<std::string>& args) {
    Arguments arguments(args);
    bool json = arguments.flag("--json");
    arguments.positional(0, 0);
    const std::string& working = currentFile().catalogFile;
    // The working catalog is provided from the edition's master catalog before anything attaches
    // it.
    provideWorkingCatalog(currentFile().masterCatalogFile(), working);
    // No project is open here: a private in-memory one carries the connection.
    Database scratch(":memory:", Database::OpenMode::Create);
    // Attach, upgrade, then load: catalog() is read just below only after loadCatalog has run on
    // the attached and upgraded catalog.
    attachCatalog(scratch, working, currentFile().dataDatabase());
    upgradeCatalog(scratch);
    loadCatalog(scratch);
    ordered_json out = catalogJson(catalog());
    if (json)
        std::cout << jsonText(out, 2) << '\n';
    else
        printText(out);
    return 0;
}

// The static object registers the command during static initialisation by appending it to
// commands().
const RegisterCommand registration{{"catalog", "[--json]",
                                    "loads the edition's working catalog and prints panels, pipes, systems, "
                                    "manifold types, spacing rules, level names and firm settings",
                                    runCatalog}};

} // namespace

} // namespace lumivara::cli
