// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the window's design, the coil switches, the lamp, the layout and Exit.
#include "FormFixture.h"
#include "SuiteMain.h"
#include "platform/Help.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using platform::MessageAnswer;
using platform::MessageIcon;

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void lifecycleOrder();
    void commandLine_data();
    void commandLine();
    void smallScreen_data();
    void smallScreen();
    void explanationFont_data();
    void explanationFont();
    void missingPicture();
    void designPlaces_data();
    void designPlaces();
    void hintsOnlyWhereNamed();
    void menu_data();
    void menu();
    void switchClicks_data();
    void switchClicks();
    void bipolarUpperContacts();
    void firstShowInBipolarDrawsOpenContacts();
    void directionSwitchClearsLatch_data();
    void directionSwitchClearsLatch();
    void lampSwitch();
    void seeThroughJoinsTerminalsToWires();
    void layoutFollowsSize_data();
    void layoutFollowsSize();
    void exitQuestion_data();
    void exitQuestion();
    void picturesReleased();
};

// Constructing the form alone must run only the create handler, recorded in the form's lifecycle
// list. Showing it adds the show and activate handlers, in that order. The position limits and the
// 26 loaded pictures are checked only after the window has been shown twice, so repeated showing
// must not reset or reload them.
void TestStartup::lifecycleOrder()
{
    FormFixture f;
    TStepperMotorForm form;
    QCOMPARE(form.lifecycle(), QStringList{"FormCreate"});
    QVERIFY(!form.isVisible());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.lifecycle(), (QStringList{"FormCreate", "FormShow", "FormActivate"}));
    // Showing again and a second activation run neither again.
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.lifecycle(), (QStringList{"FormCreate", "FormShow", "FormActivate"}));
    QCOMPARE(in(form).StepsToGo, 1);
    QCOMPARE(in(form).MaxPosition, 999);
    QCOMPARE(in(form).MinPosition, -999);
    QCOMPARE(int(in(form).Pictures.size()), 26);
}

// Every argument is judged at the unit level (tst_scenes); here a choice, the default and
// a rejected argument reach the window.
void TestStartup::commandLine_data()
{
    // Each row pairs the command-line arguments with the demonstration the window should open in.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("demo");
    QTest::newRow("none") << QStringList{} << "SwitchesU";
    QTest::newRow("5") << QStringList{"5"} << "Indexer";
    // "01" is not accepted as a choice, so the window falls back to the same default as having no
    // arguments.
    QTest::newRow("01") << QStringList{"01"} << "SwitchesU";
}

// Runs each row through a shown window and expects the chosen demonstration. It also expects a
// non-empty Label1 and an unturned rotor. No message box may appear, even for a rejected argument.
void TestStartup::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, demo);
    FormFixture f;
    // f.shown passes the arguments to a new form and returns it already visible.
    auto form = f.shown(arguments);
    QCOMPARE(in(form).DemoName, demo);
    QCOMPARE(in(form).Label1->text().isEmpty(), false);
    // The lamp shows in the unipolar demonstration only.
    QCOMPARE(in(form).LampPaintBox->isVisible(), demo == "SwitchesU");
    QCOMPARE(rotorShown(*form), 0);
    QVERIFY(f.messages.isEmpty());
}

void TestStartup::smallScreen_data()
{
    // Only the screen width varies; both resolutions stay at 96 dpi so the font path is unchanged.
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<bool>("maximized");
    // 640 is the largest width that still counts as small, so the window opens maximized. At 641
    // it keeps its design size.
    QTest::newRow("640 is small") << 640 << true;
    QTest::newRow("641 is not") << 641 << false;
    QTest::newRow("1024") << 1024 << false;
}

