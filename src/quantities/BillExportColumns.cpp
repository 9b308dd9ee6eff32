#include "quantities/BillExportColumns.h"

#include "app/Messages.h"

#include <charconv>
#include <cstdio>

namespace lumivara::quantities {

const std::vector<BillExportColumn>& billExportColumns() {
    using L = const BillExportLine&;
    static const std::vector<BillExportColumn> columns{
        {95060_msg, CellKind::Text, 14, [](L l) -> CellValue { return l.Codice; }},
        {95061_msg, CellKind::Text, 40, [](L l) -> CellValue { return l.dbREVE; }},
        {95062_msg, CellKind::Text, 20, [](L l) -> CellValue { return l.NomeFiltro; }},
        {95063_msg, CellKind::Text, 7, [](L l) -> CellValue { return l.um; }},
        {95064_msg, CellKind::Count, 10, [](L l) -> CellValue { return static_cast<double>(l.QUANT); }},
        {99800_msg, CellKind::Decimal, 10, [](L l) -> CellValue { return l.ordered; }},
        {95066_msg, CellKind::Decimal, 10, [](L l) -> CellValue { return l.packageContent; }},
        {95065_msg, CellKind::Count, 10, [](L l) -> CellValue { return l.packages; }},
        {95067_msg, CellKind::Money, 12, [](L l) -> CellValue { return l.Prezzo; }},
        {95068_msg, CellKind::Money, 12, [](L l) -> CellValue { return l.Costo; }},
        {95069_msg, CellKind::Decimal, 7, [](L l) -> CellValue { return l.iva; }},
        {95070_msg, CellKind::Text, 60, [](L l) -> CellValue { return l.Descrizione; }},
    };
    return columns;
}

std::vector<std::string> billExportHeadings() {
    std::vector<std::string> headings;
    for (const auto& column : billExportColumns())
        headings.push_back(msg(column.heading));
    return headings;
}

std::string delimitedText(const CellValue& value, CellKind kind) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    const double number = std::get<double>(value);
    char digits[64];
    if (kind == CellKind::Money) {
        std::snprintf(digits, sizeof digits, "%.2f", number);
        return digits;
    }
    if (kind == CellKind::Count) {
        std::snprintf(digits, sizeof digits, "%.0f", number);
        return digits;
    }
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return std::string(digits, end);
}

} // namespace lumivara::quantities
