// lumivara: the desktop program.

#include "app/Startup.h"
#include "calc/RecalculationPass.h"
#include "ui/QtUserInterface.h"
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
    lumivara::setUserInterface(std::make_unique<lumivara::ui::QtUserInterface>());
    lumivara::installProjectCalculation();
    int status = 0;
    {
        const QStringList arguments = QCoreApplication::arguments();
        lumivara::ui::TFMainNew window(arguments.size() > 1 ? arguments[1] : QString());
        window.show();
        status = application.exec();
    }
    lumivara::shutDown();
    return status;
}
