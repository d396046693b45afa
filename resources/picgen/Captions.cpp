// SPDX-License-Identifier: GPL-3.0-or-later
#include "Captions.h"

#include <utility>

namespace picgen {

Captions::Captions(QString language, QHash<QString, QString> translations)
    : m_language(std::move(language)), m_translations(std::move(translations))
{}

void Captions::draw(Canvas &canvas, const Caption &caption)
{
    const QString english = QString::fromUtf8(caption.english);
    // The English text is both the lookup key and the fallback, so an untranslated caption draws
    // in English.
    const QString text = m_translations.value(english, english);
    const int width = textWidth(text, caption.style);
    const QRect &room = caption.room;
    int x = room.left();
    // Centring on the room's middle column: a room from x 67, 219 wide, and text 41 wide give 67 +
    // 109 - 20 = 156, so the text covers 156..196 about column 176.
    if (caption.align & Qt::AlignHCenter)
        x = room.left() + (room.width() - 1) / 2 - (width - 1) / 2;
    else if (caption.align & Qt::AlignRight)
        x = room.right() - width + 1;

    const QString missing = missingLetters(text);
    if (!missing.isEmpty())
        m_errors << QStringLiteral("[%1] \"%2\" (for \"%3\"): the bitmap font has no letter \"%4\"")
                        .arg(m_language, text, english, missing);
    // Centred text wider than its room starts left of room.left(), so both edges are checked, as
    // well as the capital height against the room's height.
    if (x < room.left() || x + width - 1 > room.right() || caption.style.height > room.height())
        m_errors << QStringLiteral("[%1] \"%2\" (for \"%3\") is %4 pixels wide; its place in the picture "
                                   "holds %5")
                        .arg(m_language, text, english)
                        .arg(width)
                        .arg(room.width());
    // The text is drawn even after an error was noted.
    drawText(canvas, x, room.top(), text, caption.style);
}

} // namespace picgen
