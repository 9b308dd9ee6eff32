/*
 * Finds where a bill of quantities run reads and writes, and drives a TdPrint run: fill the
 * datasets, merge the template, then offer to open the result. The merge gets every dataset, the
 * picture functions and a scan hook. When the merge calls the hook with one of three parent
 * datasets, scan uses that dataset's values to filter its dependent datasets.
 */
#include "reports/TdPrint.h"

#include "app/FirmDetails.h"
#include "app/Messages.h"
#include "app/Process.h"
#include "app/TextOps.h"
#include "app/UserInterface.h"
#include "data/BillAttachments.h"
#include "data/TDMPannNew.h"
#include "data/Tdati_file.h"
#include "reports/RtfMerge.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace lumivara {

std::string billTemplatePath(const std::string& suiteRoot, const std::string& edition, int languageCode) {
    // Languages are numbered from 1 here: Italian 1 … Portuguese 6.
    static const char* const suffixes[] = {"_ita", "_eng", "_esp", "_fra", "_ger", "_por"};
    // Codes are shifted to the 1-based numbering. Code 2 gives number 3 and "_esp"; code 9 or -1
    // falls outside 1 to 6 and gets "_eng".
    const int number = languageCode + 1;
    const char* suffix = number >= 1 && number <= 6 && number != 2 ? suffixes[number - 1] : "_eng";
    return (fs::path(suiteRoot) / "prototypes" / ("TepidoraBill" + edition + suffix + ".rtf")).string();
}

std::string billDocumentPath() {
    const Tdati_file& file = currentFile();
    // The folder and name are joined with no separator added, so projectFolder must already end
    // with one.
    return file.projectFolder + file.projectBaseName + "_CM.rtf";
}

BillDocumentPlaces billDocumentPlaces(int languageCode) {
    const std::string edition = upperAscii(currentFile().editionCode);
    BillDocumentPlaces places;
    places.languageCode = languageCode;
    places.templatePath = billTemplatePath(process().suiteRoot, edition, languageCode);
    places.outputPath = billDocumentPath();
    places.pictures = billPictureFolders(process().programFolder, edition);
    const std::string writable = writableAttachmentFolder(process().programFolder, edition);
    // The writable folder is searched first. The program's attachment folder is added only when it
    // differs, so no folder is searched twice.
    places.attachmentFolders = {writable};
    if (writable != places.pictures.attachments)
        places.attachmentFolders.push_back(places.pictures.attachments);
    return places;
}

TdPrint::TdPrint(TDMPannNew& project, BillDocumentPlaces places) : project_(project), places_(std::move(places)) {}

void TdPrint::scan(ReportDataset& dataset) {
    // A group row filters all three article datasets by its NomeFiltro. It also turns on group
    // filtering for the picture rows that follow in this merge.
    if (&dataset == &datasets_.TabPanTotaliFiltri) {
        const ReportValue group = dataset.value("NomeFiltro");
        for (ReportDataset* articles : {&datasets_.TabPanComputo, &datasets_.TabPanComputoMS, &datasets_.TabPanComputo1})
            articles->setFilter({{"NomeFiltro", group}});
        groupFiltering_ = true;
    } else if (&dataset == &datasets_.TabPanComputo1) {
        // Lines are filtered by the picture row's code, and by its group too once a group row has
        // been seen.
        std::vector<std::pair<std::string, ReportValue>> filter{{"filtro_cod_immagine", dataset.value("cod_immagine")}};
        if (groupFiltering_)
            filter.emplace_back("NomeFiltro", dataset.value("NomeFiltro"));
        datasets_.TabPanComputoMS.setFilter(std::move(filter));
    } else if (&dataset == &datasets_.TabRotoli) {
        datasets_.TabRotoliCircuiti.setFilter({{"id", dataset.value("id")}});
    }
}

bool TdPrint::PrintBillOfQuantities(const BillPrintOptions& options) {
    fillDatasets(options);
    const bool written = writeDocument();
    if (written)
        offerToOpen();
    return written;
}

bool TdPrint::writeDocument() {
    RtfMerge merge;
    BillPictureFunctions pictures(places_.pictures, datasets_.TabPanComputoMS, datasets_.TabPanComputo,
                                  datasets_.TabPanInfoTecniche);
    pictures.registerWith(merge);
    for (ReportDataset* dataset : datasets_.all())
        merge.addDataset(*dataset);
    merge.setScanHook([this](ReportDataset& dataset) { scan(dataset); });
    DocumentNumberStyle style = documentNumberStyle(places_.languageCode);
    style.currencySymbol = readFirmDetails().currency; // the firm's prices are in its currency
    merge.setNumberStyle(style);
    // Reset before each merge so that group filtering switched on by an earlier merge does not
    // carry over to picture rows.
    groupFiltering_ = false;
    return merge.mergeFile(places_.templatePath, places_.outputPath);
}

void TdPrint::offerToOpen() const {
    // Nothing is offered if the output file is not there.
    if (!fs::exists(places_.outputPath))
        return;
    if (userInterface().askYesNo(msg(199_msg) + " " + places_.outputPath + "?", "qvz-hvac", true))
        userInterface().openDocument(places_.outputPath);
}

} // namespace lumivara
