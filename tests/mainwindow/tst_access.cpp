// SPDX-License-Identifier: GPL-3.0-or-later
// Working the window without a mouse: what a screen reader finds in each demonstration,
// its actions and the keys doing exactly what a click does, and the rotor's and the
// lamp's state told in words.
#include "FormFixture.h"
#include "SuiteMain.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

QString roleWord(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::CheckBox:
        return QStringLiteral("check box");
    case QAccessible::Button:
        return QStringLiteral("button");
    case QAccessible::Graphic:
        return QStringLiteral("picture");
    default:
        return QString::number(role);
    }
}

// "role name", and "[closed]" or "[open]" for what can be checked.
QString describe(QAccessibleInterface *iface)
{
    QString text = roleWord(iface->role()) + QLatin1Char(' ') + iface->text(QAccessible::Name);
    const QAccessible::State state = iface->state();
    if (state.checkable)
        text += state.checked ? QStringLiteral(" [closed]") : QStringLiteral(" [open]");
    return text;
}

// The pictures of the panel as the accessibility tree lists them.
QStringList panelPictures(const TStepperMotorForm &form)
{
    QStringList pictures;
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(in(form).Panel1);
    for (int i = 0; i < panel->childCount(); ++i) {
        QAccessibleInterface *child = panel->child(i);
        if (child && qobject_cast<platform::ImageControl *>(child->object()))
            pictures << describe(child);
    }
    return pictures;
}

QList<QObject *> treeObjects(QObject *root)
{
    QList<QObject *> objects;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(root);
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        if (QAccessibleInterface *child = iface->child(i)) {
            objects << child->object();
            objects << treeObjects(child->object());
        }
    }
    return objects;
}

enum class Way { Click, Action, Key };

QWidget *stepTarget(TStepperMotorForm &form, QChar token)
{
    switch (token.unicode()) {
    case '1':
        return in(form).SwitchBox1;
    case '2':
        return in(form).SwitchBox2;
    case '3':
        return in(form).SwitchBox3;
    case '4':
        return in(form).SwitchBox4;
    case 'L':
        return in(form).LampSwitchBox;
    case '+':
        return in(form).Button2;
    case '-':
        return in(form).Button4;
    }
    return nullptr;
}

// Runs the steps (switch numbers, L for the lamp switch, push button or run switch, + and
// - for the units buttons) on a fresh window in the demonstration `argument`, by clicks,
// by the screen reader's action, or by the keys; returns what the window then holds.
QString runSteps(const QString &argument, const QString &steps, const QString &keys, Way way)
{
    FormFixture f;
    auto form = f.shown({argument});
    QWidget *focus = QApplication::focusWidget();
    if (way == Way::Key) {
        for (const QChar k : keys)
            QTest::keyClick(focus, k.toLatin1());
    } else {
        for (const QChar step : steps) {
            QWidget *target = stepTarget(*form, step);
            if (way == Way::Click) {
                click(target);
                continue;
            }
            QAccessibleActionInterface *action =
                QAccessible::queryAccessibleInterface(target)->actionInterface();
            const QStringList names = action ? action->actionNames() : QStringList();
            if (names.isEmpty())
                return QStringLiteral("no action on %1").arg(target->objectName());
            action->doAction(names.first());
            // The action clicks on the next turn of the event loop; a push button's after it
            // has shown itself pressed for a moment.
            QElapsedTimer waited;
            waited.start();
            do
                QTest::qWait(5);
            while (target->property("down").toBool() && waited.elapsed() < 2000);
        }
    }
    QStringList messages;
    for (const platform::MessageRequest &m : f.messages)
        messages << m.caption;
    QStringList pictures;
    for (const platform::ImageControl *box :
         {in(form).SwitchBox1, in(form).SwitchBox2, in(form).SwitchBox3, in(form).SwitchBox4,
          in(form).LampSwitchBox, in(form).LampPaintBox})
        pictures << boxPictureName(*form, box);
    return QStringLiteral("bits %1, lamp %2, rotor %3, timer %4, presses %5, distance %6%7, beeps %8, "
                          "messages [%9], pictures %10%11")
        .arg(in(form).SwitchBits)
        .arg(in(form).LampOn)
        .arg(rotorShown(*form))
        .arg(in(form).Timer1->isActive())
        .arg(in(form).StartPresses)
        .arg(in(form).BCD10->text(), in(form).BCD1->text())
        .arg(f.beeps)
        .arg(messages.join(QLatin1Char('|')), pictures.join(QLatin1Char(' ')))
        .arg(way != Way::Click && QApplication::focusWidget() != focus ? QStringLiteral(", focus moved")
                                                                       : QString());
}

} // namespace

