#include "ui/ProjectFileDialogs.h"

#include "app/Messages.h"
#include "app/Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumivara::ui {
namespace {

// Every letter-case spelling of the prefix: the file system tells them apart.
QStringList caseVariants(const QString& prefix) {
    QStringList variants{QString()};
    for (QChar c : prefix) {
        QStringList next;
        for (const QString& start : variants) {
            next << start + c.toUpper();
            if (c.toLower() != c.toUpper())
                next << start + c.toLower();
        }
        variants = next;
    }
    return variants;
}

} // namespace

ProjectFileFilter projectFileFilter(const QString& editionCode, const QString& description) {
    const bool ostravin = editionCode.compare(QStringLiteral("OSTRAVIN"), Qt::CaseInsensitive) == 0;
    const QString suffix = ostravin ? QStringLiteral("KVW") : editionCode;
    const QString prefix = ostravin ? QStringLiteral("KVW") : editionCode.left(3);
    QStringList patterns;
    for (const QString& variant : caseVariants(prefix))
        patterns << QStringLiteral("*.") + variant + (ostravin ? QString() : QStringLiteral("*"));
    return {description + QStringLiteral(" (") + patterns.join(' ') + QStringLiteral(")"), suffix};
}

// The demo projects of the suite ("projects" beside the program) of this
// edition. The copies are the user's to change, also when the installed
// files are read-only (a copy keeps the permissions of its source).
void copyDemoProjects(const QString& folder) {
    QDir target(folder);
    if (!target.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        return;
    const QString edition = QString::fromStdString(process().editionCode);
    const QDir demos(QString::fromStdString(process().suiteRoot) + QStringLiteral("/projects"));
    if (demos.absolutePath() == target.absolutePath())
        return;
    for (const QString& name : demos.entryList({QStringLiteral("*.") + edition}, QDir::Files)) {
        QFile copy(target.filePath(name));
        if (QFile::copy(demos.filePath(name), copy.fileName()))
            copy.setPermissions(copy.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

QString projectsFolder() {
    const QString name = QStringLiteral("/") + QString::fromStdString(msg(1982_msg));
    QString folder = QString::fromStdString(process().suiteRoot) + name;
    if (process().stateFolder != process().programFolder || !QDir().mkpath(folder) ||
        !QFileInfo(folder).isWritable()) {
        // An installed suite is read-only: the user's own data folder then.
        folder = QString::fromStdString(process().stateFolder) + name;
        QDir().mkpath(folder);
    }
    copyDemoProjects(folder);
    return folder;
}

} // namespace lumivara::ui
