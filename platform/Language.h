// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QSettings;

// The language the program speaks: English, its source language, or one it carries a
// translation of. Chosen once at start-up, before the first window.
namespace platform {

// The choice itself is the core's (core/LanguageChoice.h), shared with stepmotor-sim,
// which links no widgets; these give it to the windows.

// The value of the language setting ("nl", "de", "en", …: Language in the section
// [General] of the settings file) in `settings`, or an empty text.
QString languageSetting(const QSettings &settings);

// The languages the program carries translations of, besides English.
QList<QLocale::Language> translatedLanguages();

// The language to speak. A non-empty `setting` decides alone; otherwise the first of the
// system's user-interface languages (most wanted first, as QLocale::uiLanguages gives them)
// that the program speaks. Anything it does not speak gives English, without a message.
QLocale::Language chooseLanguage(const QStringList &uiLanguages, const QString &setting);

// The language chosen from the system's languages and the setting in the application's
// settings.
QLocale::Language startLanguage();

// Speaks `language` from now on: installs the program's translation and Qt's own (the
// buttons of message boxes, the file and print dialogs, the help engine) from Qt's
// translations folder, in place of those installed before, and makes it the default
// locale. English installs none. Returns false when the program's own translation of a
// language other than English could not be loaded.
bool useLanguage(QLocale::Language language);

} // namespace platform
