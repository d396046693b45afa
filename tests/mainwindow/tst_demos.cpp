// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing demonstrations, the common reset, the explanation texts and the five scenes.
#include "FormFixture.h"
#include "ProcessUse.h"
#include "SuiteMain.h"
#include "TestFiles.h"

#include "core/Design.h"
#include "core/Explanation.h"
#include "core/Placement.h"
#include "core/Scenes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>

// Registers the demonstration enumeration with Qt's meta-type system, so scenes_data can put it in
// a column and QFETCH can read it back in scenes.
Q_DECLARE_METATYPE(stepcore::Demo)

class TestDemos : public QObject
{
    Q_OBJECT
private slots:
    void nextAndPrev_data();
    void nextAndPrev();
    void walkThroughAll();
    void disabledButtonLooksDisabled_data();
    void disabledButtonLooksDisabled();
    void distanceButtonsLook_data();
    void distanceButtonsLook();
    void shortcuts_data();
    void shortcuts();
    void chosenAgainResets_data();
    void chosenAgainResets();
    void resetKeepsAndClears_data();
    void resetKeepsAndClears();
    void scenes_data();
    void scenes();
    void explanationFiles_data();
    void explanationFiles();
    void explanationFileCannotBeRead();
    void explanationFromPipeCountsAsAbsent();
    void hugeExplanationSetsUpAtOnce();
    void builtInLines();
    void bipolarSequenceTurnsOnce();
    void explanationStaysPassive_data();
    void explanationStaysPassive();
};

// Each row starts the window with a menu digit and names the demonstration expected after one Next
// and, separately, after one Prev. At the two ends the name must not change: Indexer stays Indexer
// after Next, and SwitchesU stays SwitchesU after Prev.
void TestDemos::nextAndPrev_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("afterNext");
    QTest::addColumn<QString>("afterPrev");
    QTest::newRow("SwitchesU") << "1"
                               << "SwitchesB"
                               << "SwitchesU";
    QTest::newRow("SwitchesB") << "2"
                               << "Translator"
                               << "SwitchesU";
    QTest::newRow("Translator") << "3"
                                << "Oscillator"
                                << "SwitchesB";
    QTest::newRow("Oscillator") << "4"
                                << "Indexer"
                                << "Translator";
    QTest::newRow("Indexer") << "5"
                             << "Indexer"
                             << "Oscillator";
}

void TestDemos::nextAndPrev()
{
    QFETCH(QString, start);
    QFETCH(QString, afterNext);
    QFETCH(QString, afterPrev);
    // One fixture serves both checks, but each check builds its own window from the same argument,
    // so the Prev check never starts from where the Next check left off.
    FormFixture f;
    {
        auto form = f.shown({start});
        form->NextClick(in(form).Next); // also when the button is disabled, nothing past the end
        QCOMPARE(in(form).DemoName, afterNext);
    }
    {
        auto form = f.shown({start});
        // The handler is called directly rather than through a click, so on the first
        // demonstration it runs even though Prev is disabled there, and the name must still not
        // move.
        form->PrevClick(in(form).Prev);
        QCOMPARE(in(form).DemoName, afterPrev);
    }
}

void TestDemos::walkThroughAll()
{
    FormFixture f;
    // With no argument the window must open on the first demonstration, which the disabled Prev
    // confirms before the walk begins.
    auto form = f.shown();
    QStringList visited{in(form).DemoName};
    QVERIFY(!in(form).Prev->isEnabled());
    // Next is clicked until it turns disabled, recording each name; the list must hold all five
    // demonstrations once each, in menu order.
    while (in(form).Next->isEnabled()) {
        click(in(form).Next);
        visited << in(form).DemoName;
    }
    QCOMPARE(visited, (QStringList{"SwitchesU", "SwitchesB", "Translator", "Oscillator", "Indexer"}));
    // The walk back starts from the last demonstration and clicks Prev until it is disabled, so it
    // must give the same five names in reverse.
    QStringList back{in(form).DemoName};
    while (in(form).Prev->isEnabled()) {
        click(in(form).Prev);
        back << in(form).DemoName;
    }
    QCOMPARE(back, (QStringList{"Indexer", "Oscillator", "Translator", "SwitchesB", "SwitchesU"}));
    // Back on the first demonstration Next is enabled again, so the enabled states follow the
    // demonstration shown and not the last button pressed.
    QVERIFY(in(form).Next->isEnabled());
}

