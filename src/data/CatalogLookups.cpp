/*
 * Answers the project rules' single-row questions from catalog and data tables, named without a
 * schema so that SQLite finds them in whichever attached database holds them. Each method first
 * checks that its tables are available and otherwise returns its not-found value, so it works
 * without a catalog. Text codes are compared with NOCASE, and where several rows match, the first
 * in rowid order wins, except in covering, which orders nothing. Spacings are rounded to the
 * nearest integer before being compared with "Pas".
 */
#include "data/CatalogLookups.h"

#include "data/Database.h"

#include <cmath>

namespace lumivara {

bool CatalogLookups::available(const char* table) const {
    return db_.scalar("SELECT 1 FROM pragma_table_list WHERE name = ? COLLATE NOCASE", {std::string(table)})
        .has_value();
}

std::optional<CatalogSystem> CatalogLookups::system(const std::string& CodPav) const {
    if (!available("AQVYSistema"))
        return std::nullopt;
    Statement query = db_.prepare("SELECT CodPav, Descr, Codtubo, Codpann, codditta FROM AQVYSistema "
                                  "WHERE CodPav = ? COLLATE NOCASE ORDER BY rowid LIMIT 1");
    query.bind(1, CodPav);
    if (!query.step())
        return std::nullopt;
    // The fields follow the SELECT order: CodPav, Descr, Codtubo, Codpann, codditta.
    return CatalogSystem{query.getText(0), query.getText(1), query.getText(2), query.getText(3), query.getText(4)};
}

bool CatalogLookups::pipeExists(const std::string& cod_calcolo) const {
    // Any matching row is enough, so duplicate codes do not matter.
    return available("AQVYArttubi") &&
           db_.scalar("SELECT 1 FROM AQVYArttubi WHERE cod_calcolo = ? COLLATE NOCASE", {cod_calcolo}).has_value();
}

std::string CatalogLookups::manifoldTypeWarning(const std::string& c1) const {
    if (!available("AQVYDATI_colle"))
        return {};
    auto warning = db_.scalar("SELECT Warning FROM AQVYDATI_colle WHERE c1 = ? COLLATE NOCASE ORDER BY rowid LIMIT 1",
                              {c1});
    // A NULL or non-text "Warning" gives an empty string, the same as a missing table or row.
    return warning && std::holds_alternative<std::string>(*warning) ? std::get<std::string>(*warning) : std::string();
}

std::optional<BuildingType> CatalogLookups::buildingType(const std::string& impianto) const {
    // No table and no matching row both give an empty optional.
    if (!available("AqvyTipo_impianto"))
        return std::nullopt;
    Statement query = db_.prepare(
        "SELECT defa_tempamb, defa_codriv, defa_temp_sotto, defa_spess_massetto, defa_ru_sotto, defa_maxpa, "
        "defa_maxlung, defa_mindtls, defa_maxdtls, defa_mindt, defa_maxdt, defa_cod_pav FROM AqvyTipo_impianto "
        "WHERE impianto = ? COLLATE NOCASE ORDER BY rowid LIMIT 1");
    query.bind(1, impianto);
    if (!query.step())
        return std::nullopt;
    BuildingType type;
    type.defa_tempamb = query.getDouble(0);
    type.defa_codriv = query.getInt(1);
    type.defa_temp_sotto = query.getDouble(2);
    type.defa_spess_massetto = query.getDouble(3);
    type.defa_ru_sotto = query.getDouble(4);
    type.defa_maxpa = query.getDouble(5);
    type.defa_maxlung = query.getDouble(6);
    type.defa_mindtls = query.getDouble(7);
    type.defa_maxdtls = query.getDouble(8);
    type.defa_mindt = query.getDouble(9);
    type.defa_maxdt = query.getDouble(10);
    type.defa_cod_pav = query.getText(11);
    return type;
}

FirmDefaults CatalogLookups::firm() const {
    FirmDefaults firm;
    // A missing table and an empty table both give the default-constructed FirmDefaults; otherwise
    // only the first row is read.
    if (!available("AQVYELDITTE"))
        return firm;
    Statement query = db_.prepare("SELECT impianto, circ_separati, Defa_uscite_colle, Nmax_uscite_colle "
                                  "FROM AQVYELDITTE ORDER BY rowid LIMIT 1");
    if (query.step()) {
        firm.impianto = query.getText(0);
        firm.circ_separati = query.getBool(1);
        firm.Defa_uscite_colle = query.getInt(2);
        firm.Nmax_uscite_colle = query.getInt(3);
    }
    return firm;
}

std::optional<FloorCovering> CatalogLookups::covering(std::int64_t codice) const {
    if (!available("pavimenti"))
        return std::nullopt;
    // An exact integer match without an ORDER BY, so with duplicate codes any one of the matching
    // rows may be returned.
    Statement query = db_.prepare("SELECT codice, Descrizione, Valore FROM pavimenti WHERE codice = ? LIMIT 1");
    query.bind(1, codice);
    if (!query.step())
        return std::nullopt;
    return FloorCovering{query.getInt(0), query.getText(1), query.getDouble(2)};
}

bool CatalogLookups::manualSpacingAllowed(const std::string& CodPav, double spacing) const {
    // All three tables are required, because the query joins them.
    if (!available("AQVYSistema") || !available("AQVYteopra") || !available("AQVYArtpann"))
        return false;
    // A panel without a pitch restricts nothing.
    Statement query = db_.prepare(
        "SELECT 1 FROM AQVYSistema AS s "
        "INNER JOIN AQVYteopra AS r ON r.Ditta = s.codditta COLLATE NOCASE "
        "LEFT JOIN AQVYArtpann AS p ON p.cod_calcolo = s.Codpann COLLATE NOCASE "
        "WHERE s.CodPav = ? COLLATE NOCASE AND r.Pas = ? AND r.res_manuale <> 0 "
        "AND (IFNULL(p.Pas, 0) <= 0 OR r.Pas % p.Pas = 0) LIMIT 1");
    // A spacing of 149.6 binds 150. With a panel pitch of 50, 150 % 50 = 0 and the spacing is
    // allowed; with a pitch of 40, 150 % 40 = 30 and it is refused. The LEFT JOIN keeps a system
    // whose panel is missing, and IFNULL then treats it as having no pitch.
    query.bind(1, CodPav).bind(2, static_cast<std::int64_t>(std::llround(spacing)));
    return query.step();
}

std::string CatalogLookups::spacingLabel(double spacing) const {
    // Rounds half away from zero: 0.4 gives 0 and returns "0" without a query, while 149.5 gives
    // 150.
    const auto value = static_cast<std::int64_t>(std::llround(spacing));
    if (value == 0)
        return "0";
    if (available("AQVYteopra")) {
        auto label = db_.scalar("SELECT Pasnom FROM AQVYteopra WHERE Pas = ? ORDER BY Pas, rowid LIMIT 1", {value});
        // A NULL or non-text "Pasnom" falls back to the integer's digits, so 150 gives "150".
        if (label && std::holds_alternative<std::string>(*label))
            return std::get<std::string>(*label);
    }
    return std::to_string(value);
}

} // namespace lumivara
