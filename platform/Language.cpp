// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Language.h"

#include "core/LanguageChoice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace platform {

namespace {

// Qt's own catalogues the program's windows and dialogs show texts of.
const QStringList QtCatalogues = {QStringLiteral("qtbase_"), QStringLiteral("qt_help_")};

// The translators installed by useLanguage, owned by the application object.
QList<QPointer<QTranslator>> &installed()
{
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

} // namespace

QList<QLocale::Language> translatedLanguages()
{
    return stepcore::translatedLanguages();
}

QLocale::Language chooseLanguage(const QStringList &uiLanguages, const QString &setting)
{
    return stepcore::chooseLanguage(uiLanguages, setting);
}

QString languageSetting(const QSettings &settings)
{
    return stepcore::languageSetting(settings);
}

QLocale::Language startLanguage()
{
    return stepcore::startLanguage();
}

bool useLanguage(QLocale::Language language)
{
    for (const QPointer<QTranslator> &translator : installed()) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed().clear();
    QLocale::setDefault(QLocale(language));
    if (language == QLocale::English)
        return true;

    QTranslator *own = stepcore::loadOwnTranslation(language);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QList<QTranslator *> translators{own};
    for (const QString &catalogue : QtCatalogues)
        translators << stepcore::loadTranslation(catalogue, language, qtFolder);
    for (QTranslator *translator : translators) {
        if (translator) {
            QCoreApplication::installTranslator(translator);
            installed() << translator;
        }
    }
    return own != nullptr;
}

} // namespace platform