void TestStartup::smallScreen()
{
    QFETCH(int, screenWidth);
    QFETCH(bool, maximized);
    FormFixture f;
    // The override must be in place before the form is constructed, because the window state is
    // decided during creation.
    platform::setScreenOverride(platform::ScreenInfo{screenWidth, 96, 96});
    TStepperMotorForm form;
    QCOMPARE(bool(form.windowState() & Qt::WindowMaximized), maximized);
    // Maximized sizes depend on the screen, so the 636 by 480 design size is only checked for the
    // non-maximized rows.
    if (!maximized)
        QCOMPARE(form.size(), QSize(636, 480));
}

void TestStartup::explanationFont_data()
{
    // Pixel size follows points × dpi / 72. For example, 9 × 96 / 72 = 12, 7 × 120 / 72 ≈ 11.7,
    // which rounds to 12, and 7 × 144 / 72 = 14.
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pixels");
    QTest::newRow("96: 9 points") << 96 << 12;
    QTest::newRow("120: 7 points") << 120 << 12;
    QTest::newRow("144: 7 points") << 144 << 14;
}

void TestStartup::explanationFont()
{
    QFETCH(int, dpi);
    QFETCH(int, pixels);
    FormFixture f;
    platform::setScreenOverride(platform::ScreenInfo{1024, dpi, dpi});
    TStepperMotorForm form;
    // Is96Dpi is expected to be true only at exactly 96 dpi, which is why the other rows use the
    // smaller point size.
    QCOMPARE(form.Is96Dpi(), dpi == 96);
    QCOMPARE(in(form).Memo1->font().pixelSize(), pixels);
    // The rest of the window keeps its pixel sizes.
    QCOMPARE(in(form).Prev->font().pixelSize(), 11);
}

void TestStartup::missingPicture()
{
    FormFixture f;
    // The loader is replaced before the form is created, so that loading stops at the WEGLAMP
    // picture. Every other name still gets a valid 10 by 10 image.
    TStepperMotorForm::setPictureLoader([](const QString &name) {
        if (name == QLatin1String("WEGLAMP"))
            return QImage();
        return QImage(10, 10, QImage::Format_RGB32);
    });
    auto form = f.shown();
    // Exactly one message box is expected: the error for the missing resource, with no follow-up
    // errors from the skipped steps.
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages.front().text, QStringLiteral("Resource WEGLAMP not found."));
    QCOMPARE(f.messages.front().caption, QStringLiteral("Vivuvev Orova Ruvovavovevoz"));
    QCOMPARE(f.messages.front().icon, MessageIcon::Error);
    // The later steps were skipped; the window still shows and runs.
    QCOMPARE(int(in(form).Pictures.size()), 15);
    QVERIFY(form->isVisible());
    // Label1 stays empty here, while a normal start-up fills it (see commandLine). This shows that
    // the text is set in a step after the picture loading.
    QVERIFY(in(form).Label1->text().isEmpty());
    // The coil switch and the Next button must still respond, even though start-up was cut short.
    click(in(form).SwitchBox1);
    QCOMPARE(in(form).SwitchBits, 1);
    click(in(form).Next);
    QCOMPARE(in(form).DemoName, QStringLiteral("SwitchesB"));
}

