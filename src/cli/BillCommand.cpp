/*
 * Implements the bill command: opens and calculates a project, runs the bill computation, and
 * gathers the printed bill lines, totals, alternative groups and warnings into one JSON object. It
 * then either exports the lines, writes the RTF document and optionally a PDF copy of it, or
 * writes nothing. Finally it prints the JSON or a fixed-width text table. The JSON is built right
 * after the computation, before any file is written.
 */
#include "app/JsonText.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "app/TextOps.h"
#include "cli/CalculatedProject.h"
#include "cli/Command.h"
#include "data/CatalogAccess.h"
#include "data/CatalogTexts.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"
#include "quantities/BillAlternatives.h"
#include "quantities/BillComputation.h"
#include "quantities/BillExports.h"
#include "quantities/BillQueries.h"
#include "reports/PdfCopy.h"
#include "reports/RtfMerge.h"
#include "reports/TdPrint.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace lumivara::cli {

namespace {

using nlohmann::ordered_json;

// Maps a SQL value to JSON by the alternative it holds; any other alternative becomes JSON null.
ordered_json jsonValue(const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return *integer;
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return nullptr;
}

// The printed lines of the bill, with the fields a script reads.
ordered_json articles(Database& project) {
    QueryResult lines = quantities::runBillQuery(project, "QSTAMPACM_A");
    ordered_json out = ordered_json::array();
    for (const auto& row : lines.rows) {
        ordered_json article;
        auto field = [&](const char* key, const char* column) {
            // column() gives a negative index when the query lacks the column; the key is still
            // written, as null, so every article has the same keys.
            const int index = lines.column(column);
            article[key] = index < 0 ? ordered_json() : jsonValue(row[static_cast<std::size_t>(index)]);
        };
        for (const char* name : {"Codice", "dbREVE", "Livellon", "NomeFiltro", "um", "conf", "QUANT", "QT", "AGGIUNTI"})
            field(name, name);
        field("N", "N");
        // The script-facing key PrezzoUN takes the active unit price column pu_attivo.
        field("PrezzoUN", "pu_attivo");
        for (const char* name : {"iva", "Costo", "Scarto"})
            field(name, name);
        // The code is read before the translations below because the article name's shown text
        // depends on it.
        const std::string code = article["Codice"].is_string() ? article["Codice"].get<std::string>() : std::string();
        // Only string values are translated; a null from a missing column stays null.
        auto shown = [&](const char* key, auto&& translate) {
            if (article[key].is_string())
                article[key] = translate(article[key].get<std::string>());
        };
        shown("dbREVE", [&](const std::string& text) { return shownArticleName(code, text); });
        shown("NomeFiltro", [](const std::string& text) { return shownLevelName(text); });
        shown("um", [](const std::string& text) { return shownUnit(text); });
        out.push_back(article);
    }
    return out;
}

ordered_json billJson(Database& project, const quantities::BillOutcome& outcome) {
    const quantities::BillTotals& t = outcome.totals;
    ordered_json out{{"articles", articles(project)},
                     {"totals",
                      {{"TNetto", t.TNetto},
                       {"TIVA", t.TIVA},
                       {"TLordo", t.TLordo},
                       {"Tnetto_No", t.Tnetto_No},
                       {"TIVA_No", t.TIVA_No},
                       {"TLordo_No", t.TLordo_No}}},
                     {"alternatives", ordered_json::array()},
                     {"warnings", ordered_json::array()},
                     {"priceColumn", catalog().priceColumn}};
    // Each group carries its shown heading and shown choice under the ALT1 and ALT2 keys that
    // printBill reads.
    for (const auto& group : quantities::alternativeGroups(project))
        out["alternatives"].push_back({{"OGGETTO1", group.OGGETTO1},
                                       {"COD_CALCOLO", group.COD_CALCOLO},
                                       {"ALT1", group.shownHeading},
                                       {"ALTERN", group.ALTERN},
                                       {"ALT2", group.shownChoice},
                                       {"choices", group.shownChoices}});
    for (const auto& warning : outcome.warnings)
        out["warnings"].push_back(
            {{"Codice", warning.Codice}, {"dbREVE", warning.dbREVE}, {"Nwarning", warning.Nwarning}});
    return out;
}

// A number of the printed table, with the decimal separator of its language.
std::string fixed(double value, int decimals) {
    char text[64];
    // The number is formatted with snprintf, then every '.' is swapped for the run language's
    // separator, e.g. 3.14159 with 2 decimals and a comma separator gives 3,14.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '.', documentNumberStyle(process().language).decimalSeparator);
    return shown;
}

// Left-aligned in a column of `width` characters, counted as a reader sees
// them (UTF-8); a longer text is cut at a character.
std::string column(const std::string& text, std::size_t width) {
    std::size_t characters = 0, end = 0;
    // Counts characters, not bytes: each step takes one lead byte plus the continuation bytes
    // (10xxxxxx) after it. E.g. "Città" with width 3 gives "Cit"; with width 8, its five
    // characters use six bytes and three spaces are added.
    while (end < text.size() && characters < width) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        ++characters;
    }
    // characters never exceeds width, so the subtraction cannot wrap; a cut text gets no padding.
    return text.substr(0, end) + std::string(width - characters, ' ');
}

