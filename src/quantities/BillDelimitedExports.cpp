// The bill as delimited text: the tab-separated text export and CSV.
#include "quantities/BillExportColumns.h"
#include "quantities/BillExportLines.h"
#include "quantities/BillExports.h"
#include "quantities/WholeFileExport.h"

#include <cstdio>

namespace lumivara::quantities {

namespace {

// Line breaks (CR LF, LF or CR) and TABs become one blank each: a lone CR
// left in a field would split the row in most readers, a TAB would shift
// the columns.
std::string flattened(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '\r' && i + 1 < field.size() && field[i + 1] == '\n')
            ++i;
        out += (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
    }
    return out;
}

std::string rightAligned(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%10.2f", value);
    return text;
}

std::string textExport(const std::vector<BillExportLine>& lines) {
    std::string out;
    for (const auto& line : lines) {
        for (const std::string& field :
             {flattened(line.Codice), flattened(line.dbREVE), flattened(line.um), std::to_string(line.QUANT),
              rightAligned(line.conf), rightAligned(line.Prezzo), flattened(line.Descrizione)})
            out += field + '\t';
        out += "\r\n";
    }
    return out + "\r\n";
}

// A field as RFC 4180 has it: quoted, with its quotes doubled, when it holds
// a comma, a quote or a line break.
std::string csvField(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string out = "\"";
    for (const char c : field)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + '"';
}

std::string csvExport(const std::vector<BillExportLine>& lines) {
    std::string out = "\xEF\xBB\xBF"; // byte-order mark: spreadsheets then read UTF-8
    auto row = [&out](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            out += (i ? "," : "") + csvField(fields[i]);
        out += "\r\n";
    };
    row(billExportHeadings());
    const auto& columns = billExportColumns();
    for (const auto& line : lines) {
        std::vector<std::string> fields;
        for (const auto& column : columns)
            fields.push_back(delimitedText(column.value(line), column.kind));
        row(fields);
    }
    return out;
}

bool writeExport(Database& project, const std::string& path,
                 std::string (*content)(const std::vector<BillExportLine>&)) {
    const auto lines = billLinesToExport(project);
    if (!lines)
        return false;
    WholeFileExport file(project, path);
    return file.writeAndCommit(content(*lines));
}

} // namespace

bool exportBillText(Database& project, const std::string& path) { return writeExport(project, path, textExport); }

bool exportBillCsv(Database& project, const std::string& path) { return writeExport(project, path, csvExport); }

} // namespace lumivara::quantities
