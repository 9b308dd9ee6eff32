// The bill as an XLSX workbook: the columns of the CSV export with numbers
// stored as numbers, and a total row a designer can read without a
// recalculation.
#include "app/Messages.h"
#include "app/TextOps.h"
#include "quantities/BillExportColumns.h"
#include "quantities/BillExports.h"
#include "quantities/WholeFileExport.h"

#include <xlsxwriter.h>

#include <cmath>

namespace lumivara::quantities {

namespace {

// The longest text a cell holds.
constexpr std::size_t kCellTextLimit = 32767;

// A text as a cell holds it: line breaks as LF, the one a cell knows (the
// workbook's XML would turn a CR into LF on reading anyway), and no longer
// than a cell takes.
std::string workbookText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i] == '\r' ? '\n' : text[i];
    }
    return utf8Left(out, kCellTextLimit);
}

class Workbook {
public:
    explicit Workbook(const std::string& path) : book_(workbook_new(path.c_str())) {
        if (!book_)
            return;
        sheet_ = workbook_add_worksheet(book_, msg(95055_msg).c_str());
        bold_ = workbook_add_format(book_);
        format_set_bold(bold_);
        money_ = workbook_add_format(book_);
        format_set_num_format(money_, "0.00");
        count_ = workbook_add_format(book_);
        format_set_num_format(count_, "0");
        boldMoney_ = workbook_add_format(book_);
        format_set_bold(boldMoney_);
        format_set_num_format(boldMoney_, "0.00");
    }
    ~Workbook() {
        if (book_)
            workbook_close(book_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Writes everything, closes the book; false when anything failed.
    bool write(const std::vector<BillExportLine>& lines) {
        if (!book_ || !sheet_)
            return false;
        const auto& columns = billExportColumns();
        const auto headings = billExportHeadings();
        for (lxw_col_t c = 0; c < columns.size(); ++c) {
            check(worksheet_set_column(sheet_, c, c, columns[c].width, nullptr));
            check(worksheet_write_string(sheet_, 0, c, headings[c].c_str(), bold_));
        }
        worksheet_freeze_panes(sheet_, 1, 0);
        lxw_row_t row = 1;
        double total = 0;
        for (const auto& line : lines) {
            for (lxw_col_t c = 0; c < columns.size(); ++c)
                writeCell(row, c, columns[c].value(line), columns[c].kind);
            total += line.Costo;
            ++row;
        }
        writeTotal(row, std::round(total * 100) / 100);
        const lxw_error closed = workbook_close(book_);
        book_ = nullptr;
        return ok_ && closed == LXW_NO_ERROR;
    }

private:
    void check(lxw_error error) { ok_ = ok_ && error == LXW_NO_ERROR; }

    void writeCell(lxw_row_t row, lxw_col_t col, const CellValue& value, CellKind kind) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            if (!text->empty())
                check(worksheet_write_string(sheet_, row, col, workbookText(*text).c_str(), nullptr));
            return;
        }
        lxw_format* format = kind == CellKind::Money ? money_ : kind == CellKind::Count ? count_ : nullptr;
        check(worksheet_write_number(sheet_, row, col, std::get<double>(value), format));
    }

    // The net total under the cost column, its label beside it; the formula
    // carries the computed value for readers that do not recalculate.
    void writeTotal(lxw_row_t row, double total) {
        const auto& columns = billExportColumns();
        lxw_col_t cost = 0;
        while (cost < columns.size() && !(columns[cost].heading == 95068_msg))
            ++cost;
        if (cost == 0 || cost == columns.size())
            return;
        check(worksheet_write_string(sheet_, row, cost - 1, msg(3409_msg).c_str(), bold_));
        if (row == 1) {
            check(worksheet_write_number(sheet_, row, cost, 0, boldMoney_));
            return;
        }
        char range[LXW_MAX_CELL_RANGE_LENGTH];
        lxw_rowcol_to_range(range, 1, cost, row - 1, cost);
        const std::string formula = std::string("=SUM(") + range + ")";
        check(worksheet_write_formula_num(sheet_, row, cost, formula.c_str(), boldMoney_, total));
    }

    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format *bold_ = nullptr, *money_ = nullptr, *count_ = nullptr, *boldMoney_ = nullptr;
    bool ok_ = true;
};

} // namespace

bool exportBillXlsx(Database& project, const std::string& path) {
    const auto lines = billLinesToExport(project);
    if (!lines)
        return false;
    WholeFileExport file(project, path);
    if (!file.ready())
        return false;
    Workbook book(file.temporaryPath());
    return book.write(*lines) ? file.commit() : file.fail();
}

} // namespace lumivara::quantities
