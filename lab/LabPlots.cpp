// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/LabPlots.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLineItem>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr double MsPerS = 1000.0;
constexpr int PlotHeightPx = 150;
constexpr double CursorKeyStep = 0.01;
constexpr double MinimumRange = 1e-9;

// A range a little larger than the values', never empty.
void fitAxis(QValueAxis *axis, double low, double high)
{
    if (!(high - low > MinimumRange)) {
        const double mid = (low + high) / 2;
        const double half = std::max(std::abs(mid) * 0.05, 0.5);
        low = mid - half;
        high = mid + half;
    }
    const double pad = (high - low) * 0.05;
    axis->setRange(low - pad, high + pad);
}

QLineSeries *addSeries(QChart *chart, const QString &name, const QColor &colour, Qt::PenStyle style)
{
    auto *s = new QLineSeries(chart);
    s->setName(name);
    s->setPen(QPen(colour, 1.5, style));
    chart->addSeries(s);
    return s;
}

} // namespace

LabPlots::LabPlots(QWidget *parent) : QWidget(parent)
{
    m_area = new QWidget(this);
    auto *plots = new QVBoxLayout(m_area);
    plots->setContentsMargins(0, 0, 0, 0);
    plots->setSpacing(0);
    m_currents = makePlot(tr("Phase currents (A)"));
    m_angles = makePlot(tr("Angle (°)"));
    m_motion = makePlot(tr("Speed (rpm) and torque (N·m)"));
    for (const Plot *p : {&m_currents, &m_angles, &m_motion})
        plots->addWidget(p->view);

    m_ia = addSeries(m_currents.chart, tr("i_A"), QColor(200, 0, 0), Qt::SolidLine);
    m_ib = addSeries(m_currents.chart, tr("i_B"), QColor(0, 90, 200), Qt::SolidLine);
    m_iaTarget = addSeries(m_currents.chart, tr("i_A target"), QColor(200, 0, 0), Qt::DashLine);
    m_ibTarget = addSeries(m_currents.chart, tr("i_B target"), QColor(0, 90, 200), Qt::DashLine);
    m_commanded = addSeries(m_angles.chart, tr("commanded"), QColor(120, 120, 120), Qt::DashLine);
    m_rotor = addSeries(m_angles.chart, tr("rotor"), QColor(200, 0, 0), Qt::SolidLine);
    m_speed = addSeries(m_motion.chart, tr("speed"), QColor(0, 130, 0), Qt::SolidLine);
    m_torque = addSeries(m_motion.chart, tr("torque"), QColor(150, 0, 150), Qt::SolidLine);

    m_motion.y2 = new QValueAxis(m_motion.chart);
    m_motion.y2->setTitleText(tr("N·m"));
    m_motion.chart->addAxis(m_motion.y2, Qt::AlignRight);
    for (QLineSeries *s : {m_ia, m_ib, m_iaTarget, m_ibTarget})
        s->attachAxis(m_currents.x), s->attachAxis(m_currents.y);
    for (QLineSeries *s : {m_commanded, m_rotor})
        s->attachAxis(m_angles.x), s->attachAxis(m_angles.y);
    m_speed->attachAxis(m_motion.x);
    m_speed->attachAxis(m_motion.y);
    m_torque->attachAxis(m_motion.x);
    m_torque->attachAxis(m_motion.y2);
    m_motion.y->setTitleText(tr("rpm"));

    m_reading = new QLabel(this);
    m_reading->setObjectName(QStringLiteral("CursorReading"));
    m_reading->setAccessibleName(tr("Cursor"));
    m_reading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_reading->setText(tr("Point at a plot to read every trace at one time."));
    m_reading->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_area, 1);
    layout->addWidget(m_reading);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Plots"));
}

LabPlots::Plot LabPlots::makePlot(const QString &title)
{
    Plot p;
    p.chart = new QChart();
    p.chart->setTitle(title);
    p.chart->legend()->setAlignment(Qt::AlignRight);
    p.chart->setMargins(QMargins(2, 2, 2, 2));
    p.chart->setAnimationOptions(QChart::NoAnimation);
    p.x = new QValueAxis(p.chart);
    p.x->setTitleText(tr("t (ms)"));
    p.x->setLabelFormat(QStringLiteral("%.4g"));
    p.y = new QValueAxis(p.chart);
    p.chart->addAxis(p.x, Qt::AlignBottom);
    p.chart->addAxis(p.y, Qt::AlignLeft);
    p.view = new QChartView(p.chart, m_area);
    p.view->setRenderHint(QPainter::Antialiasing, false);
    p.view->setMinimumHeight(PlotHeightPx);
    p.view->setMouseTracking(true);
    p.view->viewport()->setMouseTracking(true);
    p.view->viewport()->installEventFilter(this);
    p.view->setFocusPolicy(Qt::NoFocus);
    p.cursor = new QGraphicsLineItem(p.chart);
    p.cursor->setPen(QPen(QColor(0, 0, 0, 140), 1, Qt::DotLine));
    p.cursor->setZValue(10);
    p.cursor->hide();
    return p;
}

