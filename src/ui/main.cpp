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

#include <QApplication>
#include <QMessageBox>

#include <clocale>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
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
