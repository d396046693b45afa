// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/LabelPainter.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace {
// Labels laid out as text, kept while they read the same; a handful in practice.
constexpr int MaxKeptTexts = 64;
// The combining diacritical marks: below them the Latin blocks.
constexpr char16_t FirstShapedChar = 0x0300;

QPointF alignedTopLeft(const QRect &box, Qt::Alignment align, qreal width, qreal height)
{
    double x = box.left();
    if (align & Qt::AlignRight)
        x = box.left() + box.width() - width;
    else if (align & Qt::AlignHCenter)
        x = box.left() + (box.width() - width) / 2;
    double y = box.top();
    if (align & Qt::AlignBottom)
        y = box.top() + box.height() - height;
    else if (align & Qt::AlignVCenter)
        y = box.top() + (box.height() - height) / 2;
    return {std::round(x), std::round(y)};
}
} // namespace

void LabelPainter::useFont(const QFont &font)
{
    if (m_haveFont && font == m_font)
        return;
    m_font = font;
    m_haveFont = true;
    m_raw = QRawFont::fromFont(font);
    m_ascent = m_raw.isValid() ? m_raw.ascent() : 0;
    m_height = m_raw.isValid() ? m_raw.ascent() + m_raw.descent() : 0;
    m_glyphs.clear();
    m_texts.clear();
}

bool LabelPainter::glyphs(const QString &text, QList<quint32> &indexes, QList<QPointF> &positions,
                          qreal &width)
{
    if (!m_raw.isValid())
        return false;
    width = 0;
    indexes.reserve(text.size());
    positions.reserve(text.size());
    for (const QChar c : text) {
        // Latin letters, digits and their signs stand side by side; from the combining
        // marks on, a script may need shaping or run right to left: Qt lays it out.
        if (c.unicode() >= FirstShapedChar)
            return false;
        auto kept = m_glyphs.find(c.unicode());
        if (kept == m_glyphs.end()) {
            Glyph g;
            const QList<quint32> index = m_raw.glyphIndexesForString(QString(c));
            if (index.size() == 1 && index.front() != 0) {
                g.index = index.front();
                g.advance = m_raw.advancesForGlyphIndexes(index).front().x();
            }
            kept = m_glyphs.insert(c.unicode(), g);
        }
        if (kept->index == 0)
            return false; // not in this font: its fallback has it
        indexes.append(kept->index);
        positions.append(QPointF(width, m_ascent));
        width += kept->advance;
    }
    return true;
}

void LabelPainter::draw(QPainter &painter, const QRect &box, Qt::Alignment align, const QString &text)
{
    useFont(painter.font());
    QList<quint32> indexes;
    QList<QPointF> positions;
    qreal width = 0;
    // Glyphs are pixels to the raster engine; a drawing kept as text (SVG) gets the text.
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    if (!raster || !glyphs(text, indexes, positions, width)) {
        drawAsText(painter, box, align, text);
        return;
    }
    QGlyphRun run;
    run.setRawFont(m_raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.drawGlyphRun(alignedTopLeft(box, align, width, m_height), run);
}

void LabelPainter::drawAsText(QPainter &painter, const QRect &box, Qt::Alignment align, const QString &text)
{
    if (m_texts.size() > MaxKeptTexts)
        m_texts.clear();
    auto kept = m_texts.find(text);
    if (kept == m_texts.end()) {
        kept = m_texts.insert(text, QStaticText(text));
        kept->setTextFormat(Qt::PlainText);
    }
    const QSizeF size = kept->size();
    painter.drawStaticText(alignedTopLeft(box, align, size.width(), size.height()), *kept);
}