// Each row gives the argument, the object name of the button that must be disabled at that end,
// and the one that must stay enabled.
void TestDemos::disabledButtonLooksDisabled_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QString>("enabled");
    QTest::newRow("first demonstration: Prev") << "1"
                                               << "Prev"
                                               << "Next";
    QTest::newRow("last demonstration: Next") << "5"
                                              << "Next"
                                              << "Prev";
}

// A disabled button shows its caption greyed, as the style draws it; an enabled one in
// the window's black.
void TestDemos::disabledButtonLooksDisabled()
{
    QFETCH(QString, argument);
    QFETCH(QString, disabled);
    QFETCH(QString, enabled);
    FormFixture f;
    auto form = f.shown({argument});
    // The buttons are looked up by object name, so the strings in the rows must match the names
    // the form gives its buttons.
    auto *off = form->findChild<QPushButton *>(disabled);
    auto *on = form->findChild<QPushButton *>(enabled);
    QVERIFY(off && on);
    QVERIFY(!off->isEnabled());
    QVERIFY(on->isEnabled());
    // The caption's darkest pixel, inside the button's frame.
    auto darkest = [](QPushButton *b) {
        // Four pixels are trimmed from each side so the frame's own dark edges do not count,
        // leaving the caption as the darkest thing in the image.
        const QImage face = b->grab().toImage().copy(b->rect().adjusted(4, 4, -4, -4));
        int least = 255;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                least = qMin(least, qGray(face.pixel(x, y)));
        return least;
    };
    // The enabled caption must reach a grey below 40, while every pixel of the disabled one stays
    // above 100; both messages carry the measured value.
    QVERIFY2(darkest(on) < 40, qPrintable(QString::number(darkest(on))));
    QVERIFY2(darkest(off) > 100,
             qPrintable(QStringLiteral("the disabled caption is drawn at grey %1").arg(darkest(off))));
}

// The distance buttons' own look (grey face, dark grey border) whenever their switch shows:
// in a window not shown yet, in one started in a demonstration with them, and in one that
// comes to such a demonstration later.
void TestDemos::distanceButtonsLook_data()
{
    // The rows are: started in Indexer without being shown, started in Indexer and shown, and
    // started in SwitchesU and then switched to Indexer through its action.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("showWindow");
    QTest::addColumn<bool>("chooseIndexer");
    QTest::newRow("indexer, window not shown") << "5" << false << false;
    QTest::newRow("indexer, window shown") << "5" << true << false;
    QTest::newRow("indexer chosen later") << "1" << true << true;
}

void TestDemos::distanceButtonsLook()
{
    QFETCH(QString, argument);
    QFETCH(bool, showWindow);
    QFETCH(bool, chooseIndexer);
    FormFixture f;
    // Without showWindow the form is built directly instead of through the fixture, so the buttons
    // must already have their look before the window is ever shown.
    std::unique_ptr<TStepperMotorForm> form =
        showWindow ? f.shown({argument}) : std::make_unique<TStepperMotorForm>(QStringList{argument});
    if (chooseIndexer) {
        // In SwitchesU the distance switch must start hidden, so the later visibility check proves
        // that choosing Indexer is what shows it.
        QVERIFY(in(form).BCDSwitch->isHidden());
        in(form).Indexer1->trigger();
    }
    QVERIFY(!in(form).BCDSwitch->isHidden());
    for (QPushButton *button : {in(form).Button1, in(form).Button2, in(form).Button3, in(form).Button4}) {
        const QImage look = button->grab().toImage();
        // Each button grabs at 10 by 10 pixels; pixel (1,1) lies inside the face and must be 0xc0
        // grey, and pixel (0,5) is on the left border halfway down and must be 0x80 grey.
        QCOMPARE(look.size(), QSize(10, 10));
        QCOMPARE(QColor(look.pixel(1, 1)), QColor(0xc0, 0xc0, 0xc0));
        // The focused one has a dotted border instead.
        if (!button->hasFocus())
            QCOMPARE(QColor(look.pixel(0, 5)), QColor(0x80, 0x80, 0x80));
    }
}

void TestDemos::shortcuts_data()
{
    // The key column holds only the digit key as an int; the test adds the Alt modifier, and later
    // the keypad modifier, itself.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("demo");
    QTest::newRow("Alt+1") << int(Qt::Key_1) << "SwitchesU";
    QTest::newRow("Alt+2") << int(Qt::Key_2) << "SwitchesB";
    QTest::newRow("Alt+3") << int(Qt::Key_3) << "Translator";
    QTest::newRow("Alt+4") << int(Qt::Key_4) << "Oscillator";
    QTest::newRow("Alt+5") << int(Qt::Key_5) << "Indexer";
}

