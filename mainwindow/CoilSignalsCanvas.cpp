// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoilSignalsCanvas.h"

#include "CoilSignalsPainter.h"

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

void CoilSignalsCanvas::update(const SignalHistory &history, qreal scale)
{
    const Drawn now = drawnOf(history);
    const QSize size = coilsignals::diagramSize(history) * scale;
    // Columns move by whole device pixels only at a whole scale.
    const bool movable = !m_image.isNull() && m_image.size() == size && m_image.devicePixelRatio() == scale &&
                         std::floor(scale) == scale && now.mode == m_drawn.mode;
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
    const QSize size = coilsignals::diagramSize(history) * scale;
    if (m_image.size() != size || m_image.devicePixelRatio() != scale) {
        m_image = QImage(size, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(scale);
    }
    QPainter painter(&m_image);
    coilsignals::paintDiagram(painter, history);
}

// Moves the columns and what lies right of them to the left; what comes in at the right is
// left as it was, to be drawn.
void CoilSignalsCanvas::scrollColumns(int pixels)
{
    const int left = int((coilsignals::Margin + coilsignals::LabelWidth) * m_image.devicePixelRatio());
    const int moved = m_image.width() - left - pixels;
    if (moved <= 0)
        return;
    constexpr int Bytes = 4; // Format_RGB32
    for (int y = 0; y < m_image.height(); ++y) {
        uchar *line = m_image.scanLine(y);
        std::memmove(line + left * Bytes, line + (left + pixels) * Bytes, size_t(moved) * Bytes);
    }
}

void CoilSignalsCanvas::drawSteps(const SignalHistory &history, const Drawn &now, int steps)
{
    using namespace coilsignals;
    const qreal scale = m_image.devicePixelRatio();
    scrollColumns(int(steps * ColumnWidth * scale));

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
        paintDiagram(painter, history, area);
}
