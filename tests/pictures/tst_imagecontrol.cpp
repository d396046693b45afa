// SPDX-License-Identifier: GPL-3.0-or-later
// An image control paints opaquely (so Qt skips what lies beneath it) only while its
// bitmap covers the whole control and no white is see-through; otherwise the parent
// must be painted first or the uncovered and see-through parts would show garbage.
#include "ImageControl.h"
#include "SuiteMain.h"

#include <QPainter>
#include <QTest>

class TestImageControl : public QObject
{
    Q_OBJECT
private slots:
    void opaqueOnlyWhenCovered_data();
    void opaqueOnlyWhenCovered();
    void drawCopiesClipped_data();
    void drawCopiesClipped();
};

void TestImageControl::opaqueOnlyWhenCovered_data()
{
    QTest::addColumn<bool>("drawn");    // drawn into (a bitmap at the control's size)
    QTest::addColumn<QSize>("picture"); // else a design picture of this size, if valid
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QSize>("resizedTo"); // afterwards, if valid
    QTest::addColumn<bool>("opaque");
    const QSize none;
    QTest::newRow("nothing drawn yet") << false << none << false << none << false;
    QTest::newRow("drawn") << true << none << false << none << true;
    QTest::newRow("drawn, see-through") << true << none << true << none << false;
    QTest::newRow("picture as large") << false << QSize(40, 30) << false << none << true;
    QTest::newRow("picture larger") << false << QSize(50, 40) << false << none << true;
    QTest::newRow("picture narrower") << false << QSize(39, 30) << false << none << false;
    QTest::newRow("picture lower") << false << QSize(40, 29) << false << none << false;
    QTest::newRow("grown past the bitmap") << true << none << false << QSize(41, 30) << false;
    QTest::newRow("shrunk within the bitmap") << true << none << false << QSize(20, 10) << true;
}

void TestImageControl::opaqueOnlyWhenCovered()
{
    QFETCH(bool, drawn);
    QFETCH(QSize, picture);
    QFETCH(bool, transparent);
    QFETCH(QSize, resizedTo);
    QFETCH(bool, opaque);

    QWidget parent;
    parent.resize(100, 100);
    auto *control = new platform::ImageControl(&parent);
    control->resize(40, 30);
    parent.show(); // a hidden control learns of a new size only when shown
    if (drawn) {
        QImage dot(2, 2, QImage::Format_RGB32);
        dot.fill(Qt::black);
        control->draw(dot, 3, 3);
    }
    if (picture.isValid()) {
        QImage design(picture, QImage::Format_RGB32);
        design.fill(Qt::blue);
        control->setPicture(design);
    }
    control->setTransparent(transparent);
    if (resizedTo.isValid())
        control->resize(resizedTo);
    QCOMPARE(control->testAttribute(Qt::WA_OpaquePaintEvent), opaque);

    // Turning see-through off again makes a covering control opaque once more.
    if (transparent) {
        control->setTransparent(false);
        QVERIFY(control->testAttribute(Qt::WA_OpaquePaintEvent));
    }
}

// Drawing copies the picture unscaled and opaque, cutting off what falls outside, the
// same pixels a painter in source mode gives, whatever the picture's format.
void TestImageControl::drawCopiesClipped_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("format");
    const int rgb32 = QImage::Format_RGB32;
    QTest::newRow("inside") << QPoint(1, 1) << rgb32;
    QTest::newRow("over the top-left corner") << QPoint(-3, -2) << rgb32;
    QTest::newRow("over the bottom-right corner") << QPoint(35, 26) << rgb32;
    QTest::newRow("wholly outside") << QPoint(40, 0) << rgb32;
    QTest::newRow("wholly above") << QPoint(0, -7) << rgb32;
    QTest::newRow("other format") << QPoint(-3, 26) << int(QImage::Format_ARGB32);
}

void TestImageControl::drawCopiesClipped()
{
    QFETCH(QPoint, at);
    QFETCH(int, format);
    QImage picture(9, 7, QImage::Format(format));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(20 * x, 30 * y, 255 - 10 * x - 10 * y));
    platform::ImageControl control;
    control.resize(40, 30);
    QImage ground(2, 2, QImage::Format_RGB32);
    ground.fill(Qt::black);
    control.draw(ground, 38, 0);

    QImage expected = control.bitmap().copy();
    {
        QPainter p(&expected);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(at, picture);
    }
    control.draw(picture, at.x(), at.y());
    QCOMPARE(control.bitmap(), expected);
}

STEPMOTOR_QTEST_MAIN(TestImageControl)
#include "tst_imagecontrol.moc"
