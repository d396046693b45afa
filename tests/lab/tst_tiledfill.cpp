// SPDX-License-Identifier: GPL-3.0-or-later
// A needle filled square by square looks as the needle filled whole: no square left out, no
// seam where squares meet, at any angle and device pixel ratio, opaque or see-through.
#include "SuiteMain.h"
#include "lab/TiledFill.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int SidePx = 160;
// The most a colour channel may differ from the whole fill, of 255: not to be seen.
constexpr int MaxLevels = 6;

// A needle like the dial's: a stroke with round ends from `tail` to `head`, `width` wide.
QPolygonF needle(const QLineF &axis, double width)
{
    QPainterPath line(axis.p1());
    line.lineTo(axis.p2());
    QPainterPathStroker stroker;
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setWidth(width);
    return stroker.createStroke(line).toFillPolygon();
}

QImage canvas(double dpr)
{
    QImage image(QSize(SidePx, SidePx) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    return image;
}

} // namespace

class TestTiledFill : public QObject
{
    Q_OBJECT
private slots:
    void sameAsWhole_data();
    void sameAsWhole();
};

void TestTiledFill::sameAsWhole_data()
{
    QTest::addColumn<double>("angleDeg");
    QTest::addColumn<double>("dpr");
    QTest::addColumn<double>("width");
    QTest::addColumn<QColor>("colour");

    const QColor opaque(200, 0, 0);
    const QColor seeThrough(120, 120, 120, 110);
    for (double dpr : {1.0, 1.25, 2.0})
        for (double angle : {0.0, 7.5, 45.0, 90.0, 133.0, 181.0, 271.3}) {
            QTest::addRow("%g deg at %g, opaque", angle, dpr) << angle << dpr << 4.2 << opaque;
            QTest::addRow("%g deg at %g, see-through", angle, dpr) << angle << dpr << 8.4 << seeThrough;
        }
    QTest::newRow("a point") << 0.0 << 1.0 << 0.0 << opaque;
}

void TestTiledFill::sameAsWhole()
{
    QFETCH(double, angleDeg);
    QFETCH(double, dpr);
    QFETCH(double, width);
    QFETCH(QColor, colour);

    // In device pixels, as the dial draws its needles.
    QTransform turn;
    turn.translate(SidePx / 2.0 * dpr, SidePx / 2.0 * dpr);
    turn.rotate(angleDeg);
    const QLineF axis = turn.map(QLineF(0, 30 * dpr, 0, -65 * dpr));
    const QPolygonF outline = needle(axis, width * dpr);

    QImage whole = canvas(dpr);
    {
        QPainter p(&whole);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1 / dpr, 1 / dpr);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(outline);
    }
    QImage tiled = canvas(dpr);
    {
        QPainter p(&tiled);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1 / dpr, 1 / dpr);
        fillInTiles(p, outline, colour, axis, width * dpr / 2);
    }
    // The cut corners are rounded to the rasterizer's grid, so a pixel on a square's edge
    // may differ by a few levels; a square left out or filled twice differs by far more.
    int worst = 0;
    QPoint worstAt;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb a = whole.pixel(x, y);
            const QRgb b = tiled.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            if (d > worst) {
                worst = d;
                worstAt = QPoint(x, y);
            }
        }
    QVERIFY2(
        worst <= MaxLevels,
        qPrintable(QStringLiteral("%1 levels at (%2, %3)").arg(worst).arg(worstAt.x()).arg(worstAt.y())));
}

STEPMOTOR_QTEST_MAIN(TestTiledFill)
#include "tst_tiledfill.moc"