void TestDemos::shortcuts()
{
    QFETCH(int, key);
    QFETCH(QString, demo);
    FormFixture f;
    // Every row starts in Oscillator, so for the Alt+4 row the shortcut chooses the demonstration
    // already shown and the name must stay Oscillator.
    auto form = f.shown({"4"});
    QTest::keyClick(form.get(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(in(form).DemoName, demo);
    // The digit on the number pad is not the shortcut.
    in(form).Oscillator1->trigger();
    // The same digit pressed with Alt on the number pad must leave the window in Oscillator, where
    // it was put just before.
    QTest::keyClick(form.get(), Qt::Key(key), Qt::AltModifier | Qt::KeypadModifier);
    QCOMPARE(in(form).DemoName, QStringLiteral("Oscillator"));
}

// Each row starts in one demonstration and then presses the Alt shortcut of that same
// demonstration.
void TestDemos::chosenAgainResets_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("key");
    QTest::newRow("unipolar") << "1" << int(Qt::Key_1);
    QTest::newRow("oscillator running") << "4" << int(Qt::Key_4);
    QTest::newRow("indexer after a move") << "5" << int(Qt::Key_5);
}

void TestDemos::chosenAgainResets()
{
    QFETCH(QString, argument);
    QFETCH(int, key);
    FormFixture f;
    auto form = f.shown({argument});
    // Two switch clicks set switch bits and move the rotor, giving the shortcut state to clear.
    click(in(form).SwitchBox1);
    click(in(form).SwitchBox2);
    // In the Indexer the distance is set to 11 (units up, then tens up), a move is started and one
    // pulse is run, so the counter, the digits and the position are dirty as well.
    if (in(form).DemoName == "Indexer") {
        click(in(form).Button2);
        click(in(form).Button1);
        click(in(form).LampSwitchBox);
        form->Timer2Timer(in(form).Timer1);
    }
    form->LampSwitchBoxClick(in(form).LampSwitchBox); // lamp on, oscillator running, move stopped
    QTest::keyClick(form.get(), Qt::Key(key), Qt::AltModifier);
    // After the shortcut every dirtied value must be back at its start: no switch bits, rotor at
    // 0, lamp off, timer stopped, readout +000, digits 0 and 0, position 0, and both switch boxes
    // showing the off picture.
    QCOMPARE(in(form).SwitchBits, 0);
    QCOMPARE(rotorShown(*form), 0);
    QVERIFY(!in(form).LampOn);
    QVERIFY(!in(form).Timer1->isActive());
    QCOMPARE(in(form).Counter->text(), QStringLiteral("+000"));
    QCOMPARE(in(form).BCD10->text(), QStringLiteral("0"));
    QCOMPARE(in(form).BCD1->text(), QStringLiteral("0"));
    QCOMPARE(in(form).Position, 0);
    QCOMPARE(boxPicture(*form, in(form).SwitchBox1), stepcore::PicSwitchOff);
    QCOMPARE(boxPicture(*form, in(form).SwitchBox2), stepcore::PicSwitchOff);
}

namespace {

// Visibility is judged against the window rather than the screen, so the result does not depend on
// whether the window itself is shown.
QString shown(const QWidget *x)
{
    return QString(x->isVisibleTo(x->window()) ? "shown" : "hidden");
}
// Gives the position in the parent's coordinates as "x,y", the form used by the expected strings
// such as "133,270".
QString at(const QWidget *x)
{
    return QStringLiteral("%1,%2").arg(x->x()).arg(x->y());
}

// Reads one item of the window back as text.
using Probe = QString (*)(const TStepperMotorForm &);

} // namespace

// Registers the function pointer type so a probe can be a test column; each row's lambda captures
// nothing, so it converts to this pointer type.
Q_DECLARE_METATYPE(Probe)

// Dirties every item, runs the reset alone and reads each item back.
void TestDemos::resetKeepsAndClears_data()
{
    // Each row pairs a probe with the text it must return after the reset; the rows marked kept
    // check values the reset must leave as they were before it.
    QTest::addColumn<Probe>("item");
    QTest::addColumn<QString>("after");
    QTest::newRow("Next enabled") << Probe([](const TStepperMotorForm &w) {
        return QString(in(w).Next->isEnabled() ? "enabled" : "disabled");
    }) << "enabled";
    QTest::newRow("Prev enabled") << Probe([](const TStepperMotorForm &w) {
        return QString(in(w).Prev->isEnabled() ? "enabled" : "disabled");
    }) << "enabled";
    QTest::newRow("timer stopped") << Probe([](const TStepperMotorForm &w) {
        return QString(in(w).Timer1->isActive() ? "running" : "stopped");
    }) << "stopped";
    QTest::newRow("surface white") << Probe([](const TStepperMotorForm &w) {
        // Both the expected white image and the bitmap are taken in RGB32, so a difference in
        // image format alone cannot make the surface read as drawn.
        QImage white(in(w).Image2->size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        return QString(in(w).Image2->bitmap().convertToFormat(QImage::Format_RGB32) == white ? "white"
                                                                                             : "drawn");
    }) << "white";
    // After the reset the explanation must hold no text and be 180 pixels high, which reads back
    // as ''/180.
    QTest::newRow("explanation empty, 180 high") << Probe([](const TStepperMotorForm &w) {
        return QStringLiteral("'%1'/%2").arg(in(w).Memo1->toPlainText()).arg(in(w).Memo1->height());
    }) << "''/180";
    QTest::newRow("readout hidden, +000") << Probe([](const TStepperMotorForm &w) {
        return shown(in(w).Counter) + "/" + in(w).Counter->text();
    }) << "hidden/+000";
    QTest::newRow("digits") << Probe([](const TStepperMotorForm &w) {
        return in(w).BCD10->text() + "/" + in(w).BCD1->text();
    }) << "0/0";
    QTest::newRow("counts") << Probe([](const TStepperMotorForm &w) {
        return QStringLiteral("%1/%2/%3/%4")
            .arg(in(w).StartPresses)
            .arg(in(w).SwitchBits)
            .arg(in(w).RotorIndex)
            .arg(in(w).Position);
    }) << "0/0/0/0";
    QTest::newRow("boxes hidden") << Probe([](const TStepperMotorForm &w) {
        return QStringList{shown(in(w).LampSwitchBox), shown(in(w).LampPaintBox), shown(in(w).SwitchBox3),
                           shown(in(w).SwitchBox4), shown(in(w).BCDSwitch)}
            .join('/');
    }) << "hidden/hidden/hidden/hidden/hidden";
    QTest::newRow("lamp off") << Probe([](const TStepperMotorForm &w) {
        return QString(in(w).LampOn ? "true" : "false");
    }) << "false";
    QTest::newRow("rotor at MOT1") << Probe([](const TStepperMotorForm &w) {
        return QString::number(rotorShown(w));
    }) << "0";
    // StepsToGo 7 and the latch come from the dirtying in resetKeepsAndClears; the test never sets
    // MemoWidth or the two limits, so 270, 999 and -999 are what the form held before the reset.
    QTest::newRow("kept: identifier, base width, steps, latch, limits")
        << Probe([](const TStepperMotorForm &w) {
               return QStringLiteral("%1/%2/%3/%4/%5/%6")
                   .arg(in(w).DemoName)
                   .arg(in(w).MemoWidth)
                   .arg(in(w).StepsToGo)
                   .arg(in(w).LimitReached ? "true" : "false")
                   .arg(in(w).MaxPosition)
                   .arg(in(w).MinPosition);
           })
        << "Indexer/270/7/true/999/-999";
    // Both switch boxes were clicked on before the reset, so Switch_On afterwards shows that the
    // reset neither repaints nor moves them.
    QTest::newRow("kept: switch boxes 1 and 2") << Probe([](const TStepperMotorForm &w) {
        return shown(in(w).SwitchBox1) + "/" + at(in(w).SwitchBox1) + "/" +
               boxPictureName(w, in(w).SwitchBox1) + "|" + shown(in(w).SwitchBox2) + "/" +
               at(in(w).SwitchBox2) + "/" + boxPictureName(w, in(w).SwitchBox2);
    }) << "shown/133,270/Switch_On|shown/73,270/Switch_On";
    // The mouse-down left the push button showing PB_CLOSED, and the reset must keep both that
    // picture and its place.
    QTest::newRow("kept: push button place and picture") << Probe([](const TStepperMotorForm &w) {
        return at(in(w).LampSwitchBox) + "/" + boxPictureName(w, in(w).LampSwitchBox);
    }) << "374,271/PB_CLOSED";
    QTest::newRow("kept: title") << Probe([](const TStepperMotorForm &w) { return in(w).Label1->text(); })
                                 << "Indexer Demonstration ";
    QTest::newRow("kept: explanation place and width") << Probe([](const TStepperMotorForm &w) {
        return at(in(w).Memo1) + "/" + QString::number(in(w).Memo1->width());
    }) << "310,38/306";
}

void TestDemos::resetKeepsAndClears()
{
    QFETCH(Probe, item);
    QFETCH(QString, after);
    FormFixture f;
    // The window starts in Indexer, so the distance switch, the readout and the push button all
    // exist and can be dirtied before the reset.
    auto form = f.shown({"5"});
    auto &w = *form;
    click(in(w).SwitchBox1);
    click(in(w).SwitchBox2);
    click(in(w).Button1);
    click(in(w).Button2);
    // The timer is started directly so that there is a running timer for the reset to stop.
    in(w).Timer1->start();
    w.LampSwitchBoxMouseDown(in(w).LampSwitchBox, Qt::LeftButton);
    // Both navigation buttons are disabled here, so the probes show that the reset itself enables
    // them.
    in(w).Prev->setEnabled(false);
    in(w).Next->setEnabled(false);
    in(w).StartPresses = 2;
    in(w).RotorIndex = 5;
    in(w).Position = 42;
    in(w).StepsToGo = 7;
    in(w).LimitReached = true;
    in(w).LampOn = true;
    in(w).Image3->draw(in(w).Pictures[stepcore::PicMot1 + 4], 1, 1);
    in(w).Counter->setText("+042");

    // Only the reset runs, with no demonstration set-up after it, so each probe sees exactly what
    // the reset alone changes or keeps.
    w.MaakLeeg();

    QCOMPARE(item(w), after);
}

// Each scene after its set-up is its row of the scene table: the boxes it names shown at
// their places with their pictures and no others, the title, the explanation's place and
// height, its width by the placement rule at the design width and in a narrow window.
void TestDemos::scenes_data()
{
    // One row per demonstration, from 0 up to DemoCount - 1, each named after its scene.
    QTest::addColumn<stepcore::Demo>("demo");
    for (int i = 0; i < stepcore::DemoCount; ++i) {
        const auto demo = static_cast<stepcore::Demo>(i);
        QTest::newRow(qPrintable(stepcore::scene(demo).name)) << demo;
    }
}

void TestDemos::scenes()
{
    QFETCH(stepcore::Demo, demo);
    // The scene table supplies every expected value, and the window is started with that scene's
    // menu digit, so the test covers the table and the menu digits together.
    const stepcore::Scene &s = stepcore::scene(demo);
    FormFixture f;
    auto form = f.shown({QString::number(s.menuDigit)});
    // Pairs each box of the table with the control that shows it. A box missing from the scene's
    // list must be hidden; a listed one must be visible, at its place and with its picture.
    const std::pair<stepcore::Box, platform::ImageControl *> controls[] = {
        {stepcore::Box::Switch1, in(form).SwitchBox1},       {stepcore::Box::Switch2, in(form).SwitchBox2},
        {stepcore::Box::Switch3, in(form).SwitchBox3},       {stepcore::Box::Switch4, in(form).SwitchBox4},
        {stepcore::Box::LampSwitch, in(form).LampSwitchBox}, {stepcore::Box::Lamp, in(form).LampPaintBox}};
    for (const auto &[box, c] : controls) {
        // The binding is copied into the capture as box = box because a structured binding cannot
        // be captured directly by a lambda before C++20.
        const auto row = std::find_if(s.boxes.begin(), s.boxes.end(),
                                      [box = box](const stepcore::BoxSetup &b) { return b.box == box; });
        const QString name = c->objectName();
        if (row == s.boxes.end()) {
            QVERIFY2(!c->isVisible(), qPrintable(name));
            continue;
        }
        QVERIFY2(c->isVisible(), qPrintable(name));
        // A box without a place of its own stays at its design place.
        QCOMPARE(c->pos(), row->place.value_or(stepcore::LampBoxRect.topLeft()));
        QCOMPARE(boxPicture(*form, c), row->picture);
    }
    QCOMPARE(in(form).Label1->text(), s.title);
    const QSize design = stepcore::DesignOuterSize;
    // The title's left edge is not stored in the scene; it is derived from the design width by
    // titleLeft.
    QCOMPARE(in(form).Label1->x(), stepcore::titleLeft(design.width()));
    // The explanation's top is always 38; only its left edge comes from the scene.
    QCOMPARE(in(form).Memo1->pos(), QPoint(s.memoLeft, 38));
    QCOMPARE(in(form).Memo1->height(), s.memoHeight);
    // At the design size the width is whatever placeControls gives for the design width and height
    // and the scene's width, which may differ from the table's value.
    QCOMPARE(in(form).Memo1->width(),
             stepcore::placeControls(design.width(), design.height(), s.memoWidth).memoWidth);
    const bool indexerControls = s.indexerControls == stepcore::IndexerControls::Shown;
    QCOMPARE(in(form).Counter->isVisible(), indexerControls);
    QCOMPARE(in(form).BCDSwitch->isVisible(), indexerControls);
    QCOMPARE(rotorShown(*form), 0);
    QCOMPARE(in(form).Counter->text(), QStringLiteral("+000"));

    // The frame is subtracted from the target so that the outer size, frame included, becomes 590
    // by 480. QTRY waits for the placement to follow, and at this size the width must equal the
    // table's memoWidth.
    form->resize(QSize(590, 480) - (form->outerSize() - form->size()));
    QTRY_COMPARE(in(form).Memo1->width(), s.memoWidth);
}

// The file's text arrives in the window as decoded; long lines and large files are read
// and decoded at the unit level (tst_explanation).
void TestDemos::explanationFiles_data()
{
    // Each row gives the bytes written to Translator.txt and the text the explanation must then
    // show.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty file: empty text") << QByteArray("") << "";
    QTest::newRow("LF") << QByteArray("First\nSecond\n") << "First\nSecond";
    QTest::newRow("CR LF") << QByteArray("First\r\nSecond\r\n") << "First\nSecond";
    QTest::newRow("CR only") << QByteArray("First\rSecond\rThird") << "First\nSecond\nThird";
    QTest::newRow("bytes above 127") << QByteArray("Caf\xe9 \x80 10\xb0") << QString::fromUtf8("Café € 10°");
    // The explicit length of 5 keeps the embedded NUL byte, which the C-string constructor would
    // treat as the end of the string.
    QTest::newRow("NUL bytes") << QByteArray("a\0b\nc", 5) << QString::fromUtf16(u"a\ufffdb\nc");
    QTest::newRow("UTF-8 written on this system")
        << QByteArray("Caf\xc3\xa9 \xe2\x82\xac 10\xc2\xb0\n") << QString::fromUtf8("Café € 10°");
    QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xef\xbb\xbf"
                                                                "Caf\xc3\xa9\r\n")
                                                  << QString::fromUtf8("Café");
    // The explicit length of 7 likewise keeps the bytes that follow the 0xff and 0xfe bytes.
    QTest::newRow("binary") << QByteArray("\x01\x02\xff\xfe\r\n\x7f", 7)
                            << QString::fromUtf16(u"\u0001\u0002\u00ff\u00fe\n\u007f");
}

void TestDemos::explanationFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    WorkingFolder folder;
    // Starting with argument 3 opens the Translator scene, which reads Translator.txt from the
    // working folder.
    folder.write("Translator.txt", content);
    FormFixture f;
    auto form = f.shown({"3"});
    // Words too long for any width may carry invisible break opportunities.
    QCOMPARE(in(form).Memo1->toPlainText().remove(QChar(0x200B)), shown);
    // The rest of the scene is as without the file.
    QCOMPARE(in(form).Label1->text(), QStringLiteral("Translator Demonstration "));
    // The file does not change the Translator scene's explanation width of 256.
    QCOMPARE(in(form).Memo1->width(), 256);
    // Another demonstration's file is not this one's.
    click(in(form).Next);
    // Next leads to Oscillator, which has no file in this folder, so it must show its built-in
    // text rather than the Translator file's text.
    QVERIFY(in(form).Memo1->toPlainText().startsWith("An oscillator generates"));
}

