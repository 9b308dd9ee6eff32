#pragma once
// The bill of quantities document: fills the ten datasets of the bill
// template from the catalog's bill queries and the open project, merges the
// edition's template in the document's language and writes the project's
// "_CM.rtf" beside it. One object per print command.

#include "reports/BillDatasets.h"
#include "reports/BillPictures.h"
#include "reports/BillPrintOptions.h"

#include <set>
#include <string>
#include <vector>

namespace lumivara {

class Database;
class TDMPannNew;
struct ProjectHeader;
struct TechnicalReportData;

// Where a run reads and writes.
struct BillDocumentPlaces {
    int languageCode = 1; // of the document: numbers are written its way
    std::string templatePath;
    std::string outputPath;
    BillPictureFolders pictures;
    // Searched in order for the chosen attachments (the user's writable
    // folder first when the program's own is read-only).
    std::vector<std::string> attachmentFolders;
};

// The template of an edition in a language (code 0 Italian … 5 Portuguese):
// suite root, "prototypes/TepidoraBill", edition, "_ita" "_eng" "_esp" "_fra"
// "_ger" "_por", ".rtf".
std::string billTemplatePath(const std::string& suiteRoot, const std::string& edition, int languageCode);
// The open project's document: its folder, its name and "_CM.rtf".
std::string billDocumentPath();
// The places of the open project in a language and the current edition.
BillDocumentPlaces billDocumentPlaces(int languageCode);

class TdPrint {
public:
    TdPrint(TDMPannNew& project, BillDocumentPlaces places);

    // The whole run: datasets filled, template merged, document written;
    // then the offer to open it. False (the message shown, no document
    // written) when the template, a picture the template asks for or the
    // output fails.
    bool PrintBillOfQuantities(const BillPrintOptions& options);
    // Empties every dataset; called after the run.
    void ClearReportData() { datasets_.clear(); }

    // Fills the datasets without merging (the document's content).
    void fillDatasets(const BillPrintOptions& options);
    // Merges the template with the datasets as they are and writes the
    // document; false (the message shown, nothing written) on failure.
    bool writeDocument();
    BillDatasets& datasets() { return datasets_; }

private:
    void fillHeading(const TechnicalReportData& data);
    void fillPictureGroups(Database& db);
    void fillArticles(Database& db, const BillPrintOptions& options, bool repeatedPictures);
    void fillTotals(Database& db, const BillPrintOptions& options, bool showPrices);
    void fillRolls(Database& db, const TechnicalReportData& data);
    void fillAttachments(const std::vector<std::string>& names);
    // The offer's parts (BillOfferFilling.cpp).
    void fillFirm();
    void fillOffer(const ProjectHeader& header);
    void fillOfferFigures(const ProjectHeader& header, double net, double vat);
    void scan(ReportDataset& dataset);
    void offerToOpen() const;

    TDMPannNew& project_;
    BillDocumentPlaces places_;
    BillDatasets datasets_;
    bool groupFiltering_ = false;
    std::set<double> vatRates_; // of the printed lines
};

} // namespace lumivara
