#pragma once
// PDF copies of the documents. The word processor converts the RTF in a
// private temporary folder, with a profile of its own there (a window of it
// the user has open would otherwise take the job over or hold the profile's
// lock), and the PDF is then moved into place in one step, so that a failed
// or cancelled conversion never leaves a half-written copy. The word
// processor is optional: without it the caller says so.

#include "reports/TemporaryFolder.h"

#include <string>
#include <vector>

namespace lumivara {

// The converter program found on PATH ("soffice", else "libreoffice"); ""
// when none is installed.
std::string findPdfConverter();

// One conversion of `rtfPath` into `target`. The front end runs program()
// with arguments() as a process, then calls finish().
class PdfCopyJob {
public:
    // Throws std::runtime_error when no temporary folder can be created.
    PdfCopyJob(const std::string& converter, const std::string& rtfPath, std::string target);

    const std::string& program() const { return program_; }
    const std::vector<std::string>& arguments() const { return arguments_; }
    const std::string& target() const { return target_; }

    // After the process ended: moves the PDF into place, shows message 81
    // with its path and offers to open it. A missing PDF shows message 94002, a target that cannot
    // be written message 3650. True when the copy was written.
    bool finish();

private:
    TemporaryFolder work_;
    std::string program_;
    std::vector<std::string> arguments_;
    std::string produced_;
    std::string rtfPath_;
    std::string target_;
};

// The converter, or "" after message 94001, which names the RTF document
// that was written all the same.
std::string requirePdfConverter(const std::string& rtfPath);

// Converts and waits for the word processor (the command line's way).
// Without a converter shows message 94001 with the RTF's path.
bool writePdfCopy(const std::string& rtfPath, const std::string& target);

// True when the path names a PDF file by its extension (any letter case).
bool isPdfPath(const std::string& path);

// The RTF document a PDF copy is made from: beside the PDF, with its name
// (a report saved as "X_RT_de.pdf" is written as "X_RT_de.rtf", not over
// the document of another language).
std::string rtfBesidePdf(const std::string& pdfPath);

} // namespace lumivara