void LabPlots::showTraces(const std::deque<physics::Sample> &trace, double end, double span)
{
    m_shown = trace;
    m_end = end;
    m_span = span > 0 ? span : 1;
    QList<QPointF> ia, ib, iat, ibt, cmd, rot, spd, trq;
    for (QList<QPointF> *l : {&ia, &ib, &iat, &ibt, &cmd, &rot, &spd, &trq})
        l->reserve(static_cast<int>(trace.size()));
    double iLow = 0, iHigh = 0, aLow = 0, aHigh = 0, sLow = 0, sHigh = 0, tLow = 0, tHigh = 0;
    bool first = true;
    for (const physics::Sample &s : trace) {
        const double x = s.t * MsPerS;
        ia.append({x, s.ia});
        ib.append({x, s.ib});
        iat.append({x, s.iaTarget});
        ibt.append({x, s.ibTarget});
        cmd.append({x, s.commandedDeg});
        rot.append({x, s.rotorDeg});
        spd.append({x, s.speedRpm});
        trq.append({x, s.torque});
        const double iMin = std::min({s.ia, s.ib, s.iaTarget, s.ibTarget});
        const double iMax = std::max({s.ia, s.ib, s.iaTarget, s.ibTarget});
        const double aMin = std::min(s.commandedDeg, s.rotorDeg);
        const double aMax = std::max(s.commandedDeg, s.rotorDeg);
        if (first) {
            iLow = iMin, iHigh = iMax, aLow = aMin, aHigh = aMax;
            sLow = sHigh = s.speedRpm;
            tLow = tHigh = s.torque;
            first = false;
        }
        iLow = std::min(iLow, iMin), iHigh = std::max(iHigh, iMax);
        aLow = std::min(aLow, aMin), aHigh = std::max(aHigh, aMax);
        sLow = std::min(sLow, s.speedRpm), sHigh = std::max(sHigh, s.speedRpm);
        tLow = std::min(tLow, s.torque), tHigh = std::max(tHigh, s.torque);
    }
    m_ia->replace(ia);
    m_ib->replace(ib);
    m_iaTarget->replace(iat);
    m_ibTarget->replace(ibt);
    m_commanded->replace(cmd);
    m_rotor->replace(rot);
    m_speed->replace(spd);
    m_torque->replace(trq);
    for (const Plot *p : {&m_currents, &m_angles, &m_motion})
        p->x->setRange((end - m_span) * MsPerS, end * MsPerS);
    fitAxis(m_currents.y, iLow, iHigh);
    fitAxis(m_angles.y, aLow, aHigh);
    fitAxis(m_motion.y, sLow, sHigh);
    fitAxis(m_motion.y2, tLow, tHigh);
    placeCursors();
    readCursor();
}

void LabPlots::setCursorFraction(double fraction)
{
    m_cursor = fraction < 0 ? -1 : std::min(fraction, 1.0);
    placeCursors();
    readCursor();
}

void LabPlots::placeCursors()
{
    for (const Plot *p : {&m_currents, &m_angles, &m_motion}) {
        if (m_cursor < 0) {
            p->cursor->hide();
            continue;
        }
        const QRectF area = p->chart->plotArea();
        const double x = area.left() + m_cursor * area.width();
        p->cursor->setLine(x, area.top(), x, area.bottom());
        p->cursor->show();
    }
}

QString LabPlots::cursorText() const
{
    if (m_cursor < 0 || m_shown.empty())
        return {};
    const double t = m_end - m_span + m_cursor * m_span;
    const auto at = std::lower_bound(m_shown.begin(), m_shown.end(), t,
                                     [](const physics::Sample &s, double v) { return s.t < v; });
    const physics::Sample &s = at == m_shown.end() ? m_shown.back() : *at;
    return tr("t = %1 ms: i_A %2 A (target %3), i_B %4 A (target %5), commanded %6°, rotor %7°, "
              "speed %8 rpm, torque %9 N·m")
        .arg(s.t * MsPerS, 0, 'f', 3)
        .arg(s.ia, 0, 'f', 3)
        .arg(s.iaTarget, 0, 'f', 3)
        .arg(s.ib, 0, 'f', 3)
        .arg(s.ibTarget, 0, 'f', 3)
        .arg(s.commandedDeg, 0, 'f', 2)
        .arg(s.rotorDeg, 0, 'f', 2)
        .arg(s.speedRpm, 0, 'f', 1)
        .arg(s.torque, 0, 'f', 4);
}

void LabPlots::readCursor()
{
    const QString text = cursorText();
    if (!text.isEmpty())
        m_reading->setText(text);
}

bool LabPlots::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress) {
        for (const Plot *p : {&m_currents, &m_angles, &m_motion}) {
            if (watched != p->view->viewport())
                continue;
            const QPointF pos = p->view->mapToScene(static_cast<QMouseEvent *>(event)->position().toPoint());
            const QRectF area = p->chart->plotArea();
            if (area.width() > 0 && pos.x() >= area.left() && pos.x() <= area.right())
                setCursorFraction((pos.x() - area.left()) / area.width());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LabPlots::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        setCursorFraction(std::max(0.0, (m_cursor < 0 ? 1.0 : m_cursor) - CursorKeyStep));
        return;
    case Qt::Key_Right:
        setCursorFraction(std::min(1.0, (m_cursor < 0 ? 0.0 : m_cursor) + CursorKeyStep));
        return;
    case Qt::Key_Escape:
        setCursorFraction(-1);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

QImage LabPlots::picture(qreal scale) const
{
    QImage image(m_area->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    m_area->render(&painter);
    return image;
}
