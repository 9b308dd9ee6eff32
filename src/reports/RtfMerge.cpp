/*
 * Fills an RTF template from the datasets and user functions registered beforehand. merge parses
 * the template into nodes and checks every dataset, field and function they name before writing
 * anything. It then renders depth-first: raw RTF is copied, and field values are formatted in the
 * document's number style and escaped. Function results go in unescaped, bands repeat their body
 * for each visible row, and conditions pick the body or the else body. mergeFile wraps merge with
 * reading, atomic writing and the user's messages. Registration must precede merge, and the
 * datasets must stay alive through it.
 */
#include "reports/RtfMerge.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "app/Numbers.h"
#include "app/TextOps.h"
#include "app/UserInterface.h"
#include "reports/ReportText.h"

#include <cmath>

namespace lumivara {

DocumentNumberStyle documentNumberStyle(int languageCode) {
    // Language 1 gets a decimal point and comma grouping; every other code gets the comma and the
    // point.
    if (effectiveLanguage(languageCode) == 1)
        return {'.', ',', "€"};
    return {',', '.', "€"};
}

namespace {

// Digits of a rounded amount grouped by thousands: 1234567.891 with 2
// decimals gives "1.234.567,89" in the Italian style. Halves go to the even
// neighbour, as everywhere in the program.
std::string formatDecimal(double value, int decimals, bool grouped, const DocumentNumberStyle& style) {
    const double scale = std::pow(10.0, decimals);
    std::string plain = formatFixed(roundHalfToEven(value * scale) / scale, decimals);
    // If rounding leaves "-0.00", as -0.004 with 2 decimals may, the sign is dropped.
    if (plain == "-" + formatFixed(0.0, decimals))
        plain.erase(0, 1);
    const bool negative = !plain.empty() && plain[0] == '-';
    const std::size_t point = plain.find('.');
    // The whole digits without sign or decimals: "-1234.50" gives "1234".
    std::string whole = plain.substr(negative ? 1 : 0, (point == std::string::npos ? plain.size() : point) - (negative ? 1 : 0));
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits after it: with 7
        // digits, before the 2nd and the 5th.
        if (grouped && i > 0 && (whole.size() - i) % 3 == 0)
            out += style.thousandsSeparator;
        out += whole[i];
    }
    if (point != std::string::npos)
        out += style.decimalSeparator + plain.substr(point + 1);
    return negative ? "-" + out : out;
}

// "2026-03-01 10:30:00" as "01/03/2026" (and " 10:30" with the time).
std::string formatDate(const std::string& iso, bool withTime) {
    // Anything that does not start as YYYY-MM-DD, the empty string included, comes back unchanged.
    if (iso.size() < 10 || iso[4] != '-' || iso[7] != '-')
        return iso;
    std::string out = iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
    if (withTime && iso.size() >= 16)
        out += " " + iso.substr(11, 5);
    return out;
}

int patternDecimals(std::string_view format) {
    const std::size_t point = format.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(format.size() - point - 1);
}

} // namespace

std::string formatFieldValue(const ReportValue& value, FieldType type, std::string_view format,
                             const DocumentNumberStyle& style) {
    // An empty value prints as nothing, whatever its format.
    if (std::holds_alternative<std::monostate>(value))
        return {};
    // A date format on a non-text value prints an empty string, since formatDate returns its
    // too-short input.
    if (format == "date" || format == "datetime")
        return formatDate(std::get_if<std::string>(&value) ? std::get<std::string>(value) : std::string(),
                          format == "datetime");
    // Currency is the symbol, a blank and the amount grouped with 2 decimals: 1234.5 gives "€
    // 1.234,50" in the default style.
    if (format == "currency")
        return style.currencySymbol + " " + formatDecimal(numberOf(value), 2, true, style);
    // A number pattern sets the decimals, and a comma in it turns on grouping.
    if (!format.empty())
        return formatDecimal(numberOf(value), patternDecimals(format), format.find(',') != std::string_view::npos, style);
    switch (type) {
    case FieldType::Date:
    case FieldType::DateTime:
        // Without a format, dates and date-times alike print the date alone.
        return formatDate(std::get<std::string>(value), false);
    case FieldType::Double:
    case FieldType::Currency: {
        // Only the first point becomes the style's separator, and there is no grouping.
        std::string text = formatNumber(numberOf(value));
        if (const std::size_t point = text.find('.'); point != std::string::npos)
            text[point] = style.decimalSeparator;
        return text;
    }
    case FieldType::Boolean:
        return isTrue(value) ? "1" : "0";
    case FieldType::Integer:
        // std::llround sends halves away from zero, unlike the even rounding of formatDecimal.
        return std::to_string(std::llround(numberOf(value)));
    case FieldType::Text:
    case FieldType::Memo:
        break;
    }
    return std::get_if<std::string>(&value) ? std::get<std::string>(value) : std::string();
}

