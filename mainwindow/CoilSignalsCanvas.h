// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SignalHistory.h"

#include <QImage>

class QPainter;

// The timing diagram kept drawn between repaints. On a new step every column moves one
// column width to the left. The drawing does not move: the columns lie on a strip wider
// than the diagram, shown from an offset that moves one column to the right, and only what
// the step changed is drawn (the new column and the margin right of it, the column the
// rotor picture no longer shows, the left end of the oldest). Once the strip is used up,
// the columns shown are moved back to its start. The pixels are those of a drawing from
// scratch.
class CoilSignalsCanvas
{
public:
    // Brings the drawing up to the history, at a device pixel ratio.
    void update(const stepcore::SignalHistory &history, qreal scale);
    // Draws the diagram as last brought up to date, at (0, 0).
    void show(QPainter &painter) const;
    // The same as a picture of its own.
    QImage picture() const;

private:
    // What of the history the drawing shows.
    struct Drawn {
        stepcore::SignalMode mode = stepcore::SignalMode::Unipolar;
        unsigned revision = 0;
        int count = 0;
        int newestStep = 0; // 0: no column
        int shownStep = 0;  // the highlighted column's step; 0: none
    };
    static Drawn drawnOf(const stepcore::SignalHistory &history);
    void drawAll(const stepcore::SignalHistory &history, qreal scale);
    void drawSteps(const stepcore::SignalHistory &history, const Drawn &now, int steps);
    // Draws an area of the diagram where it lies on the picture.
    void draw(QPainter &painter, const stepcore::SignalHistory &history, const QRect &area) const;
    void moveBack();

    QImage m_image; // the row labels, then the strip of columns
    QSize m_size;   // the diagram's
    qreal m_scale = 1.0;
    int m_offset = 0; // where on the strip the columns shown begin, in the diagram's units
    Drawn m_drawn;
};
