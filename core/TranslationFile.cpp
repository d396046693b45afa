// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TranslationFile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace stepcore {

namespace {

// Reads the hex digits after the first character of the value attribute: "xd" gives 13, the
// carriage return. Digits that fail to parse give character 0.
QChar byteElement(const QXmlStreamReader &xml)
{
    return QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
}

// The text of the element the reader is at, up to its end.
QString elementText(QXmlStreamReader &xml)
{
    QString text;
    // Depth starts at 1 for the element already entered and counts nested elements. Their text is
    // therefore kept, and reading stops at the matching end element.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte"))
                text += byteElement(xml);
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

} // namespace

QList<TranslationMessage> readTranslationFile(const QString &path, QString *error)
{
    QList<TranslationMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TranslationMessage current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The context name stays in force for every following message until the next name element.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // A message is added to the list only once its translation element is read.
            current = TranslationMessage{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            current.source = elementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            // A text with plural forms has a translation for each form.
            QString text;
            // Each numerusform becomes its own message, numbered from 0. Text outside the forms,
            // such as whitespace between them, is gathered but dropped when any form was found.
            int forms = 0;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    TranslationMessage form = current;
                    form.plural = forms++;
                    form.translation = elementText(xml);
                    messages << form;
                } else if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
                    text += byteElement(xml);
                } else if (xml.isCharacters()) {
                    text += xml.text();
                }
            }
            if (forms == 0) {
                current.translation = text;
                messages << current;
            }
        }
    }
    // Callers must pass a non-null error; it is written only on failure. After a parse error, the
    // messages read up to that point are still returned.
    if (xml.hasError())
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return messages;
}

} // namespace stepcore
