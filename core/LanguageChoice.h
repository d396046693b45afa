// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class QSettings;
class QTranslator;

// Which language a program of the package speaks: English, the source language, or one
// it carries a translation of. Qt Core only, so that the window program and the command-
// line tool choose alike.
namespace stepcore {

// The setting that overrides the system's languages ("nl", "de", "en", …): Language in
// the section [General] of the settings file, which QSettings reads as the key "Language"
// (and writes as that key too). The key "General/Language", which QSettings keeps in a
// section of its own ([%General]), is read when the first is not set.
inline constexpr char LanguageSettingKey[] = "Language";
inline constexpr char LanguageGroupSettingKey[] = "General/Language";

// The value of the language setting in `settings`, or an empty text.
QString languageSetting(const QSettings &settings);

// The languages the running program carries translations of, besides English: those of
// the translations embedded in it as ":/i18n/stepmotor_<code>.qm".
QList<QLocale::Language> translatedLanguages();

// The language to speak. A non-empty `setting` decides alone; otherwise the first of the
// system's user-interface languages (most wanted first, as QLocale::uiLanguages gives them)
// that the program speaks. Anything it does not speak gives English, without a message.
QLocale::Language chooseLanguage(const QStringList &uiLanguages, const QString &setting);

// The language chosen from the system's languages and the setting in the application's
// settings (its organisation and application names must be set).
QLocale::Language startLanguage();

// The program's own translation into `language`, loaded and owned by the application
// object, or null when none is embedded (English has none).
QTranslator *loadOwnTranslation(QLocale::Language language);

// A translation of Qt's, the catalogue `prefix` ("qtbase_") from `folder`, loaded and
// owned by the application object, or null.
QTranslator *loadTranslation(const QString &prefix, QLocale::Language language, const QString &folder);

} // namespace stepcore