class TestAccess : public QObject
{
    Q_OBJECT
private slots:
    void tree_data();
    void tree();
    void sameAsClick_data();
    void sameAsClick();
    void keypadAndAlt();
    void statesInWords();
    void rotorAnnouncedAtMostTwiceASecond();
};

// Each demonstration lists its own pictures with their roles, names and states; the
// circuit, the logo and the pictures the demonstration hides are not listed.
void TestAccess::tree_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("pictures");
    const QStringList coils = {"check box Coil switch 1 [open]", "check box Coil switch 2 [open]",
                               "check box Coil switch 3 [open]", "check box Coil switch 4 [open]"};
    const QStringList inputs = {"check box Direction switch [open]",
                                "check box Full/half step switch [open]"};
    QTest::newRow("unipolar") << "1"
                              << QStringList{"picture Rotor", "picture Lamp",
                                             "check box Lamp switch [open]"} +
                                     coils;
    QTest::newRow("bipolar") << "2" << QStringList{"picture Rotor"} + coils;
    QTest::newRow("translator") << "3" << QStringList{"picture Rotor", "button Pulse push button"} + inputs;
    QTest::newRow("oscillator") << "4"
                                << QStringList{"picture Rotor", "check box Oscillator run switch [open]"} +
                                       inputs;
    QTest::newRow("indexer") << "5" << QStringList{"picture Rotor", "button Start"} + inputs;
}

void TestAccess::tree()
{
    QFETCH(QString, argument);
    QFETCH(QStringList, pictures);
    FormFixture f;
    auto form = f.shown({argument});
    QCOMPARE(panelPictures(*form), pictures);

    const QList<QObject *> objects = treeObjects(form.get());
    QVERIFY(!objects.contains(in(form).Image2));
    QVERIFY(!objects.contains(in(form).Image4));
    QVERIFY(objects.contains(in(form).Image3));

    // The distance switch's parts say which digit they belong to; the readout keeps its name.
    const QList<std::pair<QWidget *, QString>> named = {{in(form).BCD10, "Tens of the move distance"},
                                                        {in(form).BCD1, "Units of the move distance"},
                                                        {in(form).Button1, "Tens up"},
                                                        {in(form).Button3, "Tens down"},
                                                        {in(form).Button2, "Units up"},
                                                        {in(form).Button4, "Units down"},
                                                        {in(form).Counter, "+000"}};
    for (const auto &[widget, name] : named)
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);

    // No picture takes the focus.
    for (QObject *o : objects) {
        if (qobject_cast<platform::ImageControl *>(o))
            QVERIFY2(!QAccessible::queryAccessibleInterface(o)->state().focusable,
                     qPrintable(o->objectName()));
    }
}

// The screen reader's action and the keys change the window exactly as clicks do: the
// switch bits, the rotor, the lamp, the timer, the pictures, the beeps and the messages.
// Unlike a click on a distance button they leave the focus where it was.
void TestAccess::sameAsClick_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("keys");
    QTest::newRow("unipolar: 1, 2, 1 off") << "1"
                                           << "121"
                                           << "121";
    QTest::newRow("unipolar: 1 and 3 beep") << "1"
                                            << "13"
                                            << "13";
    QTest::newRow("unipolar: lamp") << "1"
                                    << "L"
                                    << "p";
    QTest::newRow("bipolar: 1 and 3 give 3") << "2"
                                             << "13"
                                             << "13";
    QTest::newRow("bipolar: 3 and 4 beep") << "2"
                                           << "34"
                                           << "34";
    QTest::newRow("translator: DIR, FULL/HALF") << "3"
                                                << "12"
                                                << "dH";
    QTest::newRow("translator: push") << "3"
                                      << "L"
                                      << "P";
    QTest::newRow("oscillator: run") << "4"
                                     << "L"
                                     << "p";
    QTest::newRow("oscillator: run and stop") << "4"
                                              << "LL"
                                              << "pp";
    QTest::newRow("indexer: no distance, warned") << "5"
                                                  << "LLL"
                                                  << "ppp";
    QTest::newRow("indexer: units up twice, down once") << "5"
                                                        << "++-"
                                                        << "++-";
    QTest::newRow("indexer: down wraps to 9") << "5"
                                              << "-"
                                              << "-";
    QTest::newRow("indexer: DIR then start") << "5"
                                             << "1+L"
                                             << "d+p";
}

