// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end: the window at the screen resolutions a user may have set (Xft.dpi on the X
// display, where Qt reads it). The window keeps its pixel sizes and its pictures stay
// crisp at 96, 120 and 144 pixels per inch, with the explanation text's font following
// the resolution; at 192 everything shows at exactly twice its size.

#include "E2eColours.h"
#include "E2eSuite.h"
#include "SuiteMain.h"
#include "resources/PictureStore.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Large enough for the window at twice its size.
const QSize ScreenSize(1400, 1050);
const QSize DesignOuterSize(636, 480);
const QString AboutTitle = QStringLiteral("About this Program");
constexpr int WindowTimeoutMs = 10000;

// The circuit of the first demonstration lies at (0,0) of the drawing surface, which lies at
// (8,37) of the client area; this part of it is covered by nothing else.
const QPoint SurfaceOrigin(8, 37);
const QRect PlainCircuit(0, 0, 130, 180);
// Inside the explanation text, clear of its edges.
const QRect ExplanationRect(380, 40, 200, 250);
constexpr int ExplanationLines = 6;

// The tops of the runs of rows that hold ink.
QList<int> inkBandTops(const QImage &image)
{
    QList<int> tops;
    bool previous = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = e2e::isInk(image.pixel(x, y));
        if (ink && !previous)
            tops << y;
        previous = ink;
    }
    return tops;
}

QRect scaled(const QRect &r, int factor)
{
    return QRect(r.topLeft() * factor, r.size() * factor);
}

} // namespace

class TestEndToEndResolution : public E2eSuite
{
    Q_OBJECT
public:
    TestEndToEndResolution() : E2eSuite(QStringLiteral("tst_e2e_resolution"), ScreenSize) {}

private slots:
    void windowAtResolution_data();
    void windowAtResolution();
};

void TestEndToEndResolution::windowAtResolution_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("factor");            // screen pixels per pixel of the design
    QTest::addColumn<int>("explanationPixels"); // character height of the explanation text
    QTest::addColumn<QSize>("aboutClient");     // the about box, in screen pixels
    QTest::newRow("96 ppi") << 96 << 1 << 12 << QSize(401, 222);
    QTest::newRow("120 ppi") << 120 << 1 << 12 << QSize(501, 278);
    QTest::newRow("144 ppi") << 144 << 1 << 14 << QSize(602, 333);
    QTest::newRow("192 ppi") << 192 << 2 << 12 << QSize(802, 444);
}