std::string number(const ordered_json& value) {
    // Integers print with no decimals, other numbers with two, and anything else, such as a null
    // quantity, as a dash.
    return value.is_number() ? fixed(value.get<double>(), value.is_number_integer() ? 0 : 2) : std::string("-");
}

// Right-aligned in a column of `width` characters.
std::string rightColumn(const std::string& text, std::size_t width) {
    const std::string padded = column(text, width);
    // The padding is the bytes column() added beyond the text; putting them in front right-aligns
    // it. When the text was cut, padding is zero and the cut text is returned.
    const std::size_t padding = padded.size() - std::min(padded.size(), text.size());
    return padding == 0 ? padded : std::string(padding, ' ') + text;
}

// The table in the language of the run: headings, levels, article names and
// units as the reader's language writes them.
void printBill(const ordered_json& bill) {
    constexpr std::size_t codeWidth = 12, nameWidth = 50, unitWidth = 7, numberWidth = 10;
    std::printf("%s %s %s %s %s %s %s\n", column(msg(99702_msg), codeWidth).c_str(),
                column(msg(99703_msg), nameWidth).c_str(), column(msg(99704_msg), unitWidth).c_str(),
                rightColumn(msg(99705_msg), numberWidth).c_str(), rightColumn(msg(99706_msg), numberWidth).c_str(),
                rightColumn(msg(99707_msg), numberWidth).c_str(), rightColumn(msg(99708_msg), numberWidth).c_str());
    // A heading line is printed only when the level name differs from the previous article's, so
    // consecutive articles of one level share one heading; an empty first level prints none, since
    // level starts empty.
    std::string level;
    for (const auto& a : bill["articles"]) {
        const std::string name = a["NomeFiltro"].is_string() ? a["NomeFiltro"].get<std::string>() : std::string();
        if (name != level)
            std::printf("%s\n", (level = name).c_str());
        std::printf("%s %s %s %s %s %s %s\n", column(a["Codice"].get<std::string>(), codeWidth).c_str(),
                    column(a["dbREVE"].get<std::string>(), nameWidth).c_str(),
                    column(a["um"].get<std::string>(), unitWidth).c_str(),
                    rightColumn(number(a["QUANT"]), numberWidth).c_str(), rightColumn(number(a["N"]), numberWidth).c_str(),
                    rightColumn(fixed(a["PrezzoUN"].get<double>(), 2), numberWidth).c_str(),
                    rightColumn(fixed(a["Costo"].get<double>(), 2), numberWidth).c_str());
    }
    const auto& t = bill["totals"];
    // Prints one totals line of net, VAT and gross followed by the message naming its basis;
    // called once for the plain totals and once for the _No totals.
    auto totals = [](double net, double vat, double gross, MessageId basis) {
        std::printf("%s %s  %s %s  %s %s %s\n", msg(99709_msg).c_str(), fixed(net, 2).c_str(), msg(99710_msg).c_str(),
                    fixed(vat, 2).c_str(), msg(99711_msg).c_str(), fixed(gross, 2).c_str(), msg(basis).c_str());
    };
    totals(t["TNetto"].get<double>(), t["TIVA"].get<double>(), t["TLordo"].get<double>(), 99712_msg);
    totals(t["Tnetto_No"].get<double>(), t["TIVA_No"].get<double>(), t["TLordo_No"].get<double>(), 99713_msg);
    for (const auto& group : bill["alternatives"])
        std::printf("%s: %s\n", group["ALT1"].get<std::string>().c_str(), group["ALT2"].get<std::string>().c_str());
    std::printf("%s: %zu\n", msg(99714_msg).c_str(), bill["warnings"].size());
    for (const auto& w : bill["warnings"])
        std::printf("  %s %s: %s\n", w["Codice"].get<std::string>().c_str(), w["dbREVE"].get<std::string>().c_str(),
                    w["Nwarning"].get<std::string>().c_str());
}