void TestAccess::sameAsClick()
{
    QFETCH(QString, argument);
    QFETCH(QString, steps);
    QFETCH(QString, keys);
    const QString byClick = runSteps(argument, steps, keys, Way::Click);
    QCOMPARE(runSteps(argument, steps, keys, Way::Action), byClick);
    QCOMPARE(runSteps(argument, steps, keys, Way::Key), byClick);
}

// The number pad's digits work the coil switches as the main row's do; with Alt they
// stay the menu's (and a digit of the number pad with Alt chooses nothing).
void TestAccess::keypadAndAlt()
{
    FormFixture f;
    auto form = f.shown({QStringLiteral("2")});
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus, Qt::Key_3, Qt::KeypadModifier);
    QCOMPARE(in(form).SwitchBits, 4);
    QTest::keyClick(focus, Qt::Key_1, Qt::AltModifier | Qt::KeypadModifier);
    QCOMPARE(in(form).SwitchBits, 4);
    QCOMPARE(in(form).DemoName, QStringLiteral("SwitchesB"));
    QTest::keyClick(focus, Qt::Key_2, Qt::AltModifier);
    QCOMPARE(in(form).DemoName, QStringLiteral("SwitchesB"));
    QCOMPARE(in(form).SwitchBits, 0);
}

// The rotor's position and the lamp's state are told in words, as they are shown.
void TestAccess::statesInWords()
{
    FormFixture f;
    auto form = f.shown({QStringLiteral("1")});
    QAccessibleInterface *rotor = QAccessible::queryAccessibleInterface(in(form).Image3);
    QAccessibleInterface *lamp = QAccessible::queryAccessibleInterface(in(form).LampPaintBox);
    QCOMPARE(rotor->text(QAccessible::Description), QStringLiteral("rotor pointing up, position 1 of 8"));
    QCOMPARE(lamp->text(QAccessible::Description), QStringLiteral("lamp off"));
    click(in(form).SwitchBox1);
    click(in(form).SwitchBox2);
    QCOMPARE(rotor->text(QAccessible::Description),
             QStringLiteral("rotor pointing down-right, position 4 of 8"));
    click(in(form).SwitchBox1);
    QCOMPARE(rotor->text(QAccessible::Description), QStringLiteral("rotor pointing down, position 5 of 8"));
    click(in(form).SwitchBox4);
    // Switches 2 and 4 are forbidden together: the rotor stays, and so do its words.
    QCOMPARE(f.beeps, 1);
    QCOMPARE(rotor->text(QAccessible::Value), QStringLiteral("rotor pointing down, position 5 of 8"));
    click(in(form).LampSwitchBox);
    QCOMPARE(lamp->text(QAccessible::Description), QStringLiteral("lamp on"));
}

// A running oscillator steps 13 times a second; the rotor tells a listening screen reader
// its new place at most twice a second, and the place it stopped at last.
void TestAccess::rotorAnnouncedAtMostTwiceASecond()
{
    FormFixture f;
    platform::setAssistiveTechnologyCheck([] { return true; });
    auto form = f.shown({QStringLiteral("4")});
    QStringList told;
    connect(in(form).Image3, &platform::ImageControl::stateAnnounced, this,
            [&told](const QString &words) { told << words; });
    click(in(form).LampSwitchBox);
    QElapsedTimer running;
    running.start();
    QTest::qWait(1600);
    click(in(form).LampSwitchBox);
    const qint64 ran = running.elapsed();
    const QString last =
        QAccessible::queryAccessibleInterface(in(form).Image3)->text(QAccessible::Description);
    QTRY_COMPARE_WITH_TIMEOUT(told.isEmpty() ? QString() : told.last(), last, 2000);
    QTest::qWait(2 * platform::ImageControl::AnnounceIntervalMs);

    // The rotor moved about ran / 75 times; one announcement at once, then at most one per
    // interval, and one more for where it stopped.
    const qint64 allowed = 2 + ran / platform::ImageControl::AnnounceIntervalMs;
    QVERIFY2(told.size() >= 2 && told.size() <= allowed,
             qPrintable(QStringLiteral("%1 announcements in %2 ms").arg(told.size()).arg(ran)));
    QCOMPARE(told.last(), last);
}

STEPMOTOR_QTEST_MAIN(TestAccess)
#include "tst_access.moc"