void TestDemos::explanationFileCannotBeRead()
{
    WorkingFolder folder;
    folder.write("Indexer.txt", "never shown");
    folder.write("UniSwitch.txt", "Unipolar from a file");
    FormFixture f;
    QStringList asked;
    // The reader records the name of every file it is asked for, refuses Indexer.txt outright, and
    // reads any other file normally.
    TStepperMotorForm::setExplanationReader([&](const QString &path, QByteArray &content) {
        asked << QFileInfo(path).fileName();
        if (path.endsWith("Indexer.txt"))
            return false;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        content = file.readAll();
        return true;
    });
    auto form = f.shown({"5"});
    // Starting in Indexer, the reader is asked for UniSwitch.txt and then Indexer.txt, and for
    // nothing else.
    QCOMPARE(asked, (QStringList{"UniSwitch.txt", "Indexer.txt"}));
    // A failed read leaves the explanation empty instead of falling back to built-in text, and
    // shows no message.
    QCOMPARE(in(form).Memo1->toPlainText(), QString());
    QVERIFY(f.messages.isEmpty());
    // The set-up went on to the end.
    QVERIFY(in(form).BCDSwitch->isVisible());
    // Even after the failed read, the Indexer scene gives the explanation its width of 306 and
    // shows the push button.
    QCOMPARE(in(form).Memo1->width(), 306);
    QVERIFY(in(form).LampSwitchBox->isVisible());
}

