// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuiteMain.h"
#include "core/ErrorText.h"
#include "core/Placement.h"
#include "core/PrintRect.h"

#include <QTest>

using namespace stepcore;

class TestPlacement : public QObject
{
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void memoWidth_data();
    void memoWidth();
    void panelTop_data();
    void panelTop();
    void errorText_data();
    void errorText();
    void printEdges_data();
    void printEdges();
};

void TestPlacement::placement_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("memoBase");
    QTest::addColumn<QList<int>>(
        "expected"); // prevLeft nextLeft prevTop nextTop image4Left memoWidth label1Left panel1Top
    // In every row nextLeft is prevLeft plus 63 and prevTop equals nextTop; both are the height
    // less 90 (480 gives 390, 150 gives 60, 768 gives 678).
    QTest::newRow("design size, unipolar")
        << 636 << 480 << 200 << QList<int>{275, 338, 390, 390, 486, 236, 401, 37};
    // One more pixel of width moves image4Left, memoWidth and label1Left by one each, while
    // prevLeft and nextLeft stay at 275 and 338.
    QTest::newRow("odd width halves down")
        << 637 << 480 << 200 << QList<int>{275, 338, 390, 390, 487, 237, 402, 37};
    // A window far below the design size still gets a layout: label1Left may be negative (-35),
    // and memoWidth equals memoBase, 200.
    QTest::newRow("tiny window") << 200 << 150 << 200 << QList<int>{57, 120, 60, 60, 50, 200, -35, 37};
    QTest::newRow("maximized 1024x768")
        << 1024 << 768 << 270 << QList<int>{469, 532, 678, 678, 874, 694, 789, 181};
}

void TestPlacement::placement()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, memoBase);
    QFETCH(QList<int>, expected);
    const Placement p = placeControls(width, height, memoBase);
    // The fields are listed in the column's order, so one comparison checks all eight at once.
    const QList<int> got{p.prevLeft,   p.nextLeft,  p.prevTop,    p.nextTop,
                         p.image4Left, p.memoWidth, p.label1Left, p.panel1Top};
    QCOMPARE(got, expected);
}

void TestPlacement::memoWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("memoWidth");
    // From 600 up memoWidth is memoBase plus the width beyond 600 (601 gives 251; in placement,
    // 636 with base 200 gives 236 and 1024 with base 270 gives 694), while 599 gives 249 and 598
    // gives 250.
    QTest::newRow("598") << 598 << 250;
    QTest::newRow("599") << 599 << 249;
    QTest::newRow("600") << 600 << 250;
    QTest::newRow("601") << 601 << 251;
}

void TestPlacement::memoWidth()
{
    QFETCH(int, width);
    QFETCH(int, memoWidth);
    // The height stays at 480, so only the width changes the result.
    QCOMPARE(placeControls(width, 480, 250).memoWidth, memoWidth);
}

void TestPlacement::panelTop_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("top");
    // At width 636 and memoBase 200, heights 478 to 481 all keep panel1Top at 37; it becomes 38 at
    // 482 and 483, and 39 at 484.
    for (int h : {478, 479, 480, 481})
        QTest::addRow("%d", h) << h << 37;
    QTest::newRow("482") << 482 << 38;
    QTest::newRow("483") << 483 << 38;
    QTest::newRow("484") << 484 << 39;
}

void TestPlacement::panelTop()
{
    QFETCH(int, height);
    QFETCH(int, top);
    QCOMPARE(placeControls(636, height, 200).panel1Top, top);
}

void TestPlacement::errorText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // A full stop is added after a letter, a digit, a question mark or a slash; text already
    // ending in a full stop, a comma or a closing bracket is shown unchanged, and empty text stays
    // empty.
    QTest::newRow("letter gets a full stop") << "Resource WEGLAMP not found"
                                             << "Resource WEGLAMP not found.";
    QTest::newRow("full stop stays") << "Done."
                                     << "Done.";
    QTest::newRow("question mark after the stop") << "Why?"
                                                  << "Why?.";
    QTest::newRow("digit after the stop") << "Code 7"
                                          << "Code 7.";
    QTest::newRow("comma before the stop") << "Wait,"
                                           << "Wait,";
    QTest::newRow("closing bracket before the stop") << "(file)"
                                                     << "(file)";
    QTest::newRow("slash after the stop") << "/tmp/"
                                          << "/tmp/.";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPlacement::errorText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(errorBoxText(message), shown);
}

void TestPlacement::printEdges_data()
{
    // The printer list is dots per inch across and down, then the page's width and height in dots.
    QTest::addColumn<QList<int>>("printer"); // dpiX dpiY pageWidth pageHeight
    QTest::addColumn<QList<int>>("edges");   // left top right bottom
    // In every row left equals dpiX, top is half of dpiY, right is the page width less half of
    // dpiX, and bottom is half the page height; halving drops the remainder (301 gives 150, 3507
    // gives 1753).
    QTest::newRow("600 dpi letter") << QList<int>{600, 600, 4800, 6600} << QList<int>{600, 300, 4500, 3300};
    QTest::newRow("odd values round toward zero")
        << QList<int>{301, 301, 2481, 3507} << QList<int>{301, 150, 2331, 1753};
    QTest::newRow("anisotropic") << QList<int>{300, 600, 2400, 6600} << QList<int>{300, 300, 2250, 3300};
    QTest::newRow("300 dpi letter") << QList<int>{300, 300, 2550, 3300} << QList<int>{300, 150, 2400, 1650};
    QTest::newRow("y resolution twice x")
        << QList<int>{600, 1200, 4800, 13200} << QList<int>{600, 600, 4500, 6600};
    QTest::newRow("odd values, other resolutions")
        << QList<int>{301, 203, 2501, 3507} << QList<int>{301, 101, 2351, 1753};
}

void TestPlacement::printEdges()
{
    QFETCH(QList<int>, printer);
    QFETCH(QList<int>, edges);
    // The namespace qualification is needed because inside this member function the bare name
    // printEdges would find the slot of the same name instead of the free function.
    const PrintEdges e = stepcore::printEdges(printer[0], printer[1], printer[2], printer[3]);
    // The extra parentheses keep the commas in the braced list from splitting the macro's
    // arguments.
    QCOMPARE((QList<int>{e.left, e.top, e.right, e.bottom}), edges);
}

STEPMOTOR_QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"
