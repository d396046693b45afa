// SPDX-License-Identifier: GPL-3.0-or-later
// The icons of the desktop's icon theme, as drawn for installing: one per size and a scalable
// one. The small sizes are crisp (only the design's own colours, no blending) and the same
// design as the window's icon; the large ones are smooth, rendered from the scalable icon on
// the same motif.
#include "SuiteMain.h"
#include "resources/PictureStore.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSvgRenderer>
#include <QTest>

namespace {

const QString IconFolder = QStringLiteral(STEPMOTOR_ICON_DIR);
const QString IconName = QStringLiteral("nl.halvorn.stepmotor.png");
const QString ScalableIcon = IconFolder + QStringLiteral("/scalable/apps/nl.halvorn.stepmotor.svg");

const QRgb White = qRgb(255, 255, 255);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Grey = qRgb(128, 128, 128);
const QRgb Black = qRgb(0, 0, 0);

QImage windowIcon()
{
    return stepres::loadPicture(QStringLiteral("MAINICON")).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestDesktopIcons : public QObject
{
    Q_OBJECT
private slots:
    void everySizeIsDrawn();
    void iconIsCrispAndOfTheDesign_data();
    void iconIsCrispAndOfTheDesign();
    void scalableIconIsSquareAndDrawn();
    void largeIconIsSmoothAndOfTheMotif_data();
    void largeIconIsSmoothAndOfTheMotif();
};

// Exactly the sizes of the theme's folders, and nothing else.
void TestDesktopIcons::everySizeIsDrawn()
{
    const QStringList folders = QDir(IconFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(QSet<QString>(folders.begin(), folders.end()),
             (QSet<QString>{"16x16", "22x22", "32x32", "48x48", "64x64", "128x128", "256x256", "scalable"}));
    for (const QString &folder : folders)
        QCOMPARE(
            QDir(IconFolder + QLatin1Char('/') + folder + QStringLiteral("/apps")).entryList(QDir::Files),
            QStringList{folder == QLatin1String("scalable") ? QStringLiteral("nl.halvorn.stepmotor.svg")
                                                            : IconName});
}

void TestDesktopIcons::iconIsCrispAndOfTheDesign_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 32, 48})
        QTest::addRow("%d px", size) << size;
}

void TestDesktopIcons::iconIsCrispAndOfTheDesign()
{
    QFETCH(int, size);
    const QString path = QStringLiteral("%1/%2x%2/apps/%3").arg(IconFolder).arg(size).arg(IconName);
    QImage icon;
    QVERIFY2(icon.load(path), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(!icon.hasAlphaChannel());
    icon = icon.convertToFormat(QImage::Format_RGB32);

    const QImage design = windowIcon();
    QCOMPARE(design.size(), QSize(32, 32));
    if (size == 32) {
        QCOMPARE(icon, design);
        return;
    }

    // Crisp: every pixel is one of the design's four colours, and each of them is there.
    QHash<QRgb, int> count;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            ++count[icon.pixel(x, y) | 0xff000000u];
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        QVERIFY2(it.key() == White || it.key() == Blue || it.key() == Grey || it.key() == Black,
                 qPrintable(QStringLiteral("colour #%1 is not the design's").arg(it.key(), 8, 16)));
    QVERIFY(count.value(Blue) > 0 && count.value(Grey) > 0 && count.value(Black) > 0);

    // The same design: each pixel of the motor has its colour in the part of the window's
    // icon that it covers, give or take one pixel of that icon for the rounding of edges;
    // the pulse train (fewer pulses at the small sizes) keeps to the rows of the design's.
    int differing = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb colour = icon.pixel(x, y);
            const QRect covered(QPoint(x * 32 / size - 1, y * 32 / size - 1),
                                QPoint(((x + 1) * 32 + size - 1) / size, ((y + 1) * 32 + size - 1) / size));
            const int left = colour == Black ? 0 : covered.left();
            const int right = colour == Black ? 31 : covered.right();
            bool found = false;
            for (int v = covered.top(); v <= covered.bottom() && !found; ++v)
                for (int u = left; u <= right && !found; ++u)
                    found = design.rect().contains(u, v) && design.pixel(u, v) == colour;
            differing += found ? 0 : 1;
        }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels are not of the design").arg(differing)));

    // The motor keeps its share of the picture (the lines of the pulse train are a pixel
    // thick at least, and so take more of the small sizes).
    for (QRgb colour : {Blue}) {
        int inDesign = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                inDesign += design.pixel(x, y) == colour ? 1 : 0;
        const double designShare = inDesign / 1024.0;
        const double share = count.value(colour) / double(size * size);
        QVERIFY2(qAbs(share - designShare) < designShare * 0.5,
                 qPrintable(QStringLiteral("colour #%1 covers %2 of the icon, %3 of the design")
                                .arg(colour, 8, 16)
                                .arg(share)
                                .arg(designShare)));
    }
}