void TestDemos::explanationFromPipeCountsAsAbsent()
{
    WorkingFolder folder;
    // A folder, a named pipe and a symbolic link to /dev/zero take the places of three explanation
    // files; for each of them the demonstration must show its built-in text.
    QVERIFY(QDir(folder.dir.path()).mkdir("BIPSwitch.txt"));
    // mkfifo returns 0 on success, and mode 0600 limits reading and writing to the owner.
    QCOMPARE(mkfifo(QFile::encodeName(folder.dir.filePath("Oscillator.txt")).constData(), 0600), 0);
    QVERIFY(QFile::link("/dev/zero", folder.dir.filePath("Translator.txt")));
    FormFixture f;
    auto form = f.shown({"2"});
    QVERIFY(in(form).Memo1->toPlainText().startsWith("All present day stepping motors are Bipolar."));
    in(form).Oscillator1->trigger();
    QVERIFY(in(form).Memo1->toPlainText().startsWith("An oscillator generates the pulses"));
    in(form).Translator1->trigger();
    QVERIFY(in(form).Memo1->toPlainText().startsWith("The translator \"translates\""));
}

// One unbreakable line of 5 MB: the set-up, the layout of the text and its drawing take
// little time and memory, and the text wraps within the explanation's width.
void TestDemos::hugeExplanationSetsUpAtOnce()
{
    WorkingFolder folder;
    {
        // Five chunks of 1 MiB of 'x' are written with no line break, so the file is a single line
        // of 5 MiB.
        QFile f(folder.dir.filePath("Translator.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray chunk(1024 * 1024, 'x');
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.write(chunk), chunk.size());
    }
    FormFixture f;
    auto form = f.shown();
    // The peak counter is reset before the baseline is taken, so VmHWM afterwards reflects only
    // the set-up's peak; both fields come from the process status in KiB.
    resetPeakMemory();
    const qint64 residentBefore = statusKiB("VmRSS");
    const double cpuBefore = cpuSeconds();
    in(form).Translator1->trigger();
    // Grabbing the widget forces its layout and drawing to happen inside the measured span.
    const QImage drawn = in(form).Memo1->grab().toImage();
    const double cpu = cpuSeconds() - cpuBefore;
    const qint64 peakGrowthKiB = statusKiB("VmHWM") - residentBefore;
    qInfo("set-up with 5 MB in one line: %.3f s of processor time, peak memory %lld KiB above the start", cpu,
          peakGrowthKiB);

    // Only ExplanationReadLimit characters of the file arrive, not the whole 5 MiB; zero-width
    // spaces are removed before the comparison.
    QCOMPARE(in(form).Memo1->toPlainText().remove(QChar(0x200B)),
             QString(stepcore::ExplanationReadLimit, 'x'));
    QVERIFY(!drawn.isNull());
    // A document exactly as wide as the viewport means no line runs past the view, so the single
    // long line has to wrap.
    QCOMPARE(in(form).Memo1->document()->size().width(), qreal(in(form).Memo1->viewport()->width()));
    // More than 1000 lines in the first block's layout shows that the one line was broken many
    // times.
    QVERIFY(in(form).Memo1->document()->firstBlock().layout()->lineCount() > 1000);
    // The limits are half a second of processor time and 50 MiB of peak growth; each failure
    // message carries the measured value.
    QVERIFY2(cpu < 0.5, qPrintable(QString::number(cpu)));
    QVERIFY2(peakGrowthKiB < 50 * 1024, qPrintable(QString::number(peakGrowthKiB)));
}

void TestDemos::builtInLines()
{
    // The working folder holds no files, so every demonstration shows its built-in text.
    WorkingFolder folder;
    FormFixture f;
    auto form = f.shown({"3"});
    const QStringList lines = in(form).Memo1->toPlainText().split('\n');
    // The built-in Translator text has six lines once split at '\n', and the second of them is a
    // single space.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(
        lines[0],
        QStringLiteral(
            "The translator \"translates\" the incoming pulses in the four signals for the stepping motor."));
    QCOMPARE(lines[1], QStringLiteral(" "));
    in(form).Indexer1->trigger();
    // The built-in Indexer text has four lines.
    QCOMPARE(in(form).Memo1->toPlainText().split('\n').size(), 4);
    // The indexer puts the caret at the start of its built-in text.
    QCOMPARE(in(form).Memo1->textCursor().position(), 0);
    in(form).Oscillator1->trigger();
    // Both checks compare exact pieces of the built-in Oscillator text, one with no space after a
    // full stop and one with a trailing space, so the text must be kept exactly as written.
    QVERIFY(in(form).Memo1->toPlainText().contains("direction.When the speed is high"));
    QVERIFY(in(form).Memo1->toPlainText().split('\n').at(0).endsWith("at high speed. "));
}

