#include "app/JsonText.h"
#include "app/Process.h"
#include "app/TextOps.h"
#include "cli/CalculatedProject.h"
#include "cli/Command.h"
#include "data/CatalogAccess.h"
#include "data/InMemoryCatalog.h"
#include "data/TDMPannNew.h"
#include "quantities/BillAlternatives.h"
#include "quantities/BillComputation.h"
#include "quantities/BillExports.h"
#include "quantities/BillQueries.h"
#include "reports/PdfCopy.h"
#include "reports/TdPrint.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>

namespace lumivara::cli {

namespace {

using nlohmann::ordered_json;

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
            const int index = lines.column(column);
            article[key] = index < 0 ? ordered_json() : jsonValue(row[static_cast<std::size_t>(index)]);
        };
        for (const char* name : {"Codice", "dbREVE", "Livellon", "NomeFiltro", "um", "conf", "QUANT", "QT", "AGGIUNTI"})
            field(name, name);
        field("N", "N");
        field("PrezzoUN", "pu_attivo");
        for (const char* name : {"iva", "Costo", "Scarto"})
            field(name, name);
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
    for (const auto& group : quantities::alternativeGroups(project))
        out["alternatives"].push_back({{"OGGETTO1", group.OGGETTO1},
                                       {"COD_CALCOLO", group.COD_CALCOLO},
                                       {"ALT1", group.ALT1},
                                       {"ALTERN", group.ALTERN},
                                       {"ALT2", group.ALT2},
                                       {"choices", group.choices}});
    for (const auto& warning : outcome.warnings)
        out["warnings"].push_back(
            {{"Codice", warning.Codice}, {"dbREVE", warning.dbREVE}, {"Nwarning", warning.Nwarning}});
    return out;
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string number(const ordered_json& value) {
    return value.is_number() ? fixed(value.get<double>(), value.is_number_integer() ? 0 : 2) : std::string("-");
}

void printBill(const ordered_json& bill) {
    std::printf("%-12s %-44s %-4s %8s %8s %10s %10s\n", "code", "article", "unit", "need", "units", "price",
                "cost");
    std::string level;
    for (const auto& a : bill["articles"]) {
        const std::string name = a["NomeFiltro"].is_string() ? a["NomeFiltro"].get<std::string>() : std::string();
        if (name != level)
            std::printf("%s\n", (level = name).c_str());
        std::printf("%-12s %-44s %-4s %8s %8s %10s %10s\n", a["Codice"].get<std::string>().c_str(),
                    a["dbREVE"].get<std::string>().substr(0, 44).c_str(), a["um"].get<std::string>().c_str(),
                    number(a["QUANT"]).c_str(), number(a["N"]).c_str(), fixed(a["PrezzoUN"].get<double>(), 2).c_str(),
                    fixed(a["Costo"].get<double>(), 2).c_str());
    }
    const auto& t = bill["totals"];
    std::printf("net %s  VAT %s  total %s (as packaged)\n", fixed(t["TNetto"].get<double>(), 2).c_str(), fixed(t["TIVA"].get<double>(), 2).c_str(),
                fixed(t["TLordo"].get<double>(), 2).c_str());
    std::printf("net %s  VAT %s  total %s (independent of packages)\n", fixed(t["Tnetto_No"].get<double>(), 2).c_str(),
                fixed(t["TIVA_No"].get<double>(), 2).c_str(), fixed(t["TLordo_No"].get<double>(), 2).c_str());
    for (const auto& group : bill["alternatives"])
        std::printf("%s: %s\n", group["ALT1"].get<std::string>().c_str(), group["ALT2"].get<std::string>().c_str());
    std::printf("Warning : %zu\n", bill["warnings"].size());
    for (const auto& w : bill["warnings"])
        std::printf("  %s %s: %s\n", w["Codice"].get<std::string>().c_str(), w["dbREVE"].get<std::string>().c_str(),
                    w["Nwarning"].get<std::string>().c_str());
}

// The bill document with the print options' defaults, the named
// attachments and the rolls page when asked for; false when it was not written (the message is shown).
bool writeBillDocument(TDMPannNew& module, const std::string& output, const std::string& attachments, bool rolls) {
    BillPrintOptions options;
    options.printRolls = rolls;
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
    print.ClearReportData();
    return written;
}

bool isRtfPath(const std::string& path) {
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
    if (!document.empty() && !pdf && !isRtfPath(document) && !exportFormat)
        throw UsageError("the bill is written as .csv, .xlsx, .txt, .db (layout database), .rtf or .pdf");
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
        const std::string rtf = pdf ? rtfBesidePdf(document) : document;
        if (!writeBillDocument(module, rtf, attachments, rolls))
            return 1;
        if (pdf && !writePdfCopy(rtf, document))
            return 1;
    }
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
