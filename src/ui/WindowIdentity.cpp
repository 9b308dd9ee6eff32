#include "ui/WindowIdentity.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

namespace lumivara::ui {

void applyWindowIdentity() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    // The menu entry's pictures in every size, built in: the window has its
    // icon also where the program is not installed (a build tree).
    QIcon icon;
    for (QDirIterator pictures(QStringLiteral(":/icons"), {QStringLiteral("*.png")}); pictures.hasNext();)
        icon.addFile(pictures.next());
    QGuiApplication::setWindowIcon(icon);
}

} // namespace lumivara::ui