void TestDemos::bipolarSequenceTurnsOnce()
{
    FormFixture f;
    auto form = f.shown({"2"});
    platform::ImageControl *const boxes[] = {in(form).SwitchBox1, in(form).SwitchBox2, in(form).SwitchBox3,
                                             in(form).SwitchBox4};
    QList<int> positions;
    // Each number names the switch box to toggle, and the rotor shown is recorded after every
    // toggle.
    for (int n : {1, 3, 1, 2, 3, 4, 2, 1, 4, 1}) {
        click(boxes[n - 1]);
        positions << rotorShown(*form);
    }
    // After the first toggle each of the next eight moves the rotor on by one, all the way
    // round; the last leaves every switch open and the rotor where it is.
    QCOMPARE(positions, (QList<int>{2, 3, 4, 5, 6, 7, 0, 1, 2, 2}));
    QCOMPARE(in(form).SwitchBits, 0);
    QCOMPARE(f.beeps, 0);
}

void TestDemos::explanationStaysPassive_data()
{
    // Each row gives the argument and the object name of the button that must take focus: Next on
    // the first demonstration, where Prev is disabled, and Prev elsewhere.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("focusTo");
    QTest::newRow("first demonstration: Next") << "1"
                                               << "Next";
    QTest::newRow("others: Prev") << "4"
                                  << "Prev";
}