void TestDesktopIcons::scalableIconIsSquareAndDrawn()
{
    QSvgRenderer renderer(ScalableIcon);
    QVERIFY2(renderer.isValid(), qPrintable(ScalableIcon));
    QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 256, 256));
}

void TestDesktopIcons::largeIconIsSmoothAndOfTheMotif_data()
{
    QTest::addColumn<int>("size");
    for (int size : {64, 128, 256})
        QTest::addRow("%d px", size) << size;
}

// The large sizes: not the window's icon enlarged block by block, but drawn smooth (many
// shades, rounded corners see-through), with the window icon's motif in its places: the blue
// motor at the upper left, its grey shaft to the right of it, and below them the dark pulse
// train with its seven edges.
void TestDesktopIcons::largeIconIsSmoothAndOfTheMotif()
{
    QFETCH(int, size);
    const QString path = QStringLiteral("%1/%2x%2/apps/%3").arg(IconFolder).arg(size).arg(IconName);
    QImage icon;
    QVERIFY2(icon.load(path), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    icon = icon.convertToFormat(QImage::Format_ARGB32);

    // Smooth: edges blended into many shades; the corners of the card see-through.
    QSet<QRgb> shades;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            shades.insert(icon.pixel(x, y));
    QVERIFY2(shades.size() > 100, qPrintable(QStringLiteral("%1 shades only").arg(shades.size())));
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);

    // Where the motif's colours lie, as centres of their pixels, in parts of the size.
    auto isBlue = [](const QColor &c) {
        return c.alpha() > 200 && c.hsvHue() >= 200 && c.hsvHue() <= 240 && c.hsvSaturationF() > 0.4;
    };
    auto isDark = [](const QColor &c) { return c.alpha() > 200 && c.valueF() < 0.3; };
    // The metal of the shaft, darker than the card and its edge; looked for in the upper
    // half only, where the blended edges of the pulse train do not count.
    auto isGrey = [](const QColor &c) {
        return c.alpha() > 200 && c.hsvSaturationF() < 0.1 && c.valueF() > 0.3 && c.valueF() < 0.7;
    };
    struct Spot {
        QPointF sum;
        int count = 0;
        QPointF centre(int size) const { return count ? sum / count / size : QPointF(-1, -1); }
    };
    Spot blue, dark, grey;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QColor c = QColor::fromRgba(icon.pixel(x, y));
            const QPointF here(x + 0.5, y + 0.5);
            for (auto [spot, is] :
                 {std::pair{&blue, isBlue(c)}, {&dark, isDark(c)}, {&grey, isGrey(c) && y < size / 2}}) {
                if (is) {
                    spot->sum += here;
                    ++spot->count;
                }
            }
        }
    QVERIFY2(blue.count > size * size / 10, "too little blue for the motor");
    const QPointF motor = blue.centre(size), train = dark.centre(size), shaft = grey.centre(size);
    QVERIFY2(motor.x() < 0.5 && motor.y() < 0.4, "the motor is not at the upper left");
    QVERIFY2(shaft.x() > 0.7 && qAbs(shaft.y() - motor.y()) < 0.1, "the shaft is not right of the motor");
    QVERIFY2(train.y() > 0.6 && qAbs(train.x() - 0.5) < 0.1, "the pulse train is not below the motor");

    // The pulse train's seven edges, crossed by the row halfway between its levels.
    int lowRow = 0, highRow = size;
    for (int y = size / 2; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (isDark(QColor::fromRgba(icon.pixel(x, y)))) {
                highRow = std::min(highRow, y);
                lowRow = std::max(lowRow, y);
            }
    const int middle = (lowRow + highRow) / 2;
    int edges = 0;
    bool inEdge = false;
    for (int x = 0; x < size; ++x) {
        const bool here = isDark(QColor::fromRgba(icon.pixel(x, middle)));
        edges += here && !inEdge ? 1 : 0;
        inEdge = here;
    }
    QCOMPARE(edges, 7);
}

STEPMOTOR_QTEST_GUILESS_MAIN(TestDesktopIcons)
#include "tst_desktopicons.moc"
