#pragma once
// Runs the word processor of a PDF copy as a process behind a progress
// window with a cancel button: the program's windows stay responsive while
// it converts, and a cancel ends the process and leaves no copy.

#include "app/UserInterface.h"
#include "reports/PdfCopy.h"

#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

namespace lumivara::ui {

// Shows the progress window; shown window-modal unless replaced (tests
// cancel through it).
using ProgressPresenter = std::function<void(QProgressDialog& progress)>;

// True when the copy was written; a cancel returns false without a message.
bool runPdfCopy(PdfCopyJob& job, QWidget* parent, const ProgressPresenter& present = {});

// The "Salva come PDF" command of a document: `writeDocument` writes the
// RTF at the path it is given (beside the PDF, under its name) as its own
// command does (without the question whether to open it), then the word
// processor converts it into `target` (".pdf" added when it lacks the
// extension). False when anything failed (its message shown) or was cancelled.
bool runPdfCopyCommand(QString target, const std::function<bool(const std::string& rtfPath)>& writeDocument,
                       QWidget* parent);

// For its scope the question whether to open the RTF document (message 199)
// is not asked: the PDF is the document the user asked for. Everything else
// goes to the front end.
class RtfOpeningSkipped {
public:
    RtfOpeningSkipped();
    ~RtfOpeningSkipped();
    RtfOpeningSkipped(const RtfOpeningSkipped&) = delete;
    RtfOpeningSkipped& operator=(const RtfOpeningSkipped&) = delete;

private:
    std::unique_ptr<UserInterface> frontEnd_;
};

} // namespace lumivara::ui
