/*
 * Copies the attached catalog's tables into a fresh InMemoryCatalog and then makes that catalog
 * current. loadCatalog drives one CatalogLoader through its load steps in a fixed order and calls
 * the optional reset hooks between them. Everything is built into a local object, which replaces
 * catalog() only after every step has succeeded. Translated texts are loaded afterwards, and then
 * the user is told which manifold types and valve positions did not fit the in-memory capacities.
 * Each row is read through CatalogRowReader, which names the catalog file when a column is
 * missing.
 */
#include "data/CatalogAccess.h"

#include "app/Messages.h"
#include "app/TranslatedTexts.h"
#include "app/UserInterface.h"
#include "data/CatalogRowReader.h"
#include "data/FirmSettingsReader.h"
#include "data/InMemoryCatalog.h"

#include <ctime>
#include <optional>

namespace lumivara {

namespace {

// Text capacities of the in-memory entries.
constexpr std::size_t codeChars = 20;
// Capacities count UTF-8 characters, not bytes, because CatalogRowReader::text cuts its result
// with utf8Left.
constexpr std::size_t descriptionChars = 50;
constexpr std::size_t manifoldCodeChars = 50;
constexpr std::size_t labelChars = 8;
constexpr std::size_t levelNameChars = 50;

// The path SQLite reports for the attached schema, used only to name the file in error messages.
// When the query yields no text, the schema name is used instead.
std::string attachedFile(Database& project, const char* schema) {
    auto file = project.scalar("SELECT file FROM pragma_database_list WHERE name = ?", {std::string(schema)});
    return file && std::holds_alternative<std::string>(*file) ? std::get<std::string>(*file) : std::string(schema);
}

// The local calendar date on which the price column is chosen. tm_year counts from 1900 and tm_mon
// from 0, hence the offsets.
std::chrono::year_month_day today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year{local.tm_year + 1900} / std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
           std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

// Fills target_ one table at a time. Each load method appends to target_ without clearing it, so
// calling one twice would add its rows twice. What does not fit the fixed capacities is recorded
// in leftOut_.
class CatalogLoader {
public:
    CatalogLoader(Database& project, InMemoryCatalog& target)
        : project_(project), target_(target), file_(attachedFile(project, catalogSchema)) {}

    void loadPanels() {
        // Columns read with optional* may be missing from the table; they then read as 0 or false.
        loadCodedTable("AQVYArtpann", "cod_calcolo", &Panel::cod_calcolo, target_.panels,
                       [](const CatalogRowReader& row, Panel& panel) {
                           panel.desc = row.text("desc", descriptionChars);
                           panel.Pas = row.integer("Pas");
                           panel.Resistenza = row.real("Resistenza");
                           panel.Lambda = row.optionalReal("Lambda");
                           panel.HBugna = row.optionalReal("HBugna");
                           panel.MassettoSottoTubo = row.optionalReal("MassettoSottoTubo");
                           panel.Percentuale = row.optionalReal("Percentuale");
                           panel.doppioAttacco = row.optionalFlag("doppioAttacco");
                       });
    }

    void loadPipes() {
        loadCodedTable("AQVYArttubi", "cod_calcolo", &Pipe::cod_calcolo, target_.pipes,
                       [](const CatalogRowReader& row, Pipe& pipe) {
                           pipe.desc = row.text("desc", descriptionChars);
                           pipe.diame = row.real("diame");
                           pipe.spess = row.real("spess");
                           pipe.rugosita = row.real("rugosita");
                           pipe.Conduttivita = row.real("Conduttivita");
                           pipe.arvalv1 = row.real("arvalv1");
                           pipe.arvalv2 = row.real("arvalv2");
                       });
    }

    void loadSystems() {
        // Panel and pipe codes are cut to the same codeChars as the codes loadCodedTable reads, so
        // a system's codes can match the loaded panels and pipes; "codditta" is read uncut.
        loadCodedTable("AQVYSistema", "CodPav", &tabTabxC::CodPav, target_.systems,
                       [](const CatalogRowReader& row, tabTabxC& system) {
                           system.Descr = row.text("Descr", descriptionChars);
                           system.Codpann = row.text("Codpann", codeChars);
                           system.Codtubo = row.text("Codtubo", codeChars);
                           system.codditta = row.text("codditta");
                           system.LambdaE = row.real("LambdaE");
                       });
    }

