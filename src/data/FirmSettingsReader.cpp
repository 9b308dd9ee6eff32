/*
 * Reads the firm settings by walking one static list that pairs each catalog column name with a
 * pointer to a FirmSettings member. A visitor picks the row reader's text, real, integer or flag
 * accessor from the member's type, so a new field of a covered type needs only a new list entry.
 * Date columns are read as text and parsed by parseIsoDate, which turns anything malformed into an
 * empty value.
 */
#include "data/FirmSettingsReader.h"

#include "data/CatalogRowReader.h"
#include "data/Database.h"

#include <charconv>

namespace lumivara {

const std::vector<FirmSettingsColumn>& firmSettingsColumns() {
    using F = FirmSettings;
    // Built once, on the first call; the entries' order is the order in which the columns are
    // read.
    static const std::vector<FirmSettingsColumn> columns = {
        {"Codditta", &F::Codditta},
        {"DescrDitta", &F::DescrDitta},
        {"KV3", &F::KV3},
        {"KV1", &F::KV1},
        {"KV2", &F::KV2},
        {"um_perdita", &F::um_perdita},
        {"um_portata", &F::um_portata},
        {"impianto", &F::impianto},
        {"Tmandata1", &F::Tmandata1},
        {"Tmandata2", &F::Tmandata2},
        {"Tmandata_modifica", &F::Tmandata_modifica},
        {"vis_form_u_temp", &F::vis_form_u_temp},
        {"Cambia_temp_auto", &F::Cambia_temp_auto},
        {"Cambia_temp_auto_solo_sfav", &F::Cambia_temp_auto_solo_sfav},
        {"Nmax_uscite_colle", &F::Nmax_uscite_colle},
        {"Defa_uscite_colle", &F::Defa_uscite_colle},
        {"computo_di_massimavis", &F::computo_di_massimavis},
        {"computo_di_massimastampa", &F::computo_di_massimastampa},
        {"computo_IVA_vis", &F::computo_IVA_vis},
        {"ScontoTrasporto", &F::ScontoTrasporto},
        {"Min_supmarg_in_separati", &F::Min_supmarg_in_separati},
        {"Viscambia_rivestimento", &F::Viscambia_rivestimento},
        {"circ_separati", &F::circ_separati},
        {"min_lung_circuito_avverti", &F::min_lung_circuito_avverti},
        {"min_lung_circuito_cancella", &F::min_lung_circuito_cancella},
        {"usa29_se_minore20", &F::usa29_se_minore20},
        {"usa29_se_maggiore20", &F::usa29_se_maggiore20},
        {"CD_Valuta_nazionale", &F::CD_Valuta_nazionale},
        {"Max_deltaK_in_res", &F::Max_deltaK_in_res},
        {"Max_deltaK_in_marg", &F::Max_deltaK_in_marg},
        {"Max_tempav_in_res", &F::Max_tempav_in_res},
        {"Max_tempav_in_marg", &F::Max_tempav_in_marg},
        {"Max_tempav_in_wc", &F::Max_tempav_in_wc},
        {"temp_soglia_per_il_calcolo", &F::temp_soglia_per_il_calcolo},
        {"temp_soglia_per_il_calcolo_wc", &F::temp_soglia_per_il_calcolo_wc},
        {"temp_se_minoresoglia", &F::temp_se_minoresoglia},
        {"temp_se_maggioresoglia", &F::temp_se_maggioresoglia},
        {"temp_se_wc", &F::temp_se_wc},
        {"Resistenza_terreno", &F::Resistenza_terreno},
        {"Doppia_valuta", &F::Doppia_valuta},
        {"DF_Valuta_nazionale", &F::DF_Valuta_nazionale},
        {"Scelta_collettore_prima", &F::Scelta_collettore_prima},
        {"Stampa_immagini_ripetute", &F::Stampa_immagini_ripetute},
        {"Ordinamento_articoli", &F::Ordinamento_articoli},
        {"filtra_impianti", &F::filtra_impianti},
    };
    return columns;
}

namespace {

// Has one overload per alternative of the field variant; std::visit needs all of them, so a new
// member type in the variant needs an overload here too.
struct FieldReader {
    const CatalogRowReader& row;
    const char* column;
    FirmSettings& firm;

    void operator()(std::string FirmSettings::*field) const { firm.*field = row.text(column); }
    void operator()(double FirmSettings::*field) const { firm.*field = row.real(column); }
    void operator()(int FirmSettings::*field) const { firm.*field = row.integer(column); }
    void operator()(bool FirmSettings::*field) const { firm.*field = row.flag(column); }
    // Dates are stored as text; empty or unparseable text gives an empty optional rather than an
    // error.
    void operator()(std::optional<std::chrono::year_month_day> FirmSettings::*field) const {
        firm.*field = parseIsoDate(row.text(column));
    }
};

} // namespace

FirmSettings readFirmSettings(Database& project, const std::string& catalogFile) {
    FirmSettings firm;
    // ORDER BY rowid makes the chosen row the one with the lowest rowid; the "catalog" schema must
    // be attached to the project connection.
    Statement rows = project.prepare("SELECT * FROM catalog.AQVYELDITTE ORDER BY rowid LIMIT 1");
    // With no row, every field keeps its default: empty text, zero, false and no date.
    if (!rows.step())
        return firm;
    CatalogRowReader row(rows, "AQVYELDITTE", catalogFile);
    for (const auto& column : firmSettingsColumns())
        std::visit(FieldReader{row, column.name, firm}, column.field);
    return firm;
}

std::optional<std::chrono::year_month_day> parseIsoDate(std::string_view text) {
    // Only the first ten characters are read, so a trailing time is ignored; the dashes must sit
    // at positions 4 and 7.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // Gives -1 unless exactly `length` characters form an integer; from_chars skips no spaces and
    // takes no '+', so " 1" or "+1" fail, while "-1" parses and is caught by the negative check
    // below.
    auto number = [&](std::size_t from, std::size_t length) {
        int value = -1;
        auto [end, error] = std::from_chars(text.data() + from, text.data() + from + length, value);
        return error == std::errc{} && end == text.data() + from + length ? value : -1;
    };
    int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                     std::chrono::day{static_cast<unsigned>(day)}};
    // ok() rejects month 13, day 0, or a day past its month's length, such as day 30 in month 2,
    // with leap years taken into account.
    if (year < 0 || month < 0 || day < 0 || !date.ok())
        return std::nullopt;
    return date;
}

} // namespace lumivara
