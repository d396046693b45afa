// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SignalHistory.h"

#include <QImage>

// The timing diagram kept drawn between repaints. On a new step every column moves one
// column width to the left: the drawing is moved, not drawn again, and only what the step
// changed is drawn anew (the new column and the margin right of it, the column the rotor
// picture no longer shows, the left end of the oldest). The pixels are those of a drawing
// from scratch.
class CoilSignalsCanvas
{
public:
    // Brings the drawing up to the history, at a device pixel ratio.
    void update(const stepcore::SignalHistory &history, qreal scale);
    // The diagram as last brought up to date, at its device pixel ratio.
    const QImage &image() const { return m_image; }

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
    void scrollColumns(int pixels);

    QImage m_image;
    Drawn m_drawn;
};
