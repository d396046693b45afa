// SPDX-License-Identifier: GPL-3.0-or-later
// An image control paints opaquely (so Qt skips what lies beneath it) only while its
// bitmap covers the whole control and no white is see-through; otherwise the parent
// must be painted first or the uncovered and see-through parts would show garbage.
// A picture drawn onto the control stays there and later drawings go over it, whether
// the control copies the picture in at once or keeps it and shows it over the bitmap;
// no drawing ever changes a picture that was drawn. A switch or indicator tells a
// listening screen reader its new state, and nothing while no one listens.
#include "SuiteMain.h"
#include "platform/ImageControl.h"

#include <QAccessible>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <map>

class TestImageControl : public QObject
{
    Q_OBJECT
private slots:
    void opaqueOnlyWhenCovered_data();
    void opaqueOnlyWhenCovered();
    void drawCopiesClipped_data();
    void drawCopiesClipped();
    void laterDrawingsGoOver_data();
    void laterDrawingsGoOver();
    void toldOnlyWhileListened_data();
    void toldOnlyWhileListened();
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

namespace {

// A picture with a different colour in every pixel, and white at its top-left corner.
QImage gradient(QSize size, int seed, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(
                x, y, qRgb((seed * 70 + 6 * x) % 250, (seed * 40 + 7 * y) % 250, (seed * 90 + x + y) % 250));
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    return picture;
}

const QColor beneath(Qt::red);

// What a control showing `bitmap` (see-through or not) over a red parent shows there.
QImage expectedShown(const QImage &bitmap, bool transparent, QSize controlSize)
{
    QImage shown(controlSize, QImage::Format_RGB32);
    shown.fill(beneath);
    for (int y = 0; y < qMin(bitmap.height(), shown.height()); ++y)
        for (int x = 0; x < qMin(bitmap.width(), shown.width()); ++x) {
            const QRgb pixel = bitmap.pixel(x, y) | 0xff000000u;
            if (!(transparent && pixel == qRgb(255, 255, 255)))
                shown.setPixel(x, y, pixel);
        }
    return shown;
}

} // namespace

// Steps, run one after the other on a 40 x 30 control over a red parent, each checked
// against a painter's source-mode drawing onto a white bitmap: "B@3,4" draws picture B at
// (3, 4); "clear"; "see-through" and "opaque" switch transparency; "set:B" makes B the
// control's picture. A is exactly the control's size, B 9 x 7, C 13 x 11, D 9 x 7 with
// an alpha channel, E 40 x 30 with an alpha channel; every picture has a white corner.
void TestImageControl::laterDrawingsGoOver_data()
{
    QTest::addColumn<QString>("steps");
    QTest::newRow("covering picture, then a small one over it") << "A@0,0 B@3,4";
    QTest::newRow("covering picture, then clear") << "A@0,0 clear";
    QTest::newRow("covering picture, then see-through") << "A@0,0 see-through B@5,5 opaque";
    QTest::newRow("covering picture, then another format over it") << "A@0,0 D@2,2";
    QTest::newRow("covering picture, then one clipped over it") << "A@0,0 C@33,25";
    QTest::newRow("covering picture twice, then a small one") << "A@0,0 A@0,0 B@0,0";
    QTest::newRow("covering picture of another format") << "B@3,3 E@0,0";
    QTest::newRow("first drawing small: the rest turns white") << "B@10,10";
    QTest::newRow("small pictures replacing each other in place") << "B@3,4 B@3,4 C@1,2 B@3,4";
    QTest::newRow("small pictures side by side") << "B@3,4 C@20,10 B@30,20";
    QTest::newRow("a small picture partly over the last") << "C@3,4 B@10,9";
    QTest::newRow("a smaller picture within the last") << "C@3,4 B@5,6";
    QTest::newRow("small picture, then a covering one") << "B@3,4 A@0,0 B@31,23";
    QTest::newRow("small picture, then one clipped") << "B@3,4 C@-4,-3";
    QTest::newRow("small picture, then another format") << "C@3,4 D@6,6";
    QTest::newRow("small picture, then clear, then another") << "C@3,4 clear B@20,20";
    QTest::newRow("small picture, then a design picture") << "C@3,4 set:C B@1,1";
    QTest::newRow("small picture, then see-through") << "C@3,4 see-through B@20,5";
    QTest::newRow("see-through from the start") << "see-through A@0,0 B@3,4 B@3,4 opaque B@30,20";
    QTest::newRow("design picture larger than the control") << "set:A B@35,25";
}

void TestImageControl::laterDrawingsGoOver()
{
    QFETCH(QString, steps);
    const std::map<QChar, QImage> pictures = {
        {QLatin1Char('A'), gradient(QSize(40, 30), 1)},
        {QLatin1Char('B'), gradient(QSize(9, 7), 2)},
        {QLatin1Char('C'), gradient(QSize(13, 11), 3)},
        {QLatin1Char('D'), gradient(QSize(9, 7), 4, QImage::Format_ARGB32)},
        {QLatin1Char('E'), gradient(QSize(40, 30), 5, QImage::Format_ARGB32)}};
    std::map<QChar, QImage> untouched;
    for (const auto &[name, picture] : pictures)
        untouched[name] = picture.copy();

    QWidget parent;
    parent.resize(60, 40);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, beneath);
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    auto *control = new platform::ImageControl(&parent);
    control->setGeometry(0, 0, 40, 30);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QImage model; // what the bitmap must hold
    bool transparent = false;
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        if (model.isNull() && (step.contains(QLatin1Char('@')) || step == QLatin1String("clear"))) {
            model = QImage(control->size(), QImage::Format_RGB32);
            model.fill(Qt::white);
        }
        if (step == QLatin1String("clear")) {
            control->clear();
            model.fill(Qt::white);
        } else if (step == QLatin1String("see-through") || step == QLatin1String("opaque")) {
            transparent = step == QLatin1String("see-through");
            control->setTransparent(transparent);
        } else if (step.startsWith(QLatin1String("set:"))) {
            const QImage &picture = pictures.at(step.at(4));
            control->setPicture(picture);
            model = picture.convertToFormat(QImage::Format_RGB32).copy();
        } else {
            const QImage &picture = pictures.at(step.at(0));
            const QStringList at = step.mid(2).split(QLatin1Char(','));
            const QPoint point(at.value(0).toInt(), at.value(1).toInt());
            control->draw(picture, point.x(), point.y());
            QPainter p(&model);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(point, picture);
        }
        QCOMPARE(control->bitmap(), model);
        QCoreApplication::processEvents();
        const QImage shown = parent.screen()
                                 ->grabWindow(parent.winId(), 0, 0, control->width(), control->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        QVERIFY2(shown == expectedShown(model, transparent, control->size()), qPrintable(step));
        for (const auto &[name, picture] : pictures)
            QVERIFY2(picture == untouched[name],
                     qPrintable(QStringLiteral("%1 changed by %2").arg(name, step)));
    }
}

