// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QRect>
#include <QStaticText>

class QPainter;

// Draws the plots' short labels (numbers, a unit) on one line. A label of Latin characters
// the font has is set from its glyphs side by side, each character's glyph and advance
// looked up once: the time axis reads differently at every frame, and laying out each new
// text with Qt's text engine cost more than the traces. A label with a character the font
// lacks or of another script, and every label of a drawing that keeps text (SVG), is laid
// out by Qt as text and kept.
class LabelPainter
{
public:
    // Draws `text` aligned in `box` in the painter's font.
    void draw(QPainter &painter, const QRect &box, Qt::Alignment align, const QString &text);

private:
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
    };
    void useFont(const QFont &font);
    // The glyphs of `text` and their width; false where a character needs Qt's layout.
    bool glyphs(const QString &text, QList<quint32> &indexes, QList<QPointF> &positions, qreal &width);
    void drawAsText(QPainter &painter, const QRect &box, Qt::Alignment align, const QString &text);

    QFont m_font;
    bool m_haveFont = false;
    QRawFont m_raw;
    qreal m_ascent = 0;
    qreal m_height = 0;
    QHash<char16_t, Glyph> m_glyphs;
    QHash<QString, QStaticText> m_texts;
};