void TestStartup::designPlaces_data()
{
    // Geometries are relative to each control's parent. For example, BCD10 and BCD1 sit inside
    // BCDSwitch, and Image2 at (0,0) inside Panel1.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Panel1") << "Panel1" << QRect(8, 37, 457, 321);
    QTest::newRow("Image2") << "Image2" << QRect(0, 0, 457, 319);
    QTest::newRow("Image3") << "Image3" << QRect(137, 73, 64, 64);
    QTest::newRow("LampPaintBox") << "LampPaintBox" << QRect(311, 75, 35, 40);
    QTest::newRow("LampSwitchBox") << "LampSwitchBox" << QRect(334, 200, 26, 33);
    QTest::newRow("SwitchBox1") << "SwitchBox1" << QRect(255, 200, 26, 28);
    QTest::newRow("SwitchBox2") << "SwitchBox2" << QRect(194, 200, 26, 28);
    QTest::newRow("SwitchBox3") << "SwitchBox3" << QRect(134, 200, 26, 28);
    QTest::newRow("SwitchBox4") << "SwitchBox4" << QRect(73, 200, 26, 28);
    QTest::newRow("Counter") << "Counter" << QRect(326, 216, 32, 16);
    QTest::newRow("BCDSwitch") << "BCDSwitch" << QRect(391, 206, 20, 32);
    QTest::newRow("BCD10") << "BCD10" << QRect(3, 9, 6, 13);
    QTest::newRow("BCD1") << "BCD1" << QRect(12, 9, 6, 13);
    // The negative y of Button1 and Button2 is part of the expected design placement.
    QTest::newRow("Button1") << "Button1" << QRect(1, -1, 10, 10);
    QTest::newRow("Button2") << "Button2" << QRect(11, -1, 10, 10);
    QTest::newRow("Button3") << "Button3" << QRect(1, 22, 10, 10);
    QTest::newRow("Button4") << "Button4" << QRect(11, 22, 10, 10);
    QTest::newRow("Memo1") << "Memo1" << QRect(375, 38, 236, 290);
    QTest::newRow("Prev") << "Prev" << QRect(275, 390, 23, 22);
    QTest::newRow("Next") << "Next" << QRect(338, 390, 23, 22);
    QTest::newRow("Image4") << "Image4" << QRect(486, 370, 142, 54);
}

void TestStartup::designPlaces()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    FormFixture f;
    auto form = f.shown();
    // outerSize includes the window frame. The design size refers to the outer window, not the
    // client area.
    QCOMPARE(form->outerSize(), QSize(636, 480));
    auto *w = form->findChild<QWidget *>(control);
    // findChild looks up by object name, so each control must carry its design name as objectName.
    QVERIFY(w);
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(in(form).Label1->x(), 401);
    QCOMPARE(in(form).Label1->y(), 5);
}

void TestStartup::hintsOnlyWhereNamed()
{
    FormFixture f;
    auto form = f.shown();
    QStringList withHints;
    // Visits every descendant widget and keeps only those with a non-empty tooltip, formatted as
    // name=tooltip.
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!w->toolTip().isEmpty())
            withHints << w->objectName() + "=" + w->toolTip();
    }
    // Sorting removes any dependence on the order of children, so the comparison checks only which
    // hints exist and their text.
    withHints.sort();
    QCOMPARE(withHints, (QStringList{"BCDSwitch=Set Move Distance", "Counter=Position Readout", "Next=Next",
                                     "Prev=Previous"}));
}

void TestStartup::menu_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<int>("helpContext");
    // Items with no shortcut expect an empty shortcut string. Items with no help context expect 0
    // from the property.
    QTest::newRow("Exit1") << "Exit1"
                           << "&Exit"
                           << "" << 0;
    QTest::newRow("Switches1") << "Switches1"
                               << "Switches (&Uni Polair)"
                               << "Alt+1" << 100;
    QTest::newRow("SwitchesBiPol1") << "SwitchesBiPol1"
                                    << "Switches (&Bi Polair)"
                                    << "Alt+2" << 150;
    QTest::newRow("Translator1") << "Translator1"
                                 << "&Translator"
                                 << "Alt+3" << 200;
    QTest::newRow("Oscillator1") << "Oscillator1"
                                 << "&Oscillator"
                                 << "Alt+4" << 300;
    QTest::newRow("Indexer1") << "Indexer1"
                              << "&Indexer"
                              << "Alt+5" << 400;
    QTest::newRow("SaveasBMP1") << "SaveasBMP1"
                                << "&Save as BMP"
                                << "" << 0;
    QTest::newRow("PrintFrom1") << "PrintFrom1"
                                << "&Print Demo"
                                << "" << 0;
    QTest::newRow("Index1") << "Index1"
                            << "&Contents"
                            << "" << 0;
    QTest::newRow("Help1") << "Help1"
                           << "&Index"
                           << "" << 0;
    QTest::newRow("About1") << "About1"
                            << "&About"
                            << "" << 0;
}