// Steps: "c" the state changes and the control is drawn, "s" it is drawn again in the same
// state, "L" a screen reader comes, "l" one comes without Qt saying so, "D" it goes, "w"
// the least time between two announcements passes. A switch is closed after an odd
// number of changes; an indicator's state is told in the words "state N". A reader that
// comes reads the state as it is, and is told only what changes after.
void TestImageControl::toldOnlyWhileListened_data()
{
    QTest::addColumn<bool>("indicator");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("expected");
    const QStringList none;
    QTest::newRow("switch, reader throughout")
        << false << "L c c s c" << QStringList{"closed", "open", "closed"};
    QTest::newRow("switch, no reader") << false << "c c s" << none;
    QTest::newRow("switch, reader comes after changes") << false << "c L c" << QStringList{"open"};
    QTest::newRow("switch, drawn unchanged after a reader came") << false << "c L s" << none;
    QTest::newRow("switch, reader comes unannounced") << false << "c l s" << QStringList{"closed"};
    QTest::newRow("switch, reader goes") << false << "L c D c" << QStringList{"closed"};
    QTest::newRow("indicator, reader throughout") << true << "L c w c s" << QStringList{"state 1", "state 2"};
    QTest::newRow("indicator, changes gathered") << true << "L c c c w" << QStringList{"state 1", "state 3"};
    QTest::newRow("indicator, no reader") << true << "c c s" << none;
    QTest::newRow("indicator, reader comes after changes") << true << "c c L s c" << QStringList{"state 3"};
    QTest::newRow("indicator, reader comes unannounced") << true << "c c l s" << QStringList{"state 2"};
    QTest::newRow("indicator, reader goes while a change waits")
        << true << "L c c D w" << QStringList{"state 1"};
}

void TestImageControl::toldOnlyWhileListened()
{
    QFETCH(bool, indicator);
    QFETCH(QString, steps);
    QFETCH(QStringList, expected);
    bool listening = false;
    platform::setAssistiveTechnologyCheck([&listening] { return listening; });
    auto restore = qScopeGuard([] {
        platform::setAssistiveTechnologyCheck({});
        QAccessible::setActive(false);
    });

    int changes = 0;
    platform::ImageControl control;
    control.resize(20, 20);
    control.setAccessibleProvider([&changes, indicator] {
        platform::ImageControl::AccessibleFacts facts;
        facts.role = indicator ? platform::ImageControl::AccessibleFacts::Role::Indicator
                               : platform::ImageControl::AccessibleFacts::Role::Switch;
        facts.name = QStringLiteral("Under test");
        facts.description = QStringLiteral("state %1").arg(changes);
        facts.checked = changes % 2 == 1;
        return facts;
    });
    QStringList told;
    connect(&control, &platform::ImageControl::checkedAnnounced, this,
            [&told](bool checked) { told << (checked ? QStringLiteral("closed") : QStringLiteral("open")); });
    connect(&control, &platform::ImageControl::stateAnnounced, this,
            [&told](const QString &words) { told << words; });
    QImage dot(2, 2, QImage::Format_RGB32);
    dot.fill(Qt::black);
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("c") || step == QLatin1String("s")) {
            changes += step == QLatin1String("c") ? 1 : 0;
            control.draw(dot, 1, 1);
        } else if (step == QLatin1String("L") || step == QLatin1String("D")) {
            listening = step == QLatin1String("L");
            QAccessible::setActive(listening);
        } else if (step == QLatin1String("l")) {
            listening = true;
        } else if (step == QLatin1String("w")) {
            QTest::qWait(platform::ImageControl::AnnounceIntervalMs + 200);
        }
    }
    QCOMPARE(told, expected);
}

STEPMOTOR_QTEST_MAIN(TestImageControl)
#include "tst_imagecontrol.moc"
