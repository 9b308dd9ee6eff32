// lumivara: the desktop program.

#include "app/Startup.h"
#include "ui/QtUserInterface.h"

#include <QApplication>
#include <QMainWindow>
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

    QMainWindow window;
    window.setObjectName(QStringLiteral("TFMainNew"));
    window.setWindowTitle(QStringLiteral("Lumivara"));
    window.resize(1200, 800);
    window.show();
    int status = application.exec();
    lumivara::shutDown();
    return status;
}
