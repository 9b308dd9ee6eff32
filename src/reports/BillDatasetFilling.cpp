// Filling the datasets of the bill document: the heading from the project,
// the articles, picture groups and totals from the catalog's bill queries,
// the rolls from the stored roll assignment, the chosen attachments.
#include "reports/TdPrint.h"

#include "app/Numbers.h"
#include "app/Process.h"
#include "calc/ManifoldWriteBack.h"
#include "data/CatalogAccess.h"
#include "data/CatalogTexts.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"
#include "quantities/BillQueries.h"
#include "reports/QuantityText.h"
#include "reports/RollCircuitsQuery.h"
#include "reports/TechnicalReportData.h"
#include "reports/TechnicalReportLoader.h"

#include <algorithm>
#include <cmath>

namespace lumivara {

namespace {

// Rounds to a step (0.1, 1) with halves to the even neighbour.
double roundTo(double value, double step) { return roundHalfToEven(value / step) * step; }

ReportValue reportValueOf(const SqlValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return static_cast<long long>(*whole);
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return {};
}

std::string textOf(const ReportValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

// A level's name as the document shows it; the same name heads its articles
// and its total, which the document pairs by it.
ReportValue shownLevel(const ReportValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? ReportValue(shownLevelName(*text)) : value;
}

// The cells of one query row by column name; a column the query lacks is empty.
class QueryRow {
public:
    QueryRow(const QueryResult& result, std::size_t row) : result_(result), row_(row) {}
    ReportValue operator[](const char* column) const {
        const int index = result_.column(column);
        return index < 0 ? ReportValue{} : reportValueOf(result_.rows[row_][index]);
    }
    double number(const char* column) const { return numberOf((*this)[column]); }

private:
    const QueryResult& result_;
    std::size_t row_;
};

// Marks the row of articles each level's table ends with, which the template
// keeps on the page of the level's subtotal. With one picture per group the
// level ends with the last article of its last picture group.
void markLastRowsOfLevels(BillDatasets& datasets, bool repeatedPictures) {
    ReportDataset& articles = repeatedPictures ? datasets.TabPanComputo : datasets.TabPanComputoMS;
    const int level = articles.fieldIndex("NomeFiltro");
    const int group = articles.fieldIndex("filtro_cod_immagine");
    const ReportDataset& groups = datasets.TabPanComputo1;
    const auto lastGroupOf = [&](const ReportValue& name) {
        ReportValue last;
        for (std::size_t g = 0; g < groups.rowCount(); ++g)
            if (compareValues(groups.valueAt(g, groups.fieldIndex("NomeFiltro")), name) == 0)
                last = groups.valueAt(g, groups.fieldIndex("cod_immagine"));
        return last;
    };
    for (std::size_t r = 0; r < articles.rowCount(); ++r) {
        const ReportValue name = articles.valueAt(r, level);
        const bool printed = repeatedPictures || compareValues(articles.valueAt(r, group), lastGroupOf(name)) == 0;
        bool later = false;
        for (std::size_t next = r + 1; next < articles.rowCount() && !later; ++next)
            later = compareValues(articles.valueAt(next, level), name) == 0 &&
                    (repeatedPictures || compareValues(articles.valueAt(next, group), articles.valueAt(r, group)) == 0);
        if (printed && !later)
            articles.setValue(r, "UltimaRiga", true);
    }
}

} // namespace

void TdPrint::fillHeading(const TechnicalReportData& data) {
    const ProjectHeader& h = data.header;
    double heatedArea = 0;
    for (const ReportRoom& room : data.rooms)
        heatedArea += room.suppan;
    const std::optional<GeneralData> general = project_.generalData();
    if (data.edition.is("MIRADOR_ESP")) {
        double power = 0, flow = 0, largestDrop = 0;
        for (const ReportManifold& m : data.manifolds) {
            power += m.powerTotal;
            flow += m.flow;
            largestDrop = std::max(largestDrop, m.pressureDrop);
        }
        const double watts = roundHalfToEven(power);
        datasets_.TabProgPann.append({
            {"PROGETTO", h.Progetto}, {"COMMITTENTE", h.Committente}, {"DIRECTOR", h.Direttoredellopera},
            {"TIPO_OPERA", h.Tipodiopera}, {"SISTEMA", data.plantTypeDescription}, {"DATA", h.Data},
            {"PROGETTISTA", h.Progettista},
            {"T_mand", roundTo(general ? general->Temp_progetto : 0, 0.1)},
            {"T_interior", roundTo(general ? general->TempAmb : 0, 0.1)},
            {"T_exterior", roundTo(general ? general->Temp_esterna : 0, 0.1)},
            {"Sup_calefacta", roundTo(heatedArea, 0.1)}, {"cargas_term1", watts},
            {"cargas_term2", roundHalfToEven(watts / 1.163)},
            {"ncolle", static_cast<long long>(data.manifolds.size())},
            {"n_circ", static_cast<long long>(data.circuits.size())},
            {"caudal_tot", roundTo(flow * 3600, 0.1)}, // kg/s of water as l/h
            // The calculated drop (kPa) holds no margin: the edition's 5 kPa go on as printed.
            {"deltaP_tot_en_circuitos", roundHalfToEven((largestDrop + manifoldDropMargin(data.edition.code)) * 100)},
        });
        return;
    }
    const tabTabxC* system = general ? catalog().findSystem(general->cod_pav) : nullptr;
    datasets_.TabProgPann.append({
        {"PROGETTO", h.Progetto}, {"COMMITTENTE", h.Committente}, {"DIRECTOR", h.Direttoredellopera},
        {"PROGETTISTA", h.Progettista}, {"REVISIONE", h.Revisione},
        {"SISTEMA", system ? shownSystemName(system->CodPav, system->Descr) : std::string()},
        {"Sup_calefacta", roundTo(heatedArea, 0.1)},
        {"DATA", h.Data}, {"DATAREVISIONE", h.DataRevisione}, {"Realizzato1", h.Realizzato1},
        {"Realizzato2", h.Realizzato2},
    });
}

void TdPrint::fillPictureGroups(Database& db) {
    const QueryResult groups = runStoredQuery(db, "QConta_immagini");
    for (std::size_t r = 0; r < groups.rows.size(); ++r) {
        const QueryRow row(groups, r);
        if (!isTrue(row["cod_immagine"]))
            continue;
        datasets_.TabPanComputo1.append({{"cod_immagine", row["cod_immagine"]},
                                         {"ConteggioDicod_immagine", row["ConteggioDicod_immagine"]},
                                         {"NomeFiltro", shownLevel(row["NomeFiltro"])}});
    }
}

void TdPrint::fillArticles(Database& db, const BillPrintOptions& options, bool repeatedPictures) {
    const QueryResult articles = quantities::runBillQuery(db, "QSTAMPACM_A");
    const std::string placeholder = places_.pictures.pictures + "/" + kPlaceholderPicture;
    for (std::size_t r = 0; r < articles.rows.size(); ++r) {
        const QueryRow row(articles, r);
        const double conf = row.number("conf");
        const double quantity = options.executiveQuantities ? row.number("N") * conf
                                                            : conf * row.number("AGGIUNTI") + row.number("QUANT");
        const double price = row.number("pu_attivo");
        vatRates_.insert(row.number("iva"));
        const ReportValue code = row["cod_immagine"];
        const std::string picture = findPicture(places_.pictures.pictures, std::get_if<std::string>(&code) ? std::get<std::string>(code) : "");
        ReportDataset& target = repeatedPictures ? datasets_.TabPanComputo : datasets_.TabPanComputoMS;
        const std::string article = textOf(row["Codice"]);
        target.append({{"Codice", row["Codice"]}, {"dbREVE", shownArticleName(article, textOf(row["dbREVE"]))},
                       {"um", shownUnit(textOf(row["um"]))}, {"AGGIUNTI", row["AGGIUNTI"]}, {"QUANT", row["QUANT"]},
                       {"N", row["N"]}, {"NomeFiltro", shownLevel(row["NomeFiltro"])},
                       {"Descrizione", shownArticleDescription(article, textOf(row["Descrizione"]))}, {"conf", conf},
                       {"QuantReal", quantity}, {"pu_attivo", price}, {"Prezzo", price},
                       {"TotPrezzo", price * quantity},
                       {"cod_immagine", picture.empty() ? placeholder : picture}, {"NoImmagine", picture.empty()},
                       {"QuantIntera", std::fabs(quantity - std::round(quantity)) < 1e-9}});
        if (!repeatedPictures) {
            // The group's key stays the query's code, picture found or not.
            const std::size_t added = target.rowCount() - 1;
            target.setValue(added, "filtro_cod_immagine", code);
            target.setValue(added, "vuota", placeholder);
        }
    }
}

void TdPrint::fillTotals(Database& db, const BillPrintOptions& options, bool showPrices) {
    const bool packs = options.executiveQuantities;
    const QueryResult groups = quantities::runBillQuery(db, "QTotFiltro");
    for (std::size_t r = 0; r < groups.rows.size(); ++r) {
        const QueryRow row(groups, r);
        datasets_.TabPanTotaliFiltri.append({{"ID", row["ID"]}, {"NomeFiltro", shownLevel(row["NomeFiltro"])},
                                             {"Tnetto", row[packs ? "Netto" : "Netto_No"]},
                                             {"TIVA", row[packs ? "IVA" : "IVA_No"]},
                                             {"TLordo", row[packs ? "Lordo" : "Lordo_No"]}});
    }
    if (!showPrices)
        return;
    const QueryResult totals = quantities::runBillQuery(db, quantities::totalsQuery);
    if (totals.rows.empty())
        return;
    const QueryRow row(totals, 0);
    const ReportValue net = row[packs ? "TNetto" : "Tnetto_No"];
    datasets_.TabPanTotali.append({{"TNetto_", net}, {"Tnetto", net}, {"TIVA", row[packs ? "TIVA" : "TIVA_No"]},
                                   {"TLordo", row[packs ? "TLordo" : "TLordo_No"]}, {"CheckIVA", options.showVAT}});
    if (datasets_.TabProgPann.rowCount() > 0)
        datasets_.TabProgPann.setValue(0, "prezzoTot", net);
    fillOfferFigures(project_.header().value_or(ProjectHeader{}), numberOf(net), row.number(packs ? "TIVA" : "TIVA_No"));
}

void TdPrint::fillRolls(Database& db, const TechnicalReportData& data) {
    Statement query = db.prepare(kRollCircuitsQuery);
    long long ordinal = 0;
    std::int64_t previous = 0;
    while (query.step()) {
        const std::int64_t roll = query.getInt(0);
        if (ordinal == 0 || roll != previous) {
            datasets_.TabRotoli.append({{"id", static_cast<long long>(roll)}, {"conf", query.getDouble(2)},
                                        {"tubo", query.getText(1)}, {"scarto", query.getDouble(3)},
                                        {"N", ++ordinal}});
            previous = roll;
        }
        std::string valve;
        for (const ReportCircuit& c : data.circuits)
            if (c.id_circuito == query.getInt(8))
                valve = c.V_valv;
        datasets_.TabRotoliCircuiti.append(
            {{"id", static_cast<long long>(roll)},
             {"desc", thousandsText(static_cast<double>(query.getInt(4))) + "- " + query.getText(5)},
             {"codxamb", static_cast<long long>(query.getInt(6))}, {"lungtot", query.getDouble(7)}, {"vt", valve}});
    }
}

void TdPrint::fillAttachments(const std::vector<std::string>& names) {
    long long position = 0;
    for (const std::string& name : names) {
        std::string path;
        for (const std::string& folder : places_.attachmentFolders)
            if (path.empty())
                path = findAttachment(folder, name);
        if (path.empty())
            continue; // a sheet deleted since it was chosen is left out
        ++position;
        datasets_.TabPanInfoTecniche.append(
            {{"ID", position}, {"Filtro", std::to_string(position)}, {"Immagine", path}});
    }
}

void TdPrint::fillDatasets(const BillPrintOptions& chosen) {
    BillPrintOptions options = chosen;
    const TechnicalReportData data = loadTechnicalReportData(project_);
    if (data.edition.is("ZEPHRAND"))
        options.showPrices = true;
    const bool repeatedPictures = catalog().firm.Stampa_immagini_ripetute;
    datasets_.clear();
    vatRates_.clear();
    groupFiltering_ = false;
    datasets_.TabPanCondizioni.append({{"vedoPrezzi", options.showPrices},
                                       {"tipoDesc", static_cast<long long>(options.descriptionKind)},
                                       {"stampaImmaginiRipetute", repeatedPictures},
                                       {"vedoIVA", options.showVAT},
                                       {"stampaRotoli", options.printRolls}});
    Database& db = project_.connection();
    fillHeading(data);
    fillFirm();
    fillOffer(data.header);
    if (!repeatedPictures)
        fillPictureGroups(db);
    fillArticles(db, options, repeatedPictures);
    markLastRowsOfLevels(datasets_, repeatedPictures);
    fillTotals(db, options, options.showPrices);
    fillRolls(db, data);
    fillAttachments(options.attachments);
    datasets_.TabPanTotaliFiltri.setIndexField("ID");
}

} // namespace lumivara
