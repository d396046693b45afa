// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace platform {

namespace {

// The program's translations are embedded as ":/i18n/stepmotor_<code>.qm".
const QString OwnTranslationFolder = QStringLiteral(":/i18n");
const QString OwnTranslationPrefix = QStringLiteral("stepmotor_");
// Qt's own catalogues the program's windows and dialogs show texts of.
const QStringList QtCatalogues = {QStringLiteral("qtbase_"), QStringLiteral("qt_help_")};

// The translators installed by useLanguage, owned by the application object.
QList<QPointer<QTranslator>> &installed()
{
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

// The language a name gives ("de", "nl-BE", "de_DE.UTF-8", "C"), English for none.
QLocale::Language languageOf(const QString &name)
{
    QString code = name.trimmed();
    code.truncate(code.indexOf(QLatin1Char('.')) < 0 ? code.size() : code.indexOf(QLatin1Char('.')));
    if (code.isEmpty() || code == QLatin1String("C") || code == QLatin1String("POSIX"))
        return QLocale::English;
    const QLocale::Language language = QLocale(code).language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return QLocale::AnyLanguage; // not a language QLocale knows
    return language;
}

bool speaks(QLocale::Language language)
{
    return language == QLocale::English || translatedLanguages().contains(language);
}

QTranslator *loaded(const QString &prefix, QLocale::Language language, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(prefix + QLocale::languageToCode(language), folder))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QList<QLocale::Language> translatedLanguages()
{
    // Every translation embedded is a language the program speaks.
    static const QList<QLocale::Language> languages = [] {
        QList<QLocale::Language> found;
        const QDir folder(OwnTranslationFolder, OwnTranslationPrefix + QLatin1String("*.qm"));
        for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
            const QString code = name.mid(OwnTranslationPrefix.size()).chopped(3);
            const QLocale::Language language = QLocale::codeToLanguage(code);
            if (language != QLocale::AnyLanguage && !found.contains(language))
                found << language;
        }
        return found;
    }();
    return languages;
}

QLocale::Language chooseLanguage(const QStringList &uiLanguages, const QString &setting)
{
    if (!setting.trimmed().isEmpty()) {
        const QLocale::Language wanted = languageOf(setting);
        return speaks(wanted) ? wanted : QLocale::English;
    }
    for (const QString &name : uiLanguages) {
        const QLocale::Language wanted = languageOf(name);
        if (speaks(wanted))
            return wanted;
    }
    return QLocale::English;
}

QString languageSetting(const QSettings &settings)
{
    const QString language = settings.value(QLatin1String(LanguageSettingKey)).toString();
    if (!language.trimmed().isEmpty())
        return language;
    return settings.value(QLatin1String(LanguageGroupSettingKey)).toString();
}

QLocale::Language startLanguage()
{
    const QSettings settings;
    return chooseLanguage(QLocale::system().uiLanguages(), languageSetting(settings));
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

    QTranslator *own = loaded(OwnTranslationPrefix, language, OwnTranslationFolder);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QList<QTranslator *> translators{own};
    for (const QString &catalogue : QtCatalogues)
        translators << loaded(catalogue, language, qtFolder);
    for (QTranslator *translator : translators) {
        if (translator) {
            QCoreApplication::installTranslator(translator);
            installed() << translator;
        }
    }
    return own != nullptr;
}

} // namespace platform
