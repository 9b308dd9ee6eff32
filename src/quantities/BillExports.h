#pragma once
// The exports of the open project's bill: a tab-separated text, a copy of the
// layout database, CSV and an XLSX workbook. Each reads the printed lines of
// the bill and writes its file whole (see WholeFileExport): on any failure
// the message is shown (52248 without a catalog, 95050 for a file the program
// has open, 3650 naming the path, "Problem has occured!" without the layout
// template), no file is left and the result is false.

#include "data/Database.h"

#include <optional>
#include <string>

namespace lumivara::quantities {

enum class BillExportFormat { Text, LayoutDatabase, Csv, Xlsx };

// Code, short description, unit, need, content and price (right-aligned in
// 10, 2 decimals), description, each followed by a TAB; CR LF line ends and
// one empty line at the end. Line breaks and TABs inside a field become one
// blank each, so every article stays on one line of seven columns.
bool exportBillText(Database& project, const std::string& path);

// A copy of the layout template with its table "Layout" holding one row per
// line, written in one transaction.
bool exportBillLayoutDatabase(Database& project, const std::string& path,
                              const std::string& layoutTemplate);
// The template the suite ships: suite root + "/Layout.db".
std::string layoutTemplatePath();

// RFC 4180 (comma, CR LF, quotes doubled), UTF-8 with a byte-order mark, "."
// decimals: a header row, then per article code, short description, level
// name, unit, need, units, content, unit price, cost, VAT rate, description.
bool exportBillCsv(Database& project, const std::string& path);

// The CSV's columns as numbers where they are numbers, prices and costs with
// two decimals, a bold frozen header and a total row whose formula carries
// its value.
bool exportBillXlsx(Database& project, const std::string& path);

// The export a file name asks for by its extension (any letter case): .txt,
// .db (layout database), .csv, .xlsx; none for any other.
std::optional<BillExportFormat> billExportFormatForPath(const std::string& path);
// Writes the export of that format (the layout database from the suite's template).
bool exportBill(Database& project, const std::string& path, BillExportFormat format);

// What a window offers for each export: the button's caption, the extension
// without its dot, and the file dialog's filter ("Text (*.ext)").
std::string billExportButtonCaption(BillExportFormat format);
const char* billExportExtension(BillExportFormat format);
std::string billExportFileFilter(BillExportFormat format);

} // namespace lumivara::quantities
