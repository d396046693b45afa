// SPDX-License-Identifier: GPL-3.0-or-later
// Where a second window goes: beside the main window by the frames, shrunk when no side
// has room; a saved place kept while its title bar is on a screen, brought back otherwise.
#include "SuiteMain.h"
#include "core/WindowSide.h"

#include <QTest>

using namespace stepcore;

namespace {

// A title bar of 20 pixels and borders of one, as the end-to-end window manager draws them.
const QMargins Frame(1, 20, 1, 1);
// These two rectangles serve as whole-screen available areas: 1280 x 1024 for most rows, 1024 x
// 768 for the rows without room.
const QRect Screen1280(0, 0, 1280, 1024);
const QRect Screen1024(0, 0, 1024, 768);
// The main window's frame centred on a 1024 x 768 screen.
const QRect CentredOn1024(194, 144, 636, 480);

} // namespace

class TestWindowSide : public QObject
{
    Q_OBJECT
private slots:
    void besideMainWindow_data();
    void besideMainWindow();
    void backOnScreen_data();
    void backOnScreen();
};

void TestWindowSide::besideMainWindow_data()
{
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("frame"); // where the other window's frame goes

    // With Frame, a 600 x 200 content needs a 602 x 221 frame: one pixel on each side, a 20-pixel
    // title bar and a one-pixel bottom.
    const QSize content(600, 200);
    // An eight-pixel gap is kept between the frames. The main frame ends at 636, so the other
    // starts at 644; on the left, 30 + 602 = 632 ends eight short of 640; below, 530 + 8 gives
    // 538; above, 171 + 221 = 392 ends eight above 400.
    QTest::newRow("room on the right")
        << QRect(0, 100, 636, 480) << Screen1280 << content << content << QRect(644, 100, 602, 221);
    QTest::newRow("room only on the left")
        << QRect(640, 100, 636, 480) << Screen1280 << content << content << QRect(30, 100, 602, 221);
    QTest::newRow("room only below") << QRect(322, 50, 636, 480) << Screen1280 << content << content
                                     << QRect(322, 538, 602, 221);
    QTest::newRow("room only above") << QRect(322, 400, 636, 600) << Screen1280 << content << content
                                     << QRect(322, 171, 602, 221);
    // The top stays level with the main window unless the frame would run past the screen; here
    // 900 is raised to 803, so that 803 + 221 is exactly 1024.
    QTest::newRow("level with the main window as far as the screen allows")
        << QRect(0, 900, 636, 120) << Screen1280 << content << content << QRect(644, 803, 602, 221);
    // The right side has 1280 - 670 = 610 pixels, just enough for the gap and the 602-pixel frame.
    // In the next row one pixel less is left, so the frame is narrowed to 601 rather than moved
    // elsewhere.
    QTest::newRow("just room on the right, the gap kept") << QRect(0, 100, 670, 480) << QRect(0, 0, 1280, 600)
                                                          << content << content << QRect(678, 100, 602, 221);
    QTest::newRow("one pixel short on the right: one narrower")
        << QRect(0, 100, 671, 480) << QRect(0, 0, 1280, 600) << content << QSize(300, 100)
        << QRect(679, 100, 601, 221);
    // The available area's top, 30, limits the level placement, so the main window's 10 becomes
    // 30.
    QTest::newRow("level with the main window within the available area")
        << QRect(0, 10, 636, 480) << QRect(0, 30, 1280, 994) << content << content
        << QRect(644, 30, 602, 221);

    // 1024 x 768 with the main window in the middle: 186 pixels on either side, 136 above
    // and below.
    QTest::newRow("no room: shorter, below")
        << CentredOn1024 << Screen1024 << QSize(880, 600) << QSize(200, 100) << QRect(142, 632, 882, 136);
    // The right side leaves 186 pixels, so the frame starts at 830 + 8 = 838 and is that narrow.
    // It keeps its full 721-pixel height and is moved up to 47 so that it ends at 768.
    QTest::newRow("no room: narrower, on the right")
        << CentredOn1024 << Screen1024 << QSize(300, 700) << QSize(100, 100) << QRect(838, 47, 186, 721);
    // Below leaves only 136 pixels, less than the 221-pixel frame that the minimum height of 200
    // needs. The right side's 186 pixels hold the 152-pixel frame of the minimum width, so the
    // window goes there, level with the main window at 144.
    QTest::newRow("no room: the side where it can be made small enough")
        << CentredOn1024 << Screen1024 << QSize(880, 600) << QSize(150, 200) << QRect(838, 144, 186, 621);
    // When no side fits even the minimum, the window keeps its size and lies against the screen's
    // bottom (768 - 156 = 612), level with the main window's left at 194.
    QTest::newRow("no room and no smaller: at the screen's edge")
        << CentredOn1024 << Screen1024 << QSize(632, 135) << QSize(632, 135) << QRect(194, 612, 634, 156);
    // A null main frame centres the window on the area: (1024 - 602) / 2 = 211, and (768 - 221) /
    // 2 rounds down to 273.
    QTest::newRow("no main window: centred")
        << QRect() << Screen1024 << QSize(600, 200) << QSize(600, 200) << QRect(211, 273, 602, 221);
}

