#pragma once
// The window of the printout conversion: the three paths, the element being
// rendered with a progress bar, and the created document in red. It runs the
// conversion as soon as it opens and closes when it is done; "Run" converts
// again.

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

namespace lumivara::ui {

class ConversionWindow : public QDialog {
    Q_OBJECT
public:
    ConversionWindow(std::string templateFolder, std::string workFolder, std::string outputFile,
                     QWidget* parent = nullptr);

    // Converts with this window showing the progress; true when written.
    bool convert();

private:
    void showProgress(const std::string& element, int percent);
    void showCreated(const std::string& text);
    void setButtonsEnabled(bool enabled);

    std::string templateFolder_, workFolder_, outputFile_;
    QLabel* currentElement_;
    QProgressBar* progress_;
    QLabel* result_;
    QPushButton* close_;
    QPushButton* run_;
    friend class WindowProgressInterface;
};

// Shows a window that stays up while a command runs (not modal).
using WindowPresenter = std::function<void(QWidget& window)>;

// Opens the window, converts at once and closes it: the converter of the
// report commands in the desktop program.
bool convertPrintoutInWindow(const std::string& templateFolder, const std::string& workFolder,
                             const std::string& outputFile, QWidget* parent = nullptr,
                             const WindowPresenter& present = [](QWidget& window) { window.show(); });

} // namespace lumivara::ui