void TestDemos::explanationStaysPassive()
{
    QFETCH(QString, argument);
    QFETCH(QString, focusTo);
    WorkingFolder folder;
    QByteArray lines;
    // Two hundred CR LF lines make the explanation tall enough to scroll.
    for (int i = 0; i < 200; ++i)
        lines += "A line of a long explanation text.\r\n";
    // The file belongs to the demonstration started: UniSwitch.txt for argument 1 and
    // Oscillator.txt for argument 4.
    folder.write(argument == "1" ? "UniSwitch.txt" : "Oscillator.txt", lines);
    FormFixture f;
    auto form = f.shown({argument});
    // Scrolling to the bottom and selecting characters 40 to 90 gives the click a scroll position
    // and a selection to undo.
    in(form).Memo1->verticalScrollBar()->setValue(in(form).Memo1->verticalScrollBar()->maximum());
    QTextCursor c = in(form).Memo1->textCursor();
    c.setPosition(40);
    c.setPosition(90, QTextCursor::KeepAnchor);
    in(form).Memo1->setTextCursor(c);

    // A click inside the viewport must drop the selection, put the caret at 0 and scroll back to
    // the top.
    QTest::mouseClick(in(form).Memo1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QVERIFY(!in(form).Memo1->textCursor().hasSelection());
    QCOMPARE(in(form).Memo1->textCursor().position(), 0);
    QCOMPARE(in(form).Memo1->verticalScrollBar()->value(), 0);
    // QTRY waits for focus to be handed on; the object name of the focused widget, or an empty
    // string if none, must be the row's button.
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                 focusTo);

    // Even when focus is set on the explanation directly, it must pass on to the same button.
    in(form).Memo1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                 focusTo);
}

STEPMOTOR_QTEST_MAIN(TestDemos)
#include "tst_demos.moc"
