#include "ui/ConversionWindow.h"

#include "app/Messages.h"
#include "app/UserInterface.h"
#include "reports/ConvertPrintout.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivara::ui {

namespace {

QString text(MessageId id) { return QString::fromStdString(msg(id)); }

QLabel* pathLabel(const std::string& path, const char* name) {
    auto* label = new QLabel(QString::fromStdString(path));
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// While the window converts, the core's progress goes to the window and the
// "document created" message into its red line; everything else (errors,
// the question before opening, opening) to the front end as usual.
class WindowProgressInterface : public UserInterface {
public:
    WindowProgressInterface(ConversionWindow& window, UserInterface& frontEnd) : window_(window), frontEnd_(frontEnd) {}

    void showMessageText(const std::string& text) override {
        if (text == msg(81_msg) + " " + window_.outputFile_)
            window_.showCreated(text);
        else
            frontEnd_.showMessageText(text);
    }
    bool askYesNo(const std::string& text, const std::string& caption, bool defaultAnswer) override {
        return frontEnd_.askYesNo(text, caption, defaultAnswer);
    }
    void progress(const std::string& title, int percent) override { window_.showProgress(title, percent); }
    void openDocument(const std::string& path) override { frontEnd_.openDocument(path); }
    void openHelpPage(const std::string& htmlPath) override { frontEnd_.openHelpPage(htmlPath); }

    // Stands in for the front end for its scope, with the buttons disabled.
    class Installed {
    public:
        explicit Installed(ConversionWindow& window) : window_(window), frontEnd_(setUserInterface(nullptr)) {
            setUserInterface(std::make_unique<WindowProgressInterface>(window_, *frontEnd_));
            window_.setButtonsEnabled(false);
        }
        ~Installed() {
            setUserInterface(std::move(frontEnd_));
            window_.setButtonsEnabled(true);
        }
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;

    private:
        ConversionWindow& window_;
        std::unique_ptr<UserInterface> frontEnd_;
    };

private:
    ConversionWindow& window_;
    UserInterface& frontEnd_;
};

ConversionWindow::ConversionWindow(std::string templateFolder, std::string workFolder, std::string outputFile,
                                   QWidget* parent)
    : QDialog(parent),
      templateFolder_(std::move(templateFolder)),
      workFolder_(std::move(workFolder)),
      outputFile_(std::move(outputFile)),
      currentElement_(pathLabel("", "currentElement")),
      progress_(new QProgressBar),
      result_(new QLabel),
      close_(new QPushButton(text(907_msg))),
      run_(new QPushButton(text(908_msg))) {
    setObjectName(QStringLiteral("ConversionWindow"));
    setWindowTitle(text(903_msg));
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setRange(0, 100);
    result_->setObjectName(QStringLiteral("result"));
    result_->setStyleSheet(QStringLiteral("color: red"));
    result_->setWordWrap(true);
    close_->setObjectName(QStringLiteral("closeButton"));
    run_->setObjectName(QStringLiteral("runButton"));

    auto* paths = new QFormLayout;
    paths->addRow(text(902_msg), pathLabel(outputFile_, "outputFile"));
    paths->addRow(text(904_msg), pathLabel(workFolder_, "dataFolder"));
    paths->addRow(text(905_msg), pathLabel(templateFolder_, "templateFolder"));
    paths->addRow(text(906_msg), currentElement_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(run_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(paths);
    layout->addWidget(progress_);
    layout->addWidget(result_);
    layout->addLayout(buttons);
    resize(560, sizeHint().height());

    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(run_, &QPushButton::clicked, this, [this] { convert(); });
}

bool ConversionWindow::convert() {
    result_->clear();
    progress_->setValue(0);
    const WindowProgressInterface::Installed during(*this);
    return ConvertPrintout(templateFolder_, workFolder_, outputFile_);
}

void ConversionWindow::setButtonsEnabled(bool enabled) {
    run_->setEnabled(enabled);
    close_->setEnabled(enabled);
}

void ConversionWindow::showProgress(const std::string& element, int percent) {
    currentElement_->setText(QString::fromStdString(element));
    progress_->setValue(percent);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ConversionWindow::showCreated(const std::string& text) { result_->setText(QString::fromStdString(text)); }

bool convertPrintoutInWindow(const std::string& templateFolder, const std::string& workFolder,
                             const std::string& outputFile, QWidget* parent, const WindowPresenter& present) {
    ConversionWindow window(templateFolder, workFolder, outputFile, parent ? parent : QApplication::activeWindow());
    present(window);
    const bool written = window.convert();
    window.accept();
    return written;
}

} // namespace lumivara::ui