    // The join leaves out types without valve rows; types are numbered in
    // order of rising "tdmax", then code. Types beyond the 20 numbers and
    // positions beyond a type's 50 are left out and named afterwards.
    void loadManifoldTypes() {
        // Without a "Portata" column, every position's flow is 0.
        bool withFlows = catalogHasColumn(project_, "AQVYDATIVALV", "Portata");
        // "Nome" and "TipoTaratura" are columns the catalog upgrade adds, so this query relies on
        // the upgrade having run. Ordering by tdmax, then code, then position keeps each type's
        // rows together, so a change of code marks a new type.
        Statement rows = project_.prepare(
            std::string("SELECT c.tdmax, v.c1 AS tc, v.Nposiz, v.Posiz, v.kv3 AS kv, c.um, c.dpc1, c.dpc2, c.dpc3, "
                        "c.dpd1, c.dpd2, c.dpd3, c.Nome, c.TipoTaratura") +
            (withFlows ? ", v.Portata" : "") +
            " FROM catalog.AQVYDATI_colle AS c INNER JOIN catalog.AQVYDATIVALV AS v ON c.c1 = v.c1"
            " ORDER BY c.tdmax, v.c1, v.Nposiz");
        CatalogRowReader row(rows, "AQVYDATI_colle", file_);
        TDati_tecnici_collettore* type = nullptr;
        // Starts empty, so the first row never counts as the same type as a previous one.
        std::optional<std::string> previousCode;
        while (rows.step()) {
            const std::string code = row.text("tc", manifoldCodeChars);
            const bool sameType = previousCode == code;
            previousCode = code;
            // Rows A, A, B: the first A takes slot 0, the second A adds a position, and B takes
            // slot 1. Once the slot count reaches manifoldTypeCount, a new code is recorded as
            // left out and type becomes null, so the rest of its rows are skipped.
            if (!sameType && target_.loadedManifoldTypes == InMemoryCatalog::manifoldTypeCount) {
                leftOut_.manifoldTypes.push_back(code);
                type = nullptr;
            } else if (!sameType) {
                type = &target_.manifoldTypes[static_cast<std::size_t>(target_.loadedManifoldTypes++)];
            }
            if (!type)
                continue;
            // The type's header fields are rewritten from each of its rows; the values of its last
            // row stay.
            type->c1 = code;
            type->um = row.integer("um");
            type->tdmax = row.real("tdmax");
            type->dpc1 = row.real("dpc1");
            type->dpc2 = row.real("dpc2");
            type->dpc3 = row.real("dpc3");
            type->dpd1 = row.real("dpd1");
            type->dpd2 = row.real("dpd2");
            type->dpd3 = row.real("dpd3");
            type->Nome = row.text("Nome");
            type->TipoTaratura = row.integer("TipoTaratura");
            // At most maxPositions positions are kept per type; each further one is recorded by
            // its label.
            if (type->positions.size() < TDati_tecnici_collettore::maxPositions)
                type->positions.push_back(
                    {row.text("Posiz", labelChars), row.real("kv"), withFlows ? row.real("Portata") : 0.0});
            else
                leaveOutPosition(code, row.text("Posiz", labelChars));
        }
    }

    // Merges consecutive left-out positions of one type into a single entry, which relies on a
    // type's rows arriving together. If type "X" drops "11", "12" and "13", the entry becomes {X,
    // 11, 13, 3}.
    void leaveOutPosition(const std::string& type, const std::string& label) {
        auto& positions = leftOut_.valvePositions;
        if (positions.empty() || positions.back().type != type)
            positions.push_back({type, label, label, 0});
        positions.back().last = label;
        ++positions.back().count;
    }

    void loadSpacingRules() {
        // "aumento_emissione" is selected unconditionally and is added by the catalog upgrade,
        // while "calcoloLambda" is optional and reads as 0 when absent.
        bool withLambda = catalogHasColumn(project_, "AQVYteopra", "calcoloLambda");
        Statement rows = project_.prepare(
            std::string("SELECT Pas, Ditta, Teo, Pra, Pasnom, res_prg, res_manuale, marg_prg, marg_manuale, "
                        "passominimo, aumento_emissione") +
            (withLambda ? ", calcoloLambda" : "") + " FROM catalog.AQVYteopra ORDER BY Pas, rowid");
        CatalogRowReader row(rows, "AQVYteopra", file_);
        while (rows.step()) {
            TabTeoPra rule;
            rule.Pas = row.integer("Pas");
            rule.Ditta = row.text("Ditta");
            rule.Teo = row.real("Teo");
            rule.Pra = row.real("Pra");
            rule.Pasnom = row.text("Pasnom", labelChars);
            rule.res_prg = row.flag("res_prg");
            rule.res_manuale = row.flag("res_manuale");
            rule.marg_prg = row.flag("marg_prg");
            rule.marg_manuale = row.flag("marg_manuale");
            rule.passominimo = row.integer("passominimo");
            rule.aumento_emissione = row.real("aumento_emissione");
            rule.calcoloLambda = withLambda ? row.real("calcoloLambda") : 0.0;
            target_.spacingRules.push_back(std::move(rule));
        }
    }

