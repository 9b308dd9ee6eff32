#pragma once
// The columns of the bill's tabular exports (CSV and XLSX): heading, kind of
// value and the value of each line, so both exports carry the same table.

#include "app/MessageId.h"
#include "quantities/BillExportLines.h"

#include <string>
#include <variant>
#include <vector>

namespace lumivara::quantities {

enum class CellKind {
    Text,
    Count,   // a whole number
    Decimal, // as precise as it is stored
    Money,   // two decimals
};

using CellValue = std::variant<std::string, double>;

struct BillExportColumn {
    MessageId heading;
    CellKind kind;
    double width; // in characters, for the workbook
    CellValue (*value)(const BillExportLine&);
};

const std::vector<BillExportColumn>& billExportColumns();

// The headings in the current language.
std::vector<std::string> billExportHeadings();
// A value as a delimited text writes it: numbers with "." decimals, money
// with two, others in the fewest digits that read back the same.
std::string delimitedText(const CellValue& value, CellKind kind);

} // namespace lumivara::quantities
