/*
 * Builds an RTF document from the printout list. It first checks that the output can be written,
 * then reads the list, the mask document and the opening document. It writes the masks into a
 * temporary folder and renders every page entry after the opening text and the firm's letterhead.
 * Finally it writes the result in one step, reports it and offers to open it.
 */
#include "reports/ConvertPrintout.h"

#include "app/FileOps.h"
#include "app/Messages.h"
#include "app/TextOps.h"
#include "app/UserInterface.h"
#include "reports/FirmLetterhead.h"
#include "reports/MaskDocument.h"
#include "reports/MaskRenderer.h"
#include "reports/PrintEngine.h"
#include "reports/PrintoutList.h"
#include "reports/TemporaryFolder.h"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lumivara {

namespace {

constexpr std::size_t kQuestionLength = 100;

// The document is written through a temporary beside it: the folder must
// take new files, and an existing document must be writable.
bool outputCanBeWritten(const std::string& path) {
    // A bare file name has no parent folder, so the current folder is checked instead.
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    if (!folderIsWritable(folder.string()))
        return false;
    std::error_code ec;
    // A missing document needs only a writable folder; an existing one must also be a regular file
    // open to writing.
    return !fs::exists(path, ec) || (fs::is_regular_file(path, ec) && ::access(path.c_str(), W_OK) == 0);
}

bool readInput(const std::string& path, std::string& content) {
    if (readFile(path, content))
        return true;
    showMessageWithPath(1506_msg, path);
    return false;
}

std::string renderDocument(std::string opening, const std::vector<PageEntry>& entries, const std::string& maskFolder) {
    // The firm that sends the document heads its pages.
    std::string document = std::move(opening) + firmLetterhead(readFirmDetails());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The percentage counts finished entries: with 3 entries the steps are 33, 66 and 100.
        userInterface().progress(entries[i].name, static_cast<int>((i + 1) * 100 / entries.size()));
        renderEntry(entries[i], maskFolder, document);
    }
    // The opening document leaves its groups open for the printout.
    document += " \r\n}}\r\n";
    return document;
}

} // namespace

void offerToOpenDocument(const std::string& path) {
    if (!fileExists(path))
        return;
    const std::string question = utf8Left(msg(199_msg) + " " + path + "?", kQuestionLength);
    if (userInterface().askYesNo(question, "qvz-hvac", true))
        userInterface().openDocument(path);
}

bool ConvertPrintout(const std::string& templateFolder, const std::string& workFolder, std::string outputFile) {
    if (outputFile.empty())
        outputFile = (fs::path(workFolder) / "stampe.rtf").string();
    // Checked before any input is read, so no rendering is done for a document that could not be
    // saved.
    if (!outputCanBeWritten(outputFile)) {
        showMessageWithPath(3650_msg, outputFile);
        return false;
    }
    std::string list, maskDocument, opening;
    if (!readInput((fs::path(workFolder) / kPrintoutListName).string(), list) ||
        !readInput(pathIgnoringCase(templateFolder, kMaskDocumentName), maskDocument) ||
        !readInput(pathIgnoringCase(templateFolder, kOpeningDocumentName), opening))
        return false;

    const std::vector<PageEntry> entries = readPrintoutList(list);
    // The mask files are written into this folder, so it must stay in scope until renderDocument
    // has rendered every entry.
    const TemporaryFolder maskFolder;
    writeMaskFiles(maskDocument, maskFolder.path());
    const std::string document = renderDocument(std::move(opening), entries, maskFolder.path());
    if (!writeFileAtomically(outputFile, document)) {
        showMessageWithPath(3650_msg, outputFile);
        return false;
    }
    showMessageWithPath(81_msg, outputFile);
    // The progress is set to full only after the document is written and reported.
    userInterface().progress("", 100);
    offerToOpenDocument(outputFile);
    return true;
}

} // namespace lumivara