// The bill document with the print options' defaults, the named
// attachments and the rolls page when asked for; false when it was not written (the message is shown).
bool writeBillDocument(TDMPannNew& module, const std::string& output, const std::string& attachments, bool rolls) {
    BillPrintOptions options;
    options.printRolls = rolls;
    // Splits the comma-separated attachment names, skipping empty ones from doubled, leading or
    // trailing commas, e.g. "a,,b," gives a and b.
    for (std::size_t start = 0; start < attachments.size();) {
        const std::size_t comma = std::min(attachments.find(',', start), attachments.size());
        if (comma > start)
            options.attachments.push_back(attachments.substr(start, comma - start));
        start = comma + 1;
    }
    BillDocumentPlaces places = billDocumentPlaces(process().language);
    places.outputPath = output;
    TdPrint print(module, places);
    const bool written = print.PrintBillOfQuantities(options);
    // Report data is cleared whether or not printing succeeded, before the result is returned.
    print.ClearReportData();
    return written;
}

bool isRtfPath(const std::string& path) {
    // Needs more than the four extension characters, so a bare ".rtf" is not an RTF path; case is
    // ignored, so "Bill.RTF" is one.
    return path.size() > 4 && lowerAscii(path.substr(path.size() - 4)) == ".rtf";
}

int runBill(const std::vector<std::string>& args) {
    Arguments arguments(args);
    const bool json = arguments.flag("--json");
    const std::string language = arguments.option("--lang");
    const std::string document = arguments.option("--output", "-o");
    const std::string attachments = arguments.option("--attach");
    const bool rolls = arguments.flag("--rolls");
    const auto positional = arguments.positional(1, 1);
    // A PDF output is a copy of the RTF document, which is written beside the
    // project as usual; the other kinds are exports of the bill's lines.
    const bool pdf = isPdfPath(document);
    const auto exportFormat = quantities::billExportFormatForPath(document);
    // A non-empty output must be a PDF, an RTF or a path with a known export format; anything else
    // is a usage error before the project is opened.
    if (!document.empty() && !pdf && !isRtfPath(document) && !exportFormat)
        throw UsageError("the bill is written as .csv, .xlsx, .txt, .db (layout database), .rtf or .pdf");
    // Set before calculating or printing, so fixed() and the document places, which read
    // process().language, use it.
    if (!language.empty())
        process().language = parseLanguageCode(language);
    if (!document.empty())
        checkOutputPath(document);
    // The bill's rule queries write the catalog's working tables.
    if (!openAndCalculate(positional[0], WrittenFiles::projectAndCatalog))
        return 1;
    TDMPannNew& module = dataModule();
    Database& project = module.connection();
    const quantities::BillOutcome outcome = quantities::runBillCommand(project, quantities::billInputFromCalculation(module));
    const ordered_json bill = billJson(project, outcome);
    if (exportFormat) {
        if (!quantities::exportBill(project, document, *exportFormat))
            return 1;
    } else if (!document.empty()) {
        // For a PDF the RTF is written first under a name beside it and then copied to the PDF;
        // either step failing returns 1.
        const std::string rtf = pdf ? rtfBesidePdf(document) : document;
        if (!writeBillDocument(module, rtf, attachments, rolls))
            return 1;
        if (pdf && !writePdfCopy(rtf, document))
            return 1;
    }
    // The JSON or table is printed only after any file was written, and not at all when writing
    // failed.
    if (json)
        std::cout << jsonText(bill, 2) << '\n';
    else
        printBill(bill);
    return 0;
}

const RegisterCommand registration{
    {"bill", "PROJECT [--json] [--lang CODE] [-o FILE.csv|.xlsx|.txt|.db|.rtf|.pdf [--attach NAME,...] [--rolls]]",
     "computes the bill of quantities of the project and prints its articles, totals and warnings; "
     "-o FILE.csv, .xlsx, .txt or .db exports the bill's lines (CSV, workbook, tab-separated text, layout "
     "database); -o FILE.rtf writes the bill document with the print options' defaults and the named technical "
     "sheets, and the page of pipe rolls with --rolls (a PDF output is converted by LibreOffice from the RTF written "
     "beside it under its name)",
     runBill}};

} // namespace

} // namespace lumivara::cli
