#include "quantities/BillExportLines.h"

#include "app/UserInterface.h"
#include "data/CatalogAccess.h"
#include "app/Numbers.h"
#include "data/CatalogTexts.h"
#include "quantities/BillQueries.h"

#include <cmath>

namespace lumivara::quantities {

namespace {

// A field of a row by column name; a missing column or NULL reads as empty.
class RowReader {
public:
    RowReader(const QueryResult& result, const std::vector<SqlValue>& row) : result_(result), row_(row) {}

    std::string text(const char* column) const {
        const SqlValue* value = find(column);
        if (!value)
            return {};
        if (const auto* s = std::get_if<std::string>(value))
            return *s;
        if (const auto* i = std::get_if<std::int64_t>(value))
            return std::to_string(*i);
        return {};
    }
    double real(const char* column) const {
        const SqlValue* value = find(column);
        if (!value)
            return 0;
        if (const auto* d = std::get_if<double>(value))
            return *d;
        if (const auto* i = std::get_if<std::int64_t>(value))
            return static_cast<double>(*i);
        return 0;
    }
    std::int64_t integer(const char* column) const {
        const SqlValue* value = find(column);
        if (value)
            if (const auto* i = std::get_if<std::int64_t>(value))
                return *i;
        return static_cast<std::int64_t>(real(column));
    }

private:
    const SqlValue* find(const char* column) const {
        const int index = result_.column(column);
        return index < 0 ? nullptr : &row_[static_cast<std::size_t>(index)];
    }
    const QueryResult& result_;
    const std::vector<SqlValue>& row_;
};

} // namespace

Packaging packagingOf(std::int64_t N, double conf, double CONFEZIONE, double multiplo_confezione) {
    const double step = roundHalfToEven(CONFEZIONE);
    const double units = static_cast<double>(N);
    if (multiplo_confezione > 0 && step >= 1)
        return {conf * step, std::ceil(units / step - 1e-9)};
    return {conf, units};
}

std::vector<BillExportLine> readBillExportLines(Database& project) {
    const QueryResult result = runBillQuery(project, "QSTAMPACM_A");
    std::vector<BillExportLine> lines;
    lines.reserve(result.rows.size());
    for (const auto& row : result.rows) {
        const RowReader field(result, row);
        const std::string code = field.text("Codice");
        const std::int64_t units = field.integer("N");
        const double conf = field.real("conf");
        const Packaging packaging =
            packagingOf(units, conf, field.real("CONFEZIONE"), field.real("multiplo_confezione"));
        lines.push_back({.Codice = code,
                         .dbREVE = shownArticleName(code, field.text("dbREVE")),
                         .NomeFiltro = shownLevelName(field.text("NomeFiltro")),
                         .um = shownUnit(field.text("um")),
                         .QUANT = field.integer("QUANT"),
                         .N = units,
                         .conf = conf,
                         .ordered = static_cast<double>(units) * conf,
                         .packageContent = packaging.content,
                         .packages = packaging.count,
                         .Prezzo = roundHalfToEven(field.real("Prezzo") * 100) / 100,
                         .Costo = field.real("Costo"),
                         .iva = field.real("iva"),
                         .Descrizione = shownArticleDescription(code, field.text("Descrizione"))});
    }
    return lines;
}

std::optional<std::vector<BillExportLine>> billLinesToExport(Database& project) {
    if (!project.isOpen() || !project.isAttached(catalogSchema)) {
        showMessage(52248_msg);
        return std::nullopt;
    }
    return readBillExportLines(project);
}

} // namespace lumivara::quantities