std::string rtfFieldText(std::string_view utf8) {
    std::string out;
    const std::u32string text = codePointsOf(utf8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR followed by LF is skipped, so the pair makes a single \line; a lone CR or LF makes
        // one too.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n' || text[i] == '\r')
            out += "\\line ";
        else
            appendPrintoutCharacter(out, text[i]);
    }
    // appendPrintoutCharacter leaves Windows-1252 bytes raw; this pass turns those above 0x7F into
    // \'hh, so "é" ends as \'e9.
    return rtfEscapedHighBytes(out);
}

// Only the pointer is kept; with two datasets of one name, lookups find the one added first.
void RtfMerge::addDataset(ReportDataset& dataset) { datasets_.push_back(&dataset); }

void RtfMerge::setFunction(const std::string& name, UserFunction function) {
    // Names that differ only in case share one entry, and the later function replaces the earlier.
    functions_[lowerAscii(name)] = std::move(function);
}

ReportDataset* RtfMerge::dataset(std::string_view name) const {
    for (ReportDataset* dataset : datasets_)
        if (equalsIgnoreCase(dataset->name(), name))
            return dataset;
    return nullptr;
}

// A band reference carries no field name, so only its dataset is checked.
void RtfMerge::checkField(const TemplateNode& node, const FieldReference& field) const {
    const ReportDataset* found = dataset(field.dataset);
    if (found == nullptr)
        throw templateTagError(93001_msg, node.tag, node.line);
    if (!field.field.empty() && found->fieldIndex(field.field) < 0)
        throw templateTagError(93002_msg, node.tag, node.line);
}

void RtfMerge::checkArgument(const TemplateNode& node, const TagArgument& argument) const {
    if (argument.kind == TagArgument::Kind::Field)
        checkField(node, argument.field);
}

void RtfMerge::check(const std::vector<TemplateNode>& nodes) const {
    for (const TemplateNode& node : nodes) {
        switch (node.kind) {
        case TemplateNode::Kind::Raw:
            break;
        case TemplateNode::Kind::Call:
            if (functions_.count(lowerAscii(node.function)) == 0)
                throw templateTagError(93003_msg, node.tag, node.line);
            for (const TagArgument& argument : node.arguments)
                checkArgument(node, argument);
            break;
        case TemplateNode::Kind::Condition:
            // A condition checks its operand, then falls through to check its own field as fields
            // and bands do.
            checkArgument(node, node.operand);
            [[fallthrough]];
        case TemplateNode::Kind::Field:
        case TemplateNode::Kind::Band:
            checkField(node, node.field);
            break;
        }
        // The recursion reaches the bodies of bands and both branches of conditions.
        check(node.body);
        check(node.elseBody);
    }
}

ReportValue RtfMerge::argumentValue(const TagArgument& argument) const {
    switch (argument.kind) {
    case TagArgument::Kind::Field:
        // The dataset is always found, because check has passed before any rendering.
        return dataset(argument.field.dataset)->value(argument.field.field);
    case TagArgument::Kind::Number:
        return readNumberLenient(argument.text);
    case TagArgument::Kind::Text:
        break;
    }
    return argument.text;
}