void TestEndToEndResolution::windowAtResolution()
{
    QFETCH(int, dpi);
    QFETCH(int, factor);
    QFETCH(int, explanationPixels);
    QFETCH(QSize, aboutClient);

    // Lines of capitals only: each line's ink starts at the same height in its line.
    QFile text(m_folder->filePath(QStringLiteral("UniSwitch.txt")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    for (int i = 0; i < ExplanationLines; ++i)
        text.write("HHHHHHHH\r\n");
    text.close();
    QVERIFY2(m_session->setResolution(dpi), qPrintable(failure()));
    QVERIFY2(start(), qPrintable(failure()));

    // Outer size and place: the design size times the factor, centred. The frame is the
    // window manager's and is not scaled: at twice the size a border of one screen pixel
    // counts as one pixel of the design, so the outer size may fall short by one on each side.
    const QSize outerSize = DesignOuterSize * factor;
    const int slack = 2 * (factor - 1);
    const QPoint centred((ScreenSize.width() - outerSize.width()) / 2,
                         (ScreenSize.height() - outerSize.height()) / 2);
    QRect outer;
    QDeadlineTimer deadline(5000);
    auto placed = [&] {
        return qAbs(outer.width() - outerSize.width()) <= slack &&
               qAbs(outer.height() - outerSize.height()) <= slack &&
               qAbs(outer.left() - centred.x()) <= 1 + slack && qAbs(outer.top() - centred.y()) <= 1 + slack;
    };
    do {
        outer = m_session->outerGeometry(m_session->mainWindow());
        if (placed())
            break;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    QVERIFY2(placed(), qPrintable(QStringLiteral("outer frame (%1,%2) %3x%4, expected %5x%6 at (%7,%8)")
                                      .arg(outer.x())
                                      .arg(outer.y())
                                      .arg(outer.width())
                                      .arg(outer.height())
                                      .arg(outerSize.width())
                                      .arg(outerSize.height())
                                      .arg(centred.x())
                                      .arg(centred.y())));

    // Crisp pictures: the circuit on the screen is the stored picture pixel for pixel, each
    // pixel a square of factor x factor screen pixels (so a 1-pixel line stays 1 pixel
    // wide, or exactly 2 at twice the size).
    const QImage circuit = stepres::loadPicture(QStringLiteral("UNI_DRIVE"));
    QVERIFY(!circuit.isNull());
    const QImage expected =
        circuit.copy(PlainCircuit)
            .convertToFormat(QImage::Format_RGB32)
            .scaled(PlainCircuit.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(e2e::countPixels(expected, e2e::isInk) > 100);
    const QRect circuitOnScreen = scaled(PlainCircuit.translated(SurfaceOrigin), factor);
    QImage shown;
    const bool crisp = m_session->waitUntil(
        [&](const QImage &screen) {
            shown = screen.copy(circuitOnScreen.translated(m_session->clientOrigin()));
            return e2e::differingPixels(shown, expected) == 0;
        },
        5000);
    if (!crisp) {
        shown.save(QDir::temp().filePath(QStringLiteral("tst_e2e_resolution-%1-shown.png").arg(dpi)));
        expected.save(QDir::temp().filePath(QStringLiteral("tst_e2e_resolution-%1-expected.png").arg(dpi)));
    }
    QVERIFY2(crisp, qPrintable(QStringLiteral("the circuit is not drawn pixel for pixel: %1 pixels differ "
                                              "(pictures left in the temp folder)")
                                   .arg(e2e::differingPixels(shown, expected))));

    // The explanation text's font: its lines follow each other at the font's line spacing,
    // a little more than its character height.
    const QImage explanation = m_session->lastScreenshot().copy(
        scaled(ExplanationRect, factor).translated(m_session->clientOrigin()));
    const QList<int> tops = inkBandTops(explanation);
    QVERIFY2(tops.size() >= ExplanationLines,
             qPrintable(QStringLiteral("%1 lines of text seen").arg(tops.size())));
    const double pitch = double(tops.at(ExplanationLines - 1) - tops.at(0)) / (ExplanationLines - 1) / factor;
    const double ratio = pitch / explanationPixels;
    QVERIFY2(ratio > 1.05 && ratio < 1.25,
             qPrintable(
                 QStringLiteral("lines %1 px apart, for a font of %2 px").arg(pitch).arg(explanationPixels)));

    // The about box: scaled with the resolution, centred on the screen by its frame.
    QVERIFY2(m_session->key(QStringLiteral("alt+p")), qPrintable(failure()));
    QVERIFY2(m_session->keyToFocus(QStringLiteral("Right")), qPrintable(failure()));
    QVERIFY2(m_session->keyToFocus(QStringLiteral("a")), qPrintable(failure()));
    const unsigned long box = m_session->waitForWindow(AboutTitle, WindowTimeoutMs);
    QVERIFY2(box, qPrintable(failure()));
    QCOMPARE(m_session->clientWindowGeometry(box).size(), aboutClient);
    QRect boxOuter;
    auto boxCentred = [&] {
        boxOuter = m_session->outerGeometry(box);
        const QPoint middle((ScreenSize.width() - boxOuter.width()) / 2,
                            (ScreenSize.height() - boxOuter.height()) / 2);
        return boxOuter.isValid() && qAbs(boxOuter.left() - middle.x()) <= 1 + slack &&
               qAbs(boxOuter.top() - middle.y()) <= 1 + slack;
    };
    QDeadlineTimer boxDeadline(3000);
    while (!boxCentred() && !boxDeadline.hasExpired())
        QTest::qWait(50);
    QVERIFY2(boxCentred(), qPrintable(QStringLiteral("about box frame at (%1,%2) %3x%4")
                                          .arg(boxOuter.x())
                                          .arg(boxOuter.y())
                                          .arg(boxOuter.width())
                                          .arg(boxOuter.height())));
    QVERIFY2(m_session->keyToFocus(QStringLiteral("Escape")), qPrintable(failure()));
    QVERIFY2(m_session->waitForWindowGone(AboutTitle, WindowTimeoutMs), qPrintable(failure()));
}

STEPMOTOR_QTEST_GUILESS_MAIN(TestEndToEndResolution)
#include "tst_e2e_resolution.moc"
