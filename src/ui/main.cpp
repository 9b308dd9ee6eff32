// lumivara: the desktop program.

#include "app/Messages.h"
#include "app/Process.h"
#include "app/Startup.h"
#include "app/UserInterface.h"
#include "calc/RecalculationPass.h"
#include "heatloss/HeatLossLifecycle.h"
#include "ui/LockWaitCursor.h"
#include "ui/QtUserInterface.h"
#include "ui/ToolkitTranslation.h"
#include "ui/TFMainNew.h"
#include "ui/WindowIdentity.h"

#include <QApplication>
#include <QMessageBox>

#include <clocale>
#include <cstring>
#include <iostream>
#include <optional>

namespace {

void printHelp() {
    std::cout << "Usage: lumivara [PROJECT]\n"
                 "Designs hydronic radiant floor heating: opens PROJECT, a project file (*.CQVZ),\n"
                 "in the main window, or the start page without one.\n\n"
                 "Options:\n"
                 "  -h, --help     print this text and exit\n"
                 "      --version  print the program's version and exit\n\n"
                 "The toolkit's own options (for example -platform NAME) are accepted too.\n"
                 "lumivara-cli does the same work from the command line.\n";
}

// --help and --version are answered before the toolkit starts: they need no
// display. Returns the exit status when one of them was asked for.
std::optional<int> answerInformationOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            printHelp();
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "lumivara " << LUMIVARA_VERSION << '\n';
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    if (auto status = answerInformationOption(argc, argv))
        return *status;
    QApplication application(argc, argv);
    lumivara::ui::applyWindowIdentity();
    // Qt sets the user's locale; numbers in files and SQL keep ".".
    std::setlocale(LC_NUMERIC, "C");
    try {
        lumivara::startUp(QCoreApplication::applicationFilePath().toStdString());
    } catch (const lumivara::StartupError& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Lumivara"), QString::fromStdString(e.what()));
        return 1;
    }
    lumivara::ui::installToolkitTranslation(lumivara::process().language);
    lumivara::setUserInterface(std::make_unique<lumivara::ui::QtUserInterface>());
    lumivara::ui::installLockWaitCursor();
    // The start-up progress form, advancing by 20 per step up to its end.
    using lumivara::operator""_msg;
    auto startupProgress = [](int percent) {
        lumivara::userInterface().progress(percent < 100 ? lumivara::msg(83003_msg) : std::string(), percent);
    };
    startupProgress(20);
    lumivara::installProjectCalculation();
    lumivara::installHeatLoss();
    startupProgress(40);
    int status = 0;
    {
        const QStringList arguments = QCoreApplication::arguments();
        lumivara::ui::TFMainNew window(arguments.size() > 1 ? arguments[1] : QString());
        startupProgress(80);
        window.show();
        startupProgress(100);
        status = application.exec();
    }
    lumivara::shutDown();
    return status;
}
