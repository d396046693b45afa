// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LanguageChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTranslator>

namespace stepcore {

namespace {

// The program's translations are embedded as ":/i18n/stepmotor_<code>.qm".
const QString OwnTranslationFolder = QStringLiteral(":/i18n");
// This is also the start of every file name that translatedLanguages lists and that
// loadOwnTranslation loads.
const QString OwnTranslationPrefix = QStringLiteral("stepmotor_");

// The language a name gives ("de", "nl-BE", "de_DE.UTF-8", "C"), English for none.
QLocale::Language languageOf(const QString &name)
{
    // Surrounding spaces are dropped, and so is everything from the first dot on: "de_DE.UTF-8"
    // becomes "de_DE".
    QString code = name.trimmed();
    code.truncate(code.indexOf(QLatin1Char('.')) < 0 ? code.size() : code.indexOf(QLatin1Char('.')));
    // An empty name and the C and POSIX locales name no language and count as English.
    if (code.isEmpty() || code == QLatin1String("C") || code == QLatin1String("POSIX"))
        return QLocale::English;
    // A code QLocale cannot read gives its C locale. That case and AnyLanguage both come back as
    // AnyLanguage, which speaks() refuses, since translatedLanguages never holds it.
    const QLocale::Language language = QLocale(code).language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return QLocale::AnyLanguage; // not a language QLocale knows
    return language;
}

bool speaks(QLocale::Language language)
{
    return language == QLocale::English || translatedLanguages().contains(language);
}

} // namespace

QList<QLocale::Language> translatedLanguages()
{
    // Every translation embedded is a language the program speaks.
    static const QList<QLocale::Language> languages = [] {
        QList<QLocale::Language> found;
        // Only files named stepmotor_*.qm are listed, in name order, so the list follows the order
        // of the codes.
        const QDir folder(OwnTranslationFolder, OwnTranslationPrefix + QLatin1String("*.qm"));
        for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
            // "stepmotor_de.qm" loses the prefix and the three characters of ".qm", which gives
            // "de".
            const QString code = name.mid(OwnTranslationPrefix.size()).chopped(3);
            const QLocale::Language language = QLocale::codeToLanguage(code);
            // Codes QLocale does not know are skipped, and a language is added only once.
            if (language != QLocale::AnyLanguage && !found.contains(language))
                found << language;
        }
        return found;
    }();
    return languages;
}

QLocale::Language chooseLanguage(const QStringList &uiLanguages, const QString &setting)
{
    // A setting of white space only counts as unset. A set one decides alone: a language the
    // program does not speak gives English, not the system's choice.
    if (!setting.trimmed().isEmpty()) {
        const QLocale::Language wanted = languageOf(setting);
        return speaks(wanted) ? wanted : QLocale::English;
    }
    // The first spoken language wins: ["fr-FR", "de-DE"] with a German translation gives German.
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
    // An empty or blank Language falls back to General/Language, which may be empty too.
    if (!language.trimmed().isEmpty())
        return language;
    return settings.value(QLatin1String(LanguageGroupSettingKey)).toString();
}

QLocale::Language startLanguage()
{
    // A default-built QSettings uses the application's organisation and name, so these must be set
    // before this call.
    const QSettings settings;
    return chooseLanguage(QLocale::system().uiLanguages(), languageSetting(settings));
}

QTranslator *loadTranslation(const QString &prefix, QLocale::Language language, const QString &folder)
{
    // The translator is parented to the application object, so a loaded one lives as long as the
    // application does. One that fails to load is deleted here.
    auto *translator = new QTranslator(QCoreApplication::instance());
    // The catalogue name is the prefix plus the language's code: "qtbase_" with German asks for
    // "qtbase_de" in the folder.
    if (translator->load(prefix + QLocale::languageToCode(language), folder))
        return translator;
    delete translator;
    return nullptr;
}

QTranslator *loadOwnTranslation(QLocale::Language language)
{
    // English is the source language and has no catalogue, so null means there is nothing to
    // install.
    if (language == QLocale::English)
        return nullptr;
    return loadTranslation(OwnTranslationPrefix, language, OwnTranslationFolder);
}

} // namespace stepcore