std::string RtfMerge::argumentText(const TagArgument& argument) const {
    if (argument.kind != TagArgument::Kind::Field)
        return argument.text;
    // Numbers reach functions with "." whatever the document's language.
    static const DocumentNumberStyle plain{'.', ',', ""};
    // A field argument is formatted by its type with no pattern: a Double 3.5 reaches the function
    // as "3.5" in any language.
    const ReportDataset& source = *dataset(argument.field.dataset);
    return formatFieldValue(source.value(argument.field.field),
                            source.fields()[source.fieldIndex(argument.field.field)].type, "", plain);
}

bool RtfMerge::conditionHolds(const TemplateNode& node) const {
    const ReportValue value = dataset(node.field.dataset)->value(node.field.field);
    bool holds = isTrue(value);
    if (!node.op.empty()) {
        // The operand is compared as a value: a number, a text or another field's value.
        const int order = compareValues(value, argumentValue(node.operand));
        holds = node.op == "=" ? order == 0 : node.op == "<>" ? order != 0 : node.op == "<" ? order < 0 :
                node.op == ">" ? order > 0 : node.op == "<=" ? order <= 0 : order >= 0;
    }
    return holds != node.negate;
}

void RtfMerge::renderBand(const TemplateNode& node, std::string& out) {
    ReportDataset& rows = *dataset(node.field.dataset);
    // The rows as the band starts: the hook may filter this dataset too.
    for (std::size_t row : rows.visibleRows()) {
        // Fields of this dataset read the current row while the body renders.
        rows.setCurrentRow(row);
        if (scanHook_)
            scanHook_(rows);
        render(node.body, out);
    }
    rows.clearCurrentRow();
}

void RtfMerge::render(const std::vector<TemplateNode>& nodes, std::string& out) {
    for (const TemplateNode& node : nodes) {
        switch (node.kind) {
        case TemplateNode::Kind::Raw:
            out += node.raw;
            break;
        case TemplateNode::Kind::Field: {
            const ReportDataset& source = *dataset(node.field.dataset);
            const int index = source.fieldIndex(node.field.field);
            out += rtfFieldText(formatFieldValue(source.value(node.field.field), source.fields()[index].type,
                                                 node.format, style_));
            break;
        }
        case TemplateNode::Kind::Call: {
            std::vector<FunctionArgument> arguments;
            for (const TagArgument& argument : node.arguments)
                arguments.push_back({argument.kind, argumentText(argument)});
            // The function's RTF is appended as it is, without escaping.
            out += functions_.at(lowerAscii(node.function))(arguments);
            break;
        }
        case TemplateNode::Kind::Band:
            renderBand(node, out);
            break;
        case TemplateNode::Kind::Condition:
            render(conditionHolds(node) ? node.body : node.elseBody, out);
            break;
        }
    }
}

std::string RtfMerge::merge(std::string_view templateRtf) {
    const std::vector<TemplateNode> nodes = parseRtfTemplate(templateRtf);
    // Because every reference is checked before rendering, an unknown name fails with no partial
    // output, and render can look names up without null tests.
    check(nodes);
    std::string out;
    out.reserve(templateRtf.size() * 2);
    render(nodes, out);
    return out;
}

bool RtfMerge::mergeFile(const std::string& templatePath, const std::string& outputPath) {
    std::string templateRtf;
    if (!readFile(templatePath, templateRtf)) {
        userInterface().showMessageText(msg(1506_msg) + " " + templatePath);
        return false;
    }
    std::string document;
    // Only MergeError is caught and shown; any other exception from a user function leaves
    // mergeFile.
    try {
        document = merge(templateRtf);
    } catch (const MergeError& error) {
        userInterface().showMessageText(error.what());
        return false;
    }
    if (!writeFileAtomically(outputPath, document)) {
        userInterface().showMessageText(msg(3650_msg) + " " + outputPath);
        return false;
    }
    return true;
}

} // namespace lumivara