void TestWindowSide::besideMainWindow()
{
    QFETCH(QRect, mainFrame);
    QFETCH(QRect, available);
    QFETCH(QSize, content);
    QFETCH(QSize, minimum);
    QFETCH(QRect, frame);
    const WindowPlace place = placeBeside(mainFrame, available, content, minimum, Frame);
    QCOMPARE(place.frame, frame);
    // Each row also checks that the content rectangle is the frame with Frame's margins taken off.
    QCOMPARE(place.content, frame.marginsRemoved(Frame));
}

void TestWindowSide::backOnScreen_data()
{
    QTest::addColumn<QRect>("saved"); // the content's rectangle
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QList<QRect>>("areas");
    QTest::addColumn<QRect>("frame"); // null when the saved rectangle is no window's

    const QList<QRect> one{Screen1280};
    const QList<QRect> two{Screen1280, QRect(1280, 0, 1920, 1080)};
    const QSize fixed(600, 200);
    // The saved rectangle is the content, so the expected frame is that rectangle grown by Frame:
    // 100, 120 becomes 99, 100.
    QTest::newRow("kept where it was")
        << QRect(100, 120, 600, 200) << fixed << one << QRect(99, 100, 602, 221);
    QTest::newRow("kept on the second screen")
        << QRect(1500, 300, 600, 200) << fixed << two << QRect(1499, 280, 602, 221);
    // Only the title bar has to be on a screen; the rest of the window may hang below it.
    QTest::newRow("kept with its bottom below the screen")
        << QRect(100, 900, 600, 200) << fixed << one << QRect(99, 880, 602, 221);
    QTest::newRow("title bar above the screen: moved down")
        << QRect(100, 10, 600, 200) << fixed << one << QRect(99, 0, 602, 221);
    // The window is moved left until the frame's right edge meets the screen's edge: 1280 - 602 =
    // 678.
    QTest::newRow("title bar over the right edge: moved left")
        << QRect(900, 300, 600, 200) << fixed << one << QRect(678, 280, 602, 221);
    // The title bar spans 999 to 1601, so 281 pixels lie on the first screen and 321 on the
    // second. The window moves to the second screen's left edge, 1280.
    QTest::newRow("title bar across two screens: onto the one with more of it")
        << QRect(1000, 300, 600, 200) << fixed << two << QRect(1280, 280, 602, 221);
    // The window is brought into the nearest corner of the second screen, which spans 1280 to 3200
    // across and 0 to 1080 down: 3200 - 602 = 2598 and 1080 - 221 = 859.
    QTest::newRow("off every screen: onto the nearest")
        << QRect(5000, 3000, 600, 200) << fixed << two << QRect(2598, 859, 602, 221);
    QTest::newRow("far to the upper left")
        << QRect(-30000, -30000, 600, 200) << fixed << two << QRect(0, 0, 602, 221);
    // With a small enough minimum, a window larger than the screen is shrunk until its frame fills
    // exactly the 1280 x 1024 area.
    QTest::newRow("larger than the screen: made smaller")
        << QRect(0, 0, 3000, 2000) << QSize(200, 100) << one << QRect(0, 0, 1280, 1024);
    // When the window cannot shrink, it stays wider than the screen, but its frame is put at the
    // corner so that the title bar is visible.
    QTest::newRow("larger than the screen and no smaller: title bar on it")
        << QRect(-500, -500, 1400, 300) << QSize(1400, 300) << one << QRect(0, 0, 1402, 321);

    // An empty or negative size, coordinates far beyond any screen, an absurd height and an empty
    // list of areas each give no place at all.
    QTest::newRow("garbage: empty") << QRect(100, 100, 0, 0) << fixed << one << QRect();
    QTest::newRow("garbage: negative size") << QRect(100, 100, -50, 20) << fixed << one << QRect();
    QTest::newRow("garbage: beyond any screen's coordinates")
        << QRect(-20000000, 5, 600, 200) << fixed << two << QRect();
    QTest::newRow("garbage: larger than any screen could be")
        << QRect(0, 0, 600, 30000000) << fixed << two << QRect();
    QTest::newRow("no screen") << QRect(100, 120, 600, 200) << fixed << QList<QRect>{} << QRect();
}

void TestWindowSide::backOnScreen()
{
    QFETCH(QRect, saved);
    QFETCH(QSize, minimum);
    QFETCH(QList<QRect>, areas);
    QFETCH(QRect, frame);
    const std::optional<WindowPlace> place = placeOnScreen(saved, minimum, Frame, areas);
    // For rows that expect no place, the test ends here once it has checked that none was
    // returned.
    if (frame.isNull()) {
        QVERIFY(!place);
        return;
    }
    QVERIFY(place);
    QCOMPARE(place->frame, frame);
    QCOMPARE(place->content, frame.marginsRemoved(Frame));
}

STEPMOTOR_QTEST_APPLESS_MAIN(TestWindowSide)
#include "tst_windowside.moc"
