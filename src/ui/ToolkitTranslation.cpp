#include "ui/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace lumivara::ui {

namespace {

// Files to try, best first: Portuguese is installed as Brazil's only.
QStringList translationNames(int languageCode) {
    switch (languageCode) {
    case 0: return {QStringLiteral("qtbase_it")};
    case 2: return {QStringLiteral("qtbase_es")};
    case 3: return {QStringLiteral("qtbase_fr")};
    case 4: return {QStringLiteral("qtbase_de")};
    case 5: return {QStringLiteral("qtbase_pt_PT"), QStringLiteral("qtbase_pt"), QStringLiteral("qtbase_pt_BR")};
    default: return {};
    }
}

std::unique_ptr<QTranslator>& installedTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool installToolkitTranslation(int languageCode) {
    std::unique_ptr<QTranslator>& installed = installedTranslator();
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QStringList names = translationNames(languageCode);
    if (names.isEmpty())
        return true;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    for (const QString& name : names)
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator.get());
            installed = std::move(translator);
            return true;
        }
    return false;
}

} // namespace lumivara::ui
