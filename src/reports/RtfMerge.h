#pragma once
// The RTF merge engine of the document reports: fills an RTF template
// (docs/rtf-merge-tags.md) from named in-memory datasets. Bands repeat their
// content for each visible row of a dataset, calling the scan hook before
// each row (it may filter other datasets); user functions return RTF that
// goes into the output as it is and is never read again, so picture bytes
// may hold any character.

#include "reports/ReportDataset.h"
#include "reports/RtfTemplate.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumivara {

// An argument as a user function receives it: a quoted text of the template
// (a report variable), a number, or the value of a field.
struct FunctionArgument {
    TagArgument::Kind kind = TagArgument::Kind::Text;
    std::string text;
};

// Returns RTF; throws MergeError to stop the run with its text.
using UserFunction = std::function<std::string(const std::vector<FunctionArgument>&)>;
using ScanHook = std::function<void(ReportDataset&)>;

// How numbers, amounts and dates are written in the document's language.
struct DocumentNumberStyle {
    char decimalSeparator = ',';
    char thousandsSeparator = '.';
    std::string currencySymbol = "€";
};

// Numbers in a document's language: a decimal point in English only.
DocumentNumberStyle documentNumberStyle(int languageCode);

// A field's value as the document shows it (before RTF escaping).
std::string formatFieldValue(const ReportValue& value, FieldType type, std::string_view format,
                             const DocumentNumberStyle& style);
// Text (UTF-8) as RTF: "\", "{", "}" escaped, characters outside ASCII as
// \'hh in Windows-1252 or \uN? beyond it, line breaks as \line.
std::string rtfFieldText(std::string_view utf8);

class RtfMerge {
public:
    // The datasets stay owned by the caller and must outlive the merge.
    void addDataset(ReportDataset& dataset);
    void setFunction(const std::string& name, UserFunction function);
    void setScanHook(ScanHook hook) { scanHook_ = std::move(hook); }
    void setNumberStyle(DocumentNumberStyle style) { style_ = std::move(style); }

    // The merged document. Throws MergeError: an unreadable tag, a tag naming
    // an unknown dataset, field or function (all checked before anything is
    // merged), or the error of a user function.
    std::string merge(std::string_view templateRtf);

    // Reads the template, merges and writes the output whole (a temporary
    // file, then renamed). On failure shows the message, writes nothing and
    // returns false: 1506 and the path for a missing template, 3650 and the
    // path when the output cannot be written, the merge error's text.
    bool mergeFile(const std::string& templatePath, const std::string& outputPath);

private:
    ReportDataset* dataset(std::string_view name) const;
    void check(const std::vector<TemplateNode>& nodes) const;
    void checkField(const TemplateNode& node, const FieldReference& field) const;
    void checkArgument(const TemplateNode& node, const TagArgument& argument) const;
    void render(const std::vector<TemplateNode>& nodes, std::string& out);
    void renderBand(const TemplateNode& node, std::string& out);
    bool conditionHolds(const TemplateNode& node) const;
    ReportValue argumentValue(const TagArgument& argument) const;
    std::string argumentText(const TagArgument& argument) const;

    std::vector<ReportDataset*> datasets_;
    std::map<std::string, UserFunction> functions_; // keyed by the lower-case name
    ScanHook scanHook_;
    DocumentNumberStyle style_;
};

} // namespace lumivara
