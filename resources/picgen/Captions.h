// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BitmapFont.h"
#include "Canvas.h"

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

namespace picgen {

// A descriptive word drawn in a picture ("Switches", "Translator Module"), which the
// picture shows in the user's language. Its English text is marked for the translation
// files with QT_TRANSLATE_NOOP("Pictures", ...). The room is the part of the picture the
// English design leaves it: the top of its capitals at room.top(), placed on the left,
// the centre or the right of the room as the English text is, and no wider than the room.
// Markings (pin names, voltages, digits, the brand) are drawn with drawText, not as captions:
// they read the same in every language.
struct Caption {
    const char *english;
    QRect room;
    Qt::Alignment align; // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight
    TextStyle style;
};

// Draws captions in one language: its translations of the captions' English texts (those
// of the context "Pictures" of its translation file), English where there is none. A text
// that does not fit its room, or has a letter the bitmap font lacks, is drawn nonetheless
// and noted as an error, so that the generator can name them all and stop.
class Captions
{
public:
    // English, the language the captions are designed in.
    Captions() = default;
    // `language` names the language in errors; `translations` maps English to translated texts.
    Captions(QString language, QHash<QString, QString> translations);

    void draw(Canvas &canvas, const Caption &caption);

    // What did not fit or could not be drawn, one line each, naming the language and text.
    const QStringList &errors() const { return m_errors; }

private:
    QString m_language = QStringLiteral("en");
    QHash<QString, QString> m_translations;
    QStringList m_errors;
};

} // namespace picgen
