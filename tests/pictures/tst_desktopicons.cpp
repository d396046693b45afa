// SPDX-License-Identifier: GPL-3.0-or-later
// The icons of the desktop's icon theme, as drawn for installing: one per size, each crisp
// (only the design's own colours, no blending) and the same design as the window's icon.
#include "SuiteMain.h"
#include "resources/PictureStore.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

const QString IconFolder = QStringLiteral(STEPMOTOR_ICON_DIR);
const QString IconName = QStringLiteral("nl.halvorn.stepmotor.png");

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
};

// Exactly the sizes of the theme's folders, and nothing else.
void TestDesktopIcons::everySizeIsDrawn()
{
    const QStringList folders = QDir(IconFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(QSet<QString>(folders.begin(), folders.end()),
             (QSet<QString>{"16x16", "22x22", "32x32", "48x48", "64x64", "128x128", "256x256"}));
    for (const QString &folder : folders)
        QCOMPARE(
            QDir(IconFolder + QLatin1Char('/') + folder + QStringLiteral("/apps")).entryList(QDir::Files),
            QStringList{IconName});
}

void TestDesktopIcons::iconIsCrispAndOfTheDesign_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 32, 48, 64, 128, 256})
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

STEPMOTOR_QTEST_GUILESS_MAIN(TestDesktopIcons)
#include "tst_desktopicons.moc"
