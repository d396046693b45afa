// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/CoilSignalsCanvas.h"

#include "mainwindow/CoilSignalsPainter.h"

#include <QPainter>

#include <cmath>
#include <cstring>

using stepcore::SignalHistory;

CoilSignalsCanvas::Drawn CoilSignalsCanvas::drawnOf(const SignalHistory &history)
{
    Drawn d;
    d.mode = history.mode();
    d.revision = history.revision();
    d.count = history.count();
    d.newestStep = d.count ? history.column(d.count - 1).step : 0;
    const int shown = history.shownColumn();
    d.shownStep = shown >= 0 ? history.column(shown).step : 0;
    return d;
}

namespace {

// Room on the strip for as many steps as the diagram holds.
constexpr int SlackWidth = SignalHistory::Capacity * coilsignals::ColumnWidth;

int columnsLeft()
{
    return coilsignals::Margin + coilsignals::LabelWidth;
}

} // namespace

void CoilSignalsCanvas::update(const SignalHistory &history, qreal scale)
{
    const Drawn now = drawnOf(history);
    // Columns move by whole device pixels only at a whole scale.
    const bool movable = !m_image.isNull() && m_size == coilsignals::diagramSize(history) &&
                         m_scale == scale && std::floor(scale) == scale && now.mode == m_drawn.mode;
    if (movable && now.revision == m_drawn.revision)
        return;
    // Each step adds one to the revision, a new demonstration too: the revision tells
    // whether the steps since the last drawing are all the news.
    const int steps = now.newestStep - m_drawn.newestStep;
    if (movable && steps > 0 && steps < SignalHistory::Capacity &&
        now.revision - m_drawn.revision == unsigned(steps))
        drawSteps(history, now, steps);
    else
        drawAll(history, scale);
    m_drawn = now;
}

void CoilSignalsCanvas::drawAll(const SignalHistory &history, qreal scale)
{
    const QSize size = coilsignals::diagramSize(history);
    if (m_image.isNull() || size != m_size || scale != m_scale) {
        m_size = size;
        m_scale = scale;
        m_image = QImage(QSize(size.width() + SlackWidth, size.height()) * scale, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(scale);
    }
    m_offset = 0;
    QPainter painter(&m_image);
    draw(painter, history, QRect(QPoint(0, 0), size));
}

void CoilSignalsCanvas::draw(QPainter &painter, const SignalHistory &history, const QRect &area) const
{
    const QRect labels = area & QRect(0, 0, columnsLeft(), m_size.height());
    if (!labels.isEmpty())
        coilsignals::paintDiagram(painter, history, labels);
    const QRect columns = area & QRect(columnsLeft(), 0, m_size.width() - columnsLeft(), m_size.height());
    if (columns.isEmpty())
        return;
    painter.save();
    painter.translate(m_offset, 0);
    coilsignals::paintDiagram(painter, history, columns);
    painter.restore();
}

void CoilSignalsCanvas::show(QPainter &painter) const
{
    const int left = columnsLeft();
    const int height = m_size.height();
    painter.drawImage(QRectF(0, 0, left, height), m_image, QRectF(0, 0, left * m_scale, height * m_scale));
    const int width = m_size.width() - left;
    painter.drawImage(QRectF(left, 0, width, height), m_image,
                      QRectF((left + m_offset) * m_scale, 0, width * m_scale, height * m_scale));
}

QImage CoilSignalsCanvas::picture() const
{
    QImage image(m_size * m_scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(m_scale);
    QPainter painter(&image);
    show(painter);
    return image;
}

// Moves the columns shown back to the start of the strip.
void CoilSignalsCanvas::moveBack()
{
    const int left = int(columnsLeft() * m_scale);
    const int from = int((columnsLeft() + m_offset) * m_scale);
    const int width = int((m_size.width() - columnsLeft()) * m_scale);
    constexpr int Bytes = 4; // Format_RGB32
    for (int y = 0; y < m_image.height(); ++y) {
        uchar *line = m_image.scanLine(y);
        std::memmove(line + left * Bytes, line + from * Bytes, size_t(width) * Bytes);
    }
    m_offset = 0;
}

void CoilSignalsCanvas::drawSteps(const SignalHistory &history, const Drawn &now, int steps)
{
    using namespace coilsignals;
    if (m_offset + steps * ColumnWidth > SlackWidth)
        moveBack();
    m_offset += steps * ColumnWidth;

    const QSize size = diagramSize(history);
    const QRect columns = stepArea(history);
    QList<QRect> areas;
    // The new columns and the margin right of them, with what their labels reach to the
    // left.
    const int firstNew = columns.right() + 1 - Margin - steps * ColumnWidth - TextSpill;
    areas << QRect(QPoint(firstNew, 0), QPoint(size.width() - 1, size.height() - 1));
    // A full row of columns: the oldest now lies where the labels of a column gone and the
    // trace it drew into the next were moved (nothing of a column reaches left of them).
    if (now.count == SignalHistory::Capacity)
        areas << QRect(columns.left(), 0, TextSpill + 1, size.height());
    // The highlight goes from one column to another.
    if (now.shownStep != m_drawn.shownStep) {
        const int oldest = history.column(0).step;
        for (const int step : {now.shownStep, m_drawn.shownStep}) {
            if (step >= oldest && step < oldest + history.count())
                areas << columnRect(history, step - oldest);
        }
    }
    // Neighbouring areas are drawn as one.
    for (int i = 0; i < areas.size(); ++i) {
        for (int j = i + 1; j < areas.size(); ++j) {
            if (areas[i].adjusted(-1, -1, 1, 1).intersects(areas[j])) {
                areas[i] |= areas[j];
                areas.removeAt(j);
                j = i;
            }
        }
    }
    QPainter painter(&m_image);
    for (const QRect &area : areas)
        draw(painter, history, area);
}