void TestStartup::menu()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(int, helpContext);
    FormFixture f;
    // The form is not shown, because the menu actions and their properties are expected to exist
    // from construction on.
    TStepperMotorForm form;
    auto *a = form.findChild<QAction *>(item);
    QVERIFY(a);
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->shortcut().toString(), shortcut);
    // HelpContextProperty is read as a dynamic property on the QAction. A missing property
    // converts to 0, which matches the rows without a help context.
    QCOMPARE(a->property(platform::HelpContextProperty).toInt(), helpContext);
}

// Clicks on the coil switches: the switch value, the rotor shown and the alert sounds.
void TestStartup::switchClicks_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("rotor");
    QTest::addColumn<int>("beeps");
    // An empty argument list starts the unipolar demonstration, and "2" starts the bipolar one.
    const QStringList uni, bip{"2"};
    // Switch n toggles bit n−1 of SwitchBits. For example, clicks 1,2 give 1|2 = 3, clicking 1
    // again gives 2, and clicks 3,4 give 4|8 = 12.
    QTest::newRow("uni 1") << uni << QList<int>{1} << 1 << 2 << 0;
    QTest::newRow("uni 1,2") << uni << QList<int>{1, 2} << 3 << 3 << 0;
    QTest::newRow("uni 1,2 then 1 off") << uni << QList<int>{1, 2, 1} << 2 << 4 << 0;
    QTest::newRow("uni all off keeps the rotor") << uni << QList<int>{1, 2, 1, 2} << 0 << 4 << 0;
    QTest::newRow("uni 1,3 beeps") << uni << QList<int>{1, 3} << 5 << 2 << 1;
    QTest::newRow("uni 1,3 then 3 off") << uni << QList<int>{1, 3, 3} << 1 << 2 << 1;
    QTest::newRow("uni 3,4") << uni << QList<int>{3, 4} << 12 << 7 << 0;
    // Clicks 1, 2 and 4 set bits 1+2+8 = 11. The table expects one beep and rotor position 3 for
    // this combination.
    QTest::newRow("uni three switches") << uni << QList<int>{1, 2, 4} << 11 << 3 << 1;
    QTest::newRow("bip 1") << bip << QList<int>{1} << 1 << 2 << 0;
    QTest::newRow("bip 1,2 beeps") << bip << QList<int>{1, 2} << 3 << 2 << 1;
    QTest::newRow("bip 3,4 beeps") << bip << QList<int>{3, 4} << 12 << 4 << 1;
    QTest::newRow("bip 1,3") << bip << QList<int>{1, 3} << 5 << 3 << 0;
    QTest::newRow("bip 2,4") << bip << QList<int>{2, 4} << 10 << 7 << 0;
    // In demonstration "3" the switch bits still change, but the rotor shown stays at 0.
    QTest::newRow("pulse demo: rotor stays") << QStringList{"3"} << QList<int>{1, 2} << 3 << 0 << 0;
}

