#include "platform/translations.h"

#include "platform/missingqttexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vex {

namespace {
bool installCatalogue(const QString &name)
{
    // The application owns the translator, so it lives exactly as long.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
} // namespace

bool InstallQtTranslations()
{
    // Installed first, so the catalogues (asked before it) keep the last word.
    QCoreApplication::installTranslator(new MissingQtTexts(QCoreApplication::instance()));
    const bool base = installCatalogue(QStringLiteral("qtbase_zh_CN"));
    const bool web = installCatalogue(QStringLiteral("qtwebengine_zh_CN"));
    return base && web;
}

void InstallChineseLocale()
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China));
}

} // namespace vex
