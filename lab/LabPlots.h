// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lab/LabelPainter.h"
#include "physics/StepperModel.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>

#include <deque>

class QLabel;
class QPainter;

// The lab's plots on one time axis: the phase currents with their targets, the commanded
// and the actual angle, the speed and the torque. A cursor (the mouse over a plot, or the
// arrow keys) reads every trace at one time. Drawn with QPainter: a frame of three plots
// of 800 points costs a fraction of a millisecond, where a chart library's scene costs
// many (see DESIGN.md).
class LabPlots : public QWidget
{
    Q_OBJECT
public:
    explicit LabPlots(QWidget *parent = nullptr);

    // Draws the traces over the span [end - span, end] (seconds).
    void showTraces(const std::deque<physics::Sample> &trace, double end, double span);

    // The cursor, as a fraction of the span from its start (0..1); negative: none.
    void setCursorFraction(double fraction);
    double cursorFraction() const { return m_cursor; }
    // What the cursor reads, one line.
    QString cursorText() const;

    // The plots as a picture at the given scale, and the widget that draws them.
    QImage picture(qreal scale = 1.0) const;
    QWidget *plotArea() const { return m_area; }
    // Draws the plots into `size` (the area's own drawing, also for SVG).
    void paintPlots(QPainter &painter, const QSize &size) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void readCursor();
    // What a frame does not change (the titles, frames, grid and units), and what it does,
    // in the plots that meet `exposed`.
    void paintBackground(QPainter &painter, const QSize &size) const;
    void paintData(QPainter &painter, const QSize &size, const QRect &exposed) const;
    // On screen the background is drawn once for the area's size and kept, and only the
    // plots the paint exposes are drawn (a window too low for them all shows a few).
    void paintOnScreen(QPainter &painter, const QRect &exposed);

    QPixmap m_background;
    QFont m_backgroundFont;
    QString m_backgroundTitle;

    mutable LabelPainter m_labels; // the scale and time labels

    QWidget *m_area;
    QLabel *m_reading;
    std::deque<physics::Sample> m_shown;
    double m_end = 0;
    double m_span = 1;
    double m_cursor = -1;
};