void TestStartup::switchClicks()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, clicks);
    QFETCH(int, bits);
    QFETCH(int, rotor);
    QFETCH(int, beeps);
    FormFixture f;
    auto form = f.shown(arguments);
    // The array maps the one-based switch numbers in the data rows to the four switch boxes.
    platform::ImageControl *const boxes[] = {in(form).SwitchBox1, in(form).SwitchBox2, in(form).SwitchBox3,
                                             in(form).SwitchBox4};
    for (int n : clicks)
        click(boxes[n - 1]);
    QCOMPARE(in(form).SwitchBits, bits);
    QCOMPARE(rotorShown(*form), rotor);
    QCOMPARE(f.beeps, beeps);
    // RotorIndex stays 0 in every row, even when the rotor shown moves. The two values are tracked
    // separately.
    QCOMPARE(in(form).RotorIndex, 0);
    // Every switch picture shows its bit, a forbidden combination included.
    const bool bipolar = in(form).DemoName == "SwitchesB";
    for (int i = 0; i < 4; ++i) {
        const bool on = bits & (1 << i);
        // Bipolar switches are drawn as contacts, and the others as switch pictures. Either way,
        // the picture follows the bit, even in a combination that beeps.
        const int expected = bipolar ? (on ? stepcore::PicContactClosed : stepcore::PicContactOpen)
                                     : (on ? stepcore::PicSwitchOn : stepcore::PicSwitchOff);
        QCOMPARE(boxPicture(*form, boxes[i]), expected);
    }
}

void TestStartup::bipolarUpperContacts()
{
    FormFixture f;
    auto form = f.shown({"2"});
    click(in(form).SwitchBox1);
    QCOMPARE(boxPicture(*form, in(form).SwitchBox1), stepcore::PicContactClosed);
    // surfaceHas checks which picture is drawn at a panel surface point. Closing switch 1 closes
    // the upper contact in column 2 (x 202), not the one directly above switch 1 (x 250).
    QVERIFY(surfaceHas(*form, stepcore::PicContactClosed, 202, 213)); // switch 1's upper contact, in column 2
    QVERIFY(surfaceHas(*form, stepcore::PicContactOpen, 250, 213));   // above switch 1 itself: open
    click(in(form).SwitchBox4);
    // Switch 4's upper contact sits at x 129. A second click must redraw it open, so the drawing
    // follows the switch off as well as on.
    QVERIFY(surfaceHas(*form, stepcore::PicContactClosed, 129, 213));
    click(in(form).SwitchBox4);
    QVERIFY(surfaceHas(*form, stepcore::PicContactOpen, 129, 213));
}

void TestStartup::firstShowInBipolarDrawsOpenContacts()
{
    FormFixture f;
    auto form = f.shown({"2"});
    // The four upper contact positions must all show open on the first paint, before any switch is
    // clicked. The x value is passed as the failure message so the failing position can be
    // identified.
    for (int x : {202, 250, 81, 129})
        QVERIFY2(surfaceHas(*form, stepcore::PicContactOpen, x, 213), qPrintable(QString::number(x)));
    // The switch boxes themselves also start with the open-contact picture in the bipolar
    // demonstration.
    for (auto *box : {in(form).SwitchBox1, in(form).SwitchBox2, in(form).SwitchBox3, in(form).SwitchBox4})
        QCOMPARE(boxPicture(*form, box), stepcore::PicContactOpen);
}

void TestStartup::directionSwitchClearsLatch_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("clicks");
    QTest::newRow("switch 1 on and off") << QStringList{} << QList<int>{1, 1};
    QTest::newRow("other switches keep it") << QStringList{} << QList<int>{2, 3, 4};
    QTest::newRow("bipolar") << QStringList{"2"} << QList<int>{4, 1, 3, 1};
    // Demonstration "5" gives its switches other roles, but switch 1 still clears the latch there.
    QTest::newRow("indexer DIR and FULL/HALF") << QStringList{"5"} << QList<int>{2, 1, 2, 1};
}

void TestStartup::directionSwitchClearsLatch()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, clicks);
    FormFixture f;
    auto form = f.shown(arguments);
    platform::ImageControl *const boxes[] = {in(form).SwitchBox1, in(form).SwitchBox2, in(form).SwitchBox3,
                                             in(form).SwitchBox4};
    // The latch is set again before every click, so each click is judged on its own. The test
    // expects only switch 1 to clear it, whether it is switched on or off.
    for (int n : clicks) {
        in(form).LimitReached = true;
        click(boxes[n - 1]);
        QCOMPARE(in(form).LimitReached, n != 1);
    }
}

