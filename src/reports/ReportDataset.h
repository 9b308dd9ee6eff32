#pragma once
// A named in-memory table handed to the RTF merge engine: typed fields, rows,
// a current row and a filter. The filter is a list of field values compared
// as the project database compares them (text without regard to case), never
// a filter text, so a group name holding an apostrophe filters like any other.

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lumivara {

enum class FieldType { Text, Memo, Integer, Double, Currency, Boolean, Date, DateTime };

struct ReportField {
    std::string name;
    FieldType type = FieldType::Text;
    // Characters kept of a text; 0 for no limit.
    std::size_t size = 0;
};

// Empty (null), text, whole number, real number or yes/no. Dates are ISO texts
// ("2026-03-01" or "2026-03-01 10:30:00").
using ReportValue = std::variant<std::monostate, std::string, long long, double, bool>;

// The value as a number (text read with "."); 0 when it is none.
double numberOf(const ReportValue& value);
// True for yes, a non-zero number or a non-empty text.
bool isTrue(const ReportValue& value);
// Jet's comparison: numbers by value, texts without regard to case, an empty
// value equal only to an empty one. Negative, zero or positive.
int compareValues(const ReportValue& a, const ReportValue& b);

class ReportDataset {
public:
    ReportDataset(std::string name, std::vector<ReportField> fields);

    const std::string& name() const { return name_; }
    const std::vector<ReportField>& fields() const { return fields_; }
    // Index of a field by name without regard to case; -1 when there is none.
    int fieldIndex(std::string_view field) const;

    // Appends a row; the fields not named stay empty. A name the dataset does
    // not have is a programming error (std::logic_error). Values are converted
    // to the field's type and texts cut to its size.
    void append(std::initializer_list<std::pair<std::string_view, ReportValue>> values);
    // Changes one value of a row (converted as by append).
    void setValue(std::size_t row, std::string_view field, ReportValue value);
    void clear();
    std::size_t rowCount() const { return rows_.size(); }

    // Rows that pass the filter, in insertion order (or in the order of the
    // index field when one is set).
    std::vector<std::size_t> visibleRows() const;
    void setFilter(std::vector<std::pair<std::string, ReportValue>> fieldEquals);
    void clearFilter() { filter_.clear(); }
    // Orders the rows by a field (stable).
    void setIndexField(std::string_view field);

    // The current row: set by a band as it walks the rows; otherwise the first
    // visible row. Empty values when no row is visible.
    void setCurrentRow(std::size_t row) { current_ = row; }
    void clearCurrentRow() { current_ = static_cast<std::size_t>(-1); }
    ReportValue value(std::string_view field) const;
    ReportValue valueAt(std::size_t row, int fieldIndex) const { return rows_.at(row).at(fieldIndex); }

private:
    ReportValue converted(const ReportField& field, ReportValue value) const;
    int requireField(std::string_view field) const;
    bool passesFilter(std::size_t row) const;

    std::string name_;
    std::vector<ReportField> fields_;
    std::vector<std::vector<ReportValue>> rows_;
    std::vector<std::pair<int, ReportValue>> filter_;
    int indexField_ = -1;
    std::size_t current_ = static_cast<std::size_t>(-1);
};

} // namespace lumivara
