/*
 * Stores rows of typed values for the merge engine and converts each value to its field's type as
 * it is written, so filters and sorting later compare like with like. The filter and the index
 * order are not kept in the rows: visibleRows recomputes them on every call. value() reads the
 * current row or falls back to the first visible one. compareValues supplies both the equality the
 * filter uses and the order the index uses.
 */
#include "reports/ReportDataset.h"

#include "app/Numbers.h"
#include "app/TextOps.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace lumivara {

namespace {

// This is the same value clearCurrentRow stores; value() treats any index at or past the row count
// as having no current row.
constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

bool isEmpty(const ReportValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

std::string textOf(const ReportValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* whole = std::get_if<long long>(&value))
        return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value))
        return formatNumber(*real);
    // Yes is "-1" and no is "0", the same numbers numberOf gives a yes/no.
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "-1" : "0";
    return {};
}

} // namespace

double numberOf(const ReportValue& value) {
    if (const auto* whole = std::get_if<long long>(&value))
        return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? -1.0 : 0.0;
    if (const auto* text = std::get_if<std::string>(&value))
        return readNumberLenient(*text);
    return 0.0;
}

bool isTrue(const ReportValue& value) {
    // Any non-empty text counts as true, "0" included; only numbers and yes/no are tested by their
    // value.
    if (const auto* text = std::get_if<std::string>(&value))
        return !text->empty();
    return !isEmpty(value) && numberOf(value) != 0.0;
}

int compareValues(const ReportValue& a, const ReportValue& b) {
    // An empty value sorts before every other value.
    if (isEmpty(a) || isEmpty(b))
        return isEmpty(a) == isEmpty(b) ? 0 : (isEmpty(a) ? -1 : 1);
    const bool aText = std::holds_alternative<std::string>(a);
    const bool bText = std::holds_alternative<std::string>(b);
    if (aText && bText) {
        const std::string left = upperAscii(std::get<std::string>(a));
        const std::string right = upperAscii(std::get<std::string>(b));
        return left < right ? -1 : (left == right ? 0 : 1);
    }
    // A text against a number, or two values that are not texts, compare as numbers through
    // numberOf.
    const double left = numberOf(a), right = numberOf(b);
    return left < right ? -1 : (left == right ? 0 : 1);
}

ReportDataset::ReportDataset(std::string name, std::vector<ReportField> fields)
    : name_(std::move(name)), fields_(std::move(fields)) {}

int ReportDataset::fieldIndex(std::string_view field) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (equalsIgnoreCase(fields_[i].name, field))
            return static_cast<int>(i);
    return -1;
}

int ReportDataset::requireField(std::string_view field) const {
    const int index = fieldIndex(field);
    if (index < 0)
        throw std::logic_error(name_ + " has no field " + std::string(field));
    return index;
}

ReportValue ReportDataset::converted(const ReportField& field, ReportValue value) const {
    if (isEmpty(value))
        return value;
    switch (field.type) {
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Date:
    case FieldType::DateTime: {
        std::string text = textOf(value);
        // The limit counts UTF-8 characters, not bytes: size 3 keeps "Mül" of "Müller".
        if (field.size > 0 && utf8Length(text) > field.size)
            text = utf8Left(text, field.size);
        return text;
    }
    case FieldType::Integer:
        // llround rounds halves away from zero, so 2.5 stores 3 and -2.5 stores -3.
        return static_cast<long long>(std::llround(numberOf(value)));
    case FieldType::Double:
    case FieldType::Currency:
        return numberOf(value);
    case FieldType::Boolean:
        // The conversion goes through isTrue, so the text "0" stores yes.
        return isTrue(value);
    }
    return value;
}

void ReportDataset::append(std::initializer_list<std::pair<std::string_view, ReportValue>> values) {
    // Fields that are not named stay empty, and a field named twice keeps the later value.
    std::vector<ReportValue> row(fields_.size());
    for (const auto& [field, value] : values) {
        // An unknown name throws before push_back, so no partial row is added.
        const int index = requireField(field);
        row[index] = converted(fields_[index], value);
    }
    rows_.push_back(std::move(row));
}

void ReportDataset::setValue(std::size_t row, std::string_view field, ReportValue value) {
    const int index = requireField(field);
    // rows_.at throws std::out_of_range for a row past the end.
    rows_.at(row)[index] = converted(fields_[index], std::move(value));
}

void ReportDataset::clear() {
    // The fields stay, while the rows, filter, index field and current row are reset.
    rows_.clear();
    filter_.clear();
    indexField_ = -1;
    current_ = kNoRow;
}

void ReportDataset::setFilter(std::vector<std::pair<std::string, ReportValue>> fieldEquals) {
    // Replaces any earlier filter. Values are converted like stored ones, so an Integer field
    // filtered by 2.6 matches rows holding 3.
    filter_.clear();
    for (auto& [field, value] : fieldEquals) {
        const int index = requireField(field);
        filter_.emplace_back(index, converted(fields_[index], std::move(value)));
    }
}

void ReportDataset::setIndexField(std::string_view field) {
    indexField_ = requireField(field);
}

bool ReportDataset::passesFilter(std::size_t row) const {
    // An empty filter passes every row.
    return std::all_of(filter_.begin(), filter_.end(), [&](const auto& condition) {
        return compareValues(rows_[row][condition.first], condition.second) == 0;
    });
}

std::vector<std::size_t> ReportDataset::visibleRows() const {
    std::vector<std::size_t> visible;
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (passesFilter(row))
            visible.push_back(row);
    if (indexField_ >= 0)
        std::stable_sort(visible.begin(), visible.end(), [&](std::size_t a, std::size_t b) {
            return compareValues(rows_[a][indexField_], rows_[b][indexField_]) < 0;
        });
    return visible;
}

ReportValue ReportDataset::value(std::string_view field) const {
    const int index = requireField(field);
    std::size_t row = current_;
    // The current row counts only while it exists and passes the filter. Otherwise the first
    // visible row, in index order, answers, at the cost of a full scan on each call.
    if (row >= rows_.size() || !passesFilter(row)) {
        const auto visible = visibleRows();
        if (visible.empty())
            return {};
        row = visible.front();
    }
    return rows_[row][index];
}

} // namespace lumivara
