// SPDX-License-Identifier: GPL-3.0-or-later
// The plots' labels set from glyphs stand where Qt's own text would, at any pixel ratio and
// alignment; a character the font lacks still shows; a drawing that keeps text gets text.
#include "SuiteMain.h"
#include "lab/LabelPainter.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTest>
#include <QTextItem>

namespace {

constexpr int WidthPx = 160;
constexpr int HeightPx = 40;
const QRect Box(10, 8, 140, 24);

QImage canvas(double dpr)
{
    QImage image(QSize(WidthPx, HeightPx) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    return image;
}

// The device pixels that are not white.
QRect ink(const QImage &image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                r |= QRect(x, y, 1, 1);
    return r;
}

// A drawing that keeps text, as an SVG file does: it records the texts it is given.
class TextKeepingEngine : public QPaintEngine
{
public:
    QStringList texts;
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &, const QTextItem &item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::SVG; }
};

class TextKeepingDevice : public QPaintDevice
{
public:
    mutable TextKeepingEngine engine;
    QPaintEngine *paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return WidthPx;
        case PdmHeight:
            return HeightPx;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        default:
            return 1;
        }
    }
};

} // namespace

class TestLabelPainter : public QObject
{
    Q_OBJECT
private slots:
    void standsAsText_data();
    void standsAsText();
    void keptAsText();
};

void TestLabelPainter::standsAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("align");
    QTest::addColumn<double>("dpr");

    const QList<QPair<const char *, QString>> texts = {
        {"time", QStringLiteral("12345.6 ms")},
        {"comma", QStringLiteral("-0,25")},
        {"exponent", QStringLiteral("3e-07")},
        {"digits", QStringLiteral("0123456789")},
        {"not in font", QStringLiteral("1 \u2192 \u4E2D")},
    };
    const QList<QPair<const char *, int>> aligns = {
        {"right top", int(Qt::AlignRight | Qt::AlignTop)},
        {"left bottom", int(Qt::AlignLeft | Qt::AlignBottom)},
        {"left centre", int(Qt::AlignLeft | Qt::AlignVCenter)},
    };
    for (const auto &[textName, text] : texts)
        for (const auto &[alignName, align] : aligns)
            for (double dpr : {1.0, 2.0})
                QTest::addRow("%s, %s, x%g", textName, alignName, dpr) << text << align << dpr;
}

void TestLabelPainter::standsAsText()
{
    QFETCH(QString, text);
    QFETCH(int, align);
    QFETCH(double, dpr);

    QImage labelled = canvas(dpr);
    {
        QPainter p(&labelled);
        LabelPainter labels;
        labels.draw(p, Box, Qt::Alignment(align), text);
    }
    QImage asText = canvas(dpr);
    {
        QPainter p(&asText);
        p.drawText(Box, align, text);
    }
    const QRect expected = ink(asText);
    const QRect got = ink(labelled);
    QVERIFY2(!expected.isEmpty(), "Qt drew nothing");
    // Within a device pixel at each edge: glyph advances round where shaped text does not.
    const int slack = 1 + static_cast<int>(dpr);
    const QString where = QStringLiteral("expected %1,%2 %3x%4, got %5,%6 %7x%8")
                              .arg(expected.x())
                              .arg(expected.y())
                              .arg(expected.width())
                              .arg(expected.height())
                              .arg(got.x())
                              .arg(got.y())
                              .arg(got.width())
                              .arg(got.height());
    QVERIFY2(std::abs(got.left() - expected.left()) <= slack &&
                 std::abs(got.right() - expected.right()) <= slack &&
                 std::abs(got.top() - expected.top()) <= slack &&
                 std::abs(got.bottom() - expected.bottom()) <= slack,
             qPrintable(where));
}

void TestLabelPainter::keptAsText()
{
    TextKeepingDevice device;
    {
        QPainter p(&device);
        LabelPainter labels;
        labels.draw(p, Box, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("12.5 ms"));
    }
    QCOMPARE(device.engine.texts.join(QString()), QStringLiteral("12.5 ms"));
}

STEPMOTOR_QTEST_MAIN(TestLabelPainter)
#include "tst_labelpainter.moc"