void TestStartup::lampSwitch()
{
    FormFixture f;
    auto form = f.shown();
    // showsPicture compares the image the control is showing with an entry in Pictures, so the
    // lamp starts out off.
    QVERIFY(showsPicture(in(form).LampPaintBox, in(form).Pictures[stepcore::PicLampOff]));
    click(in(form).LampSwitchBox);
    QVERIFY(in(form).LampOn);
    QCOMPARE(boxPicture(*form, in(form).LampSwitchBox), stepcore::PicSwitchOn);
    QVERIFY(showsPicture(in(form).LampPaintBox, in(form).Pictures[stepcore::PicLampOn]));
    click(in(form).LampSwitchBox);
    QVERIFY(!in(form).LampOn);
    QCOMPARE(boxPicture(*form, in(form).LampSwitchBox), stepcore::PicSwitchOff);
    QVERIFY(showsPicture(in(form).LampPaintBox, in(form).Pictures[stepcore::PicLampOff]));
    // The lamp has nothing to do with the coils.
    QCOMPARE(in(form).SwitchBits, 0);
    QCOMPARE(rotorShown(*form), 0);
    // A double click arrives as press, release, press, double click, release: the second
    // press gives no click.
    const QPoint centre = in(form).LampSwitchBox->rect().center();
    // Each press/release pair is sent at the box centre, so the release falls inside the box and
    // only the event sequence decides whether it counts as a click.
    QTest::mousePress(in(form).LampSwitchBox, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(in(form).LampSwitchBox, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mousePress(in(form).LampSwitchBox, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(in(form).LampSwitchBox, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(in(form).LampSwitchBox, Qt::LeftButton, Qt::NoModifier, centre);
    // One click from the first press and release turns the lamp on. The second press, part of the
    // double click, must not toggle it back.
    QVERIFY(in(form).LampOn);
    // Pressed over the switch and released elsewhere is no click either.
    QTest::mousePress(in(form).LampSwitchBox, Qt::LeftButton, Qt::NoModifier, centre);
    // Releasing at (−20,−20) is outside the box, so this press must not toggle the lamp.
    QTest::mouseRelease(in(form).LampSwitchBox, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    QVERIFY(in(form).LampOn);
    // Nor is the right button.
    click(in(form).LampSwitchBox, Qt::RightButton);
    QVERIFY(in(form).LampOn);
}

void TestStartup::seeThroughJoinsTerminalsToWires()
{
    FormFixture f;
    auto form = f.shown();
    // Grabbing Panel1 renders the whole panel with its children. Converting to RGB32 makes pixel()
    // return plain colours for exact comparison.
    const QImage panel = in(form).Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Switch 1's box lies at (255,200); its picture at (256,201). Its unpainted top row and
    // white background let the wire of the switch row (x 258, down to y 200) show through,
    // and its blue terminal covers the surface.
    QCOMPARE(QColor(panel.pixel(258, 200)), QColor(Qt::black));
    // Three pixels lower, inside the drawn picture, the blue terminal covers the surface.
    QCOMPARE(QColor(panel.pixel(258, 203)), QColor(0, 0, 255));
    // Right of the terminal, inside the box, the surface is white and stays white.
    QCOMPARE(QColor(panel.pixel(275, 215)), QColor(Qt::white));
    // Turning the lamp on changes the bulb only; the lamp box's margin shows the test lamp.
    const QImage before = in(form).Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Two clicks leave the lamp off again. The grab must then match the earlier one pixel for
    // pixel, so toggling must leave nothing behind on the panel.
    click(in(form).LampSwitchBox);
    click(in(form).LampSwitchBox);
    const QImage after = in(form).Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(after, before);
}

void TestStartup::layoutFollowsSize_data()
{
    QTest::addColumn<QSize>("size");
    // Compared with the design size, the 800 by 600 row adds 164 in width and 120 in height. Prev
    // and Next move right by 82, half the added width. Image4, Label1 and the Memo width grow by
    // the full 164. Prev moves down 120, and Panel1 moves down 60.
    QTest::addColumn<QList<int>>("expected"); // prev x,y next x image4 x memo w label1 x panel y
    QTest::newRow("design") << QSize(636, 480) << QList<int>{275, 390, 338, 486, 236, 401, 37};
    QTest::newRow("wider and taller") << QSize(800, 600) << QList<int>{357, 510, 420, 650, 400, 565, 97};
    // Here the width shrinks by 38 and the height grows by 4. Prev moves left 19 and down 4,
    // Panel1 moves down 2, and Label1 and Image4 move left 38. The Memo width is expected at 200.
    QTest::newRow("narrow") << QSize(598, 484) << QList<int>{256, 394, 319, 448, 200, 363, 39};
}

void TestStartup::layoutFollowsSize()
{
    QFETCH(QSize, size);
    QFETCH(QList<int>, expected);
    FormFixture f;
    auto form = f.shown();
    // resize sets the client size, so the frame size (outer minus client) is subtracted to reach
    // the wanted outer size.
    form->resize(size - (form->outerSize() - form->size()));
    // QTRY_COMPARE waits, because the window system may apply the new size and frame after the
    // resize call returns.
    QTRY_COMPARE(form->outerSize(), size);
    const QList<int> got{in(form).Prev->x(),   in(form).Prev->y(),      in(form).Next->x(),
                         in(form).Image4->x(), in(form).Memo1->width(), in(form).Label1->x(),
                         in(form).Panel1->y()};
    QCOMPARE(got, expected);
    QCOMPARE(in(form).Next->y(), in(form).Prev->y());
    // Image4 keeps its design y of 370 at every size, unlike Prev and Next, which follow the
    // height.
    QCOMPARE(in(form).Image4->y(), 370);
    // A change of demonstration at the same size changes only the explanation's width.
    click(in(form).Next);
    // Moving to the next demonstration at the same size widens the explanation by 50 and leaves
    // the other positions as they were.
    QCOMPARE(in(form).Memo1->width(), expected[4] + 50);
    QCOMPARE(in(form).Prev->x(), expected[0]);
    QCOMPARE(in(form).Panel1->y(), expected[6]);
}

void TestStartup::exitQuestion_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK ends") << true;
    QTest::newRow("Cancel stays") << false;
}

void TestStartup::exitQuestion()
{
    QFETCH(bool, ok);
    FormFixture f;
    // The fixture's preset answer is what the question box returns, so no real dialog blocks the
    // test.
    f.answer = ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    auto form = f.shown({"4"});
    click(in(form).LampSwitchBox); // the oscillator runs behind the question
    // Triggering the action runs the same path as choosing Exit from the menu.
    in(form).Exit1->trigger();
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages.front().text, QStringLiteral("You want to exit this program?"));
    QCOMPARE(f.messages.front().caption, QStringLiteral("Exit this program"));
    QCOMPARE(f.messages.front().icon, MessageIcon::Question);
    QCOMPARE(f.messages.front().buttons, platform::MessageButtons::OkCancel);
    // OK hides the window. Cancel leaves it visible, and the oscillator timer started by the lamp
    // switch keeps running.
    QCOMPARE(form->isVisible(), !ok);
    if (!ok)
        QVERIFY(in(form).Timer1->isActive());
}

void TestStartup::picturesReleased()
{
    FormFixture f;
    // The form is never shown. Pictures are loaded during construction, so the release can be
    // tested without a visible window.
    TStepperMotorForm form;
    QCOMPARE(int(in(form).Pictures.size()), 26);
    // FormDestroy is called directly, with the form as sender, and must empty Pictures while the
    // object still exists.
    form.FormDestroy(&form);
    QVERIFY(in(form).Pictures.empty());
}

STEPMOTOR_QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
