#include "reports/BillPictures.h"

#include "app/FileOps.h"
#include "app/TextOps.h"
#include "reports/RtfPicture.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace lumivara {

namespace {

constexpr const char* kNoFileName = "Function JPEG(): file name not defined.";

std::string textOfValue(const ReportValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : std::string();
}

std::string existingPath(const std::string& folder, const std::string& name) {
    const std::string path = pathIgnoringCase(folder, name);
    std::error_code ec;
    return fs::is_regular_file(path, ec) ? path : std::string();
}

// The picture group of a file; the file must exist.
std::string pictureOf(const std::string& path, const std::string& width = {}, const std::string& height = {}) {
    std::string bytes;
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec) || !readFile(path, bytes))
        throw MergeError("Error: file " + path + " not found.");
    return jpegPictureGroup(bytes, width, height);
}

} // namespace

BillPictureFolders billPictureFolders(const std::string& programFolder, const std::string& edition) {
    const fs::path pictures = fs::path(programFolder) / "images" / edition;
    return {pictures.string(), (pictures / "Allegati").string()};
}

std::string findPicture(const std::string& folder, const std::string& code) {
    return code.empty() ? std::string() : existingPath(folder, code + ".jpg");
}

std::string findAttachment(const std::string& folder, const std::string& name) {
    if (name.empty())
        return {};
    const std::string jpg = existingPath(folder, name + ".jpg");
    return jpg.empty() ? existingPath(folder, name + ".jpeg") : jpg;
}

BillPictureFunctions::BillPictureFunctions(BillPictureFolders folders, const ReportDataset& computoMS,
                                           const ReportDataset& computo, const ReportDataset& infoTecniche)
    : folders_(std::move(folders)), computoMS_(computoMS), computo_(computo), infoTecniche_(infoTecniche) {}

void BillPictureFunctions::registerWith(RtfMerge& merge) {
    merge.setFunction("jpeg", [this](const std::vector<FunctionArgument>& arguments) { return jpeg(arguments); });
    merge.setFunction("jpegex", [this](const std::vector<FunctionArgument>& arguments) { return jpegex(arguments); });
}

std::string BillPictureFunctions::orPlaceholder(const std::string& path) const {
    std::error_code ec;
    if (!path.empty() && fs::is_regular_file(path, ec))
        return path;
    return (fs::path(folders_.pictures) / kPlaceholderPicture).string();
}

std::string BillPictureFunctions::variablePicture(const std::string& variable) const {
    if (equalsIgnoreCase(variable, "computo1.jpg"))
        return orPlaceholder(textOfValue(computoMS_.value("cod_immagine")));
    if (equalsIgnoreCase(variable, "computo2.jpg"))
        return orPlaceholder(textOfValue(computo_.value("cod_immagine")));
    if (equalsIgnoreCase(variable, "sfondo.jpg") || equalsIgnoreCase(variable, "intestazione.jpg"))
        return orPlaceholder(existingPath(folders_.pictures, lowerAscii(variable)));
    if (equalsIgnoreCase(variable, "allegato.jpg"))
        return orPlaceholder(textOfValue(infoTecniche_.value("Immagine")));
    throw MergeError(kNoFileName);
}

std::string BillPictureFunctions::jpeg(const std::vector<FunctionArgument>& arguments) const {
    if (arguments.size() != 1 || arguments[0].kind == TagArgument::Kind::Number)
        throw MergeError(kNoFileName);
    if (arguments[0].kind == TagArgument::Kind::Text)
        return pictureOf(variablePicture(arguments[0].text));
    return pictureOf(arguments[0].text);
}

std::string BillPictureFunctions::jpegex(const std::vector<FunctionArgument>& arguments) const {
    if (arguments.empty() || arguments[0].text.empty())
        throw MergeError(kNoFileName);
    if (arguments.size() < 2 || arguments[1].text.empty())
        throw MergeError("Function JPEG(): image width not defined.");
    if (arguments.size() < 3 || arguments[2].text.empty())
        throw MergeError("Function JPEG(): image height not defined.");
    return pictureOf(arguments[0].text, arguments[1].text, arguments[2].text);
}

} // namespace lumivara
