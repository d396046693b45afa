// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamReader>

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            // Linguist writes a carriage return as an element <byte value="xd"/>; no caption
            // has one.
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation") && context == PicturesContext) {
            // An unfinished, vanished or obsolete translation is not shown: English stays.
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (finished && !translation.isEmpty())
                texts->translations.insert(source, translation);
        }
    }
    if (xml.hasError()) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

} // namespace picgen
