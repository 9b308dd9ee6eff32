#pragma once
// Screenshots the window tests leave for a person to look at.

#include <QLayout>
#include <QString>
#include <QTest>
#include <QWidget>

namespace lumivara::test {

// The window as laid out, saved in the build folder as dialog_<object name>.png.
inline void saveDialogShot(QWidget& window) {
    if (window.layout())
        window.layout()->activate();
    window.grab().save(QStringLiteral(LUMIVARA_BUILD_DIR "/dialog_%1.png").arg(window.objectName()));
}

// The widget shown and saved as <name>.png in the folder LUMIVARA_SHOTS names;
// nothing when it names none.
inline void saveShotWhenAsked(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("LUMIVARA_SHOTS");
    if (folder.isEmpty())
        return;
    widget.show();
    QTest::qWait(50);
    widget.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

} // namespace lumivara::test