    void loadFirmSettings() {
        target_.firm = readFirmSettings(project_, file_);
        // The price column depends on the firm settings and on the day the catalog is loaded.
        target_.priceColumn = choosePriceColumn(target_.firm, today());
    }

    void loadLevelNames() {
        Statement rows = project_.prepare("SELECT LivelloT FROM catalog.AQVY_filtri ORDER BY rowid");
        CatalogRowReader row(rows, "AQVY_filtri", file_);
        // The capacity is tested before step(), so no row beyond maxLevelNames is fetched.
        while (target_.levelNames.size() < InMemoryCatalog::maxLevelNames && rows.step())
            target_.levelNames.push_back(row.text("LivelloT", levelNameChars));
    }

private:
    // One entry per row, in table order; the first row without a code ends
    // the table.
    template <typename Entry, typename Fill>
    void loadCodedTable(const char* table, const char* codeColumn, std::string Entry::*code,
                        std::vector<Entry>& entries, Fill fill) {
        // "SELECT *" makes optional columns available whenever the table has them, because
        // CatalogRowReader finds columns by name.
        Statement rows = project_.prepare(std::string("SELECT * FROM catalog.") + table + " ORDER BY rowid");
        CatalogRowReader row(rows, table, file_);
        while (rows.step()) {
            Entry entry;
            // The code is cut to codeChars before the empty test. A row whose code reads empty
            // ends the load, and later rows are ignored even if they have a code.
            entry.*code = row.text(codeColumn, codeChars);
            if ((entry.*code).empty())
                break;
            fill(row, entry);
            entries.push_back(std::move(entry));
        }
    }

public:
    // What the in-memory catalog could not hold.
    struct LeftOutPositions {
        std::string type, first, last; // the type's code, the first and last label left out
        int count = 0;
    };
    struct LeftOut {
        std::vector<std::string> manifoldTypes;
        std::vector<LeftOutPositions> valvePositions;
    };
    const LeftOut& leftOut() const { return leftOut_; }

private:
    Database& project_;
    InMemoryCatalog& target_;
    std::string file_;
    LeftOut leftOut_;
};

// A hook that is not set is null and is skipped.
void callHook(void (*hook)()) {
    if (hook)
        hook();
}

// Names what was left out, so that a designer knows which types the
// calculation cannot choose.
void reportLeftOut(MessageId id, const std::vector<std::string>& items) {
    if (items.empty())
        return;
    std::string text = msg(id);
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? " " : ", ") + items[i];
    userInterface().showMessageText(text);
}

} // namespace

void loadCatalog(Database& project) {
    // Built aside and swapped in whole: a catalog that fails to load leaves
    // the previous one in place.
    InMemoryCatalog loaded;
    // The constructor already queries the attached file name, so the catalog schema has to be
    // attached by then.
    CatalogLoader loader(project, loaded);
    // Both hooks run before the swap, so they have run even if a later load step throws and the
    // previous catalog stays.
    callHook(catalogLoadHooks().resetIndexObjects);
    loader.loadPanels();
    loader.loadPipes();
    loader.loadSystems();
    callHook(catalogLoadHooks().resetHeatOutputCache);
    loader.loadManifoldTypes();
    loader.loadSpacingRules();
    loader.loadFirmSettings();
    loader.loadLevelNames();
    // After this move, a failure in loading the translated texts no longer restores the previous
    // catalog.
    catalog() = std::move(loaded);
    translatedTexts().load(project, catalogSchema);
    reportLeftOut(84000_msg, loader.leftOut().manifoldTypes);
    std::vector<std::string> positions;
    for (const auto& p : loader.leftOut().valvePositions)
        positions.push_back(p.type + " (" + p.first + (p.count > 1 ? " … " + p.last : "") + ")");
    reportLeftOut(84001_msg, positions);
}

} // namespace lumivara
