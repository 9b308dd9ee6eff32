#pragma once
// The pictures of the bill of quantities document: where they are found and
// the two user functions of its template, `jpeg` and `jpegex`, which embed a
// JPEG file as an RTF picture group.

#include "reports/ReportDataset.h"
#include "reports/RtfMerge.h"

#include <string>
#include <vector>

namespace lumivara {

// The program folder's "images/<edition>" (the article pictures, the
// placeholder "vuota.jpg", background and letterhead) and its "Allegati"
// (technical sheets to attach).
struct BillPictureFolders {
    std::string pictures;
    std::string attachments;
};
BillPictureFolders billPictureFolders(const std::string& programFolder, const std::string& edition);

inline constexpr const char* kPlaceholderPicture = "vuota.jpg";

// The path of "<code>.jpg" in the folder, found without regard to case
// (".JPG" too); empty when there is none.
std::string findPicture(const std::string& folder, const std::string& code);
// An attachment stored by its name without extension: ".jpg" or ".jpeg".
std::string findAttachment(const std::string& folder, const std::string& name);

class BillPictureFunctions {
public:
    // The datasets whose current rows the report variables read.
    BillPictureFunctions(BillPictureFolders folders, const ReportDataset& computoMS, const ReportDataset& computo,
                         const ReportDataset& infoTecniche);

    void registerWith(RtfMerge& merge);

    // One argument: a report variable ("computo1.jpg", "computo2.jpg",
    // "sfondo.jpg", "intestazione.jpg", "allegato.jpg"; a missing picture
    // gives the placeholder) or a field holding a file name.
    std::string jpeg(const std::vector<FunctionArgument>& arguments) const;
    // File name, width and height (twips).
    std::string jpegex(const std::vector<FunctionArgument>& arguments) const;

private:
    std::string variablePicture(const std::string& variable) const;
    std::string orPlaceholder(const std::string& path) const;

    BillPictureFolders folders_;
    const ReportDataset& computoMS_;
    const ReportDataset& computo_;
    const ReportDataset& infoTecniche_;
};

} // namespace lumivara
