// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureTexts.h"

#include "core/TranslationFile.h"

#include <QFileInfo>
#include <QLocale>

namespace picgen {

namespace {

const QString PicturesContext = QStringLiteral("Pictures");

// The language a translation file is for: its name after the first '_', as the program
// names the translations it embeds ("stepmotor_de.ts" is German).
QString languageOfFile(const QString &path)
{
    const QString base = QFileInfo(path).completeBaseName();
    const int underscore = base.indexOf(QLatin1Char('_'));
    if (underscore < 0)
        return {};
    const QLocale::Language language = QLocale(base.mid(underscore + 1)).language();
    if (language == QLocale::C || language == QLocale::AnyLanguage || language == QLocale::English)
        return {};
    return QLocale::languageToCode(language);
}

} // namespace

bool readPictureTexts(const QString &path, PictureTexts *texts, QString *error)
{
    texts->language = languageOfFile(path);
    texts->translations.clear();
    if (texts->language.isEmpty()) {
        *error = QStringLiteral("%1: the name names no language other than English").arg(path);
        return false;
    }
    QString readError;
    for (const stepcore::TranslationMessage &m : stepcore::readTranslationFile(path, &readError)) {
        // An unfinished, vanished or obsolete translation is not shown: English stays.
        if (m.context == PicturesContext && m.type.isEmpty() && m.plural < 0 && !m.translation.isEmpty())
            texts->translations.insert(m.source, m.translation);
    }
    if (!readError.isEmpty()) {
        *error = readError;
        return false;
    }
    return true;
}

} // namespace picgen
