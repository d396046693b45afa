// SPDX-License-Identifier: GPL-3.0-or-later
// The "&?" menu commands and F1 in the main window, answered through the help seam.
#include "FormFixture.h"
#include "SuiteMain.h"

#include "about/AboutPas.h"
#include "platform/Help.h"
#include "platform/HelpViewer.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

using platform::HelpRequest;

namespace {

// Captures every help request made through the seam while it exists. The handler captures `this`,
// so copying is deleted to keep a copy from leaving the handler pointing at the original.
struct HelpRecorder {
    QList<HelpRequest> requests;
    HelpRecorder()
    {
        platform::setHelpHandler([this](const HelpRequest &r) { requests.append(r); });
    }
    // Clears the handler so later tests are not recorded into a destroyed object.
    ~HelpRecorder() { platform::setHelpHandler({}); }
    HelpRecorder(const HelpRecorder &) = delete;
    HelpRecorder &operator=(const HelpRecorder &) = delete;

    // The requests as (command, data) pairs; HELP_COMMAND's data as its macro text.
    QStringList seen() const
    {
        QStringList out;
        for (const HelpRequest &r : requests) {
            // For example, the Index command gives "9 0" followed by "258 SEARCH()", because its
            // HELP_COMMAND request is shown by its macro rather than its data.
            out.append(r.command == platform::HELP_COMMAND
                           ? QStringLiteral("%1 %2").arg(r.command).arg(r.macro)
                           : QStringLiteral("%1 %2").arg(r.command).arg(r.data));
        }
        return out;
    }
};

// Returns the first QMenu the action belongs to, or null if the action sits only on the menu bar
// or nowhere.
QMenu *menuHolding(QAction *action)
{
    const QList<QObject *> places = action->associatedObjects();
    for (QObject *place : places) {
        if (auto *menu = qobject_cast<QMenu *>(place))
            return menu;
    }
    return nullptr;
}

} // namespace

class TestContextHelp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void contentsAndIndexCommands_data();
    void contentsAndIndexCommands();
    void captionsCross();
    void viewerBelongsToWindow();

    void f1InMenu_data();
    void f1InMenu();
    void f1OnMenuBar_data();
    void f1OnMenuBar();
    void f1InWindow_data();
    void f1InWindow();
    void f1InAboutBoxAsksNothing();
};

void TestContextHelp::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestContextHelp::contentsAndIndexCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("requests");
    // HELP_FINDER 11; HELP_FORCEFILE 9 then HELP_COMMAND 258 with the macro.
    QTest::newRow("Index1 (&Contents)") << "Index1" << QStringList{"11 0"};
    QTest::newRow("Help1 (&Index)") << "Help1" << QStringList{"9 0", "258 SEARCH()"};
}

void TestContextHelp::contentsAndIndexCommands()
{
    QFETCH(QString, item);
    QFETCH(QStringList, requests);
    FormFixture f;
    HelpRecorder help;
    auto form = f.shown();
    auto *action = form->findChild<QAction *>(item);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(help.seen(), requests);
    // Neither command should produce any message in the fixture.
    QVERIFY(f.messages.isEmpty());
}

// The names cross over: the action named Index1 is captioned "&Contents", and Help1 is captioned
// "&Index".
void TestContextHelp::captionsCross()
{
    FormFixture f;
    TStepperMotorForm form;
    QCOMPARE(in(form).Index1->text(), QStringLiteral("&Contents"));
    QCOMPARE(in(form).Help1->text(), QStringLiteral("&Index"));
}

void TestContextHelp::viewerBelongsToWindow()
{
    // The real viewer: opened by "&Index" at the index, owned by the window, gone with it.
    FormFixture f;
    // Setting a real help file makes requests open the program's own viewer rather than a
    // recorder. It is cleared at the end so other tests are not affected.
    platform::setHelpFile(QStringLiteral(STEPMOTOR_HELP_FILE));
    auto form = f.shown();
    in(form).Help1->trigger();
    QPointer<platform::HelpViewer> viewer = platform::helpViewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->parentWidget(), form.get());
    QVERIFY(viewer->isWindow());
    QCOMPARE(viewer->currentPane(), platform::HelpViewer::Pane::Index);
    in(form).Index1->trigger();
    // A second command reuses the same viewer and only switches its pane.
    QCOMPARE(platform::helpViewer(), viewer.data());
    QCOMPARE(viewer->currentPane(), platform::HelpViewer::Pane::Contents);
    // Destroying the window deletes the viewer as its child, which the QPointer then reports as
    // null.
    form.reset();
    QVERIFY(viewer.isNull());
    platform::setHelpFile(QString());
}

void TestContextHelp::f1InMenu_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("context");
    QTest::newRow("Switches (&Uni Polair)") << "Switches1" << 100;
    QTest::newRow("Switches (&Bi Polair)") << "SwitchesBiPol1" << 150;
    QTest::newRow("&Translator") << "Translator1" << 200;
    QTest::newRow("&Oscillator") << "Oscillator1" << 300;
    QTest::newRow("&Indexer") << "Indexer1" << 400;
    QTest::newRow("Coil &signals") << "CoilSignals1" << 500;
    QTest::newRow("Motor &lab") << "MotorLab1" << 600;
    QTest::newRow("&Save as BMP") << "SaveasBMP1" << 0;
    QTest::newRow("&Print Demo") << "PrintFrom1" << 0;
    QTest::newRow("&Contents") << "Index1" << 0;
    QTest::newRow("&Index") << "Help1" << 0;
    QTest::newRow("&About") << "About1" << 0;
    // With no item, the test opens a menu with nothing highlighted, and F1 is expected to send
    // context 0.
    QTest::newRow("open menu, nothing highlighted") << "" << 0;
}

void TestContextHelp::f1InMenu()
{
    QFETCH(QString, item);
    QFETCH(int, context);
    FormFixture f;
    auto form = f.shown();
    QAction *action = item.isEmpty() ? nullptr : form->findChild<QAction *>(item);
    QMenu *menu = action ? menuHolding(action) : in(form).N1;
    QVERIFY(menu);

    // Installed after the window is shown so that only the F1 press is recorded.
    HelpRecorder help;
    menu->popup(form->mapToGlobal(QPoint(40, 30)));
    QTRY_VERIFY(menu->isVisible());
    if (action)
        menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_F1);
    // Exactly one request, carrying the highlighted item's context number from the data rows.
    QCOMPARE(help.seen(), QStringList{QStringLiteral("1 %1").arg(context)});
    // F1 neither chose the item nor closed the menu.
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->activeAction(), action);
    menu->hide();
    QVERIFY(f.messages.isEmpty());
}

void TestContextHelp::f1OnMenuBar_data()
{
    // The menu bar worked from the keyboard (Alt, then arrows): the highlighted title.
    QTest::addColumn<int>("rights");
    QTest::addColumn<QString>("title");
    QTest::newRow("&Exit") << 0 << "&Exit";
    QTest::newRow("&Demonstration") << 1 << "&Demonstration";
    QTest::newRow("&?") << 3 << "&?";
}

void TestContextHelp::f1OnMenuBar()
{
    QFETCH(int, rights);
    QFETCH(QString, title);
    FormFixture f;
    auto form = f.shown();
    QMenuBar *bar = form->menuBar();
    HelpRecorder help;
    // Alt on its own puts the menu bar in keyboard mode with the first title highlighted; each
    // Right press then moves one title along.
    QTest::keyClick(form.get(), Qt::Key_Alt);
    QTRY_VERIFY(bar->hasFocus());
    for (int i = 0; i < rights; ++i)
        QTest::keyClick(bar, Qt::Key_Right);
    QVERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->text(), title);
    QTest::keyClick(bar, Qt::Key_F1);
    // The menu titles all give context 0, whichever one is highlighted.
    QCOMPARE(help.seen(), QStringList{"1 0"});
    // Escape leaves keyboard mode so the bar does not keep focus after the test.
    QTest::keyClick(bar, Qt::Key_Escape);
}

void TestContextHelp::f1InWindow_data()
{
    QTest::addColumn<QString>("focus"); // the control that has the focus, "" for none
    QTest::newRow("window") << "";
    QTest::newRow("Next button") << "Next";
}

void TestContextHelp::f1InWindow()
{
    QFETCH(QString, focus);
    FormFixture f;
    auto form = f.shown();
    QWidget *target = form.get();
    if (!focus.isEmpty()) {
        target = form->findChild<QWidget *>(focus);
        QVERIFY(target);
        // Focus changes go through the window system, so the test waits until the control actually
        // holds focus.
        target->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), target);
    }
    HelpRecorder help;
    QTest::keyClick(target, Qt::Key_F1);
    // Both the window and the Next button give context 10.
    QCOMPARE(help.seen(), QStringList{"1 10"});
    // F1 is no key of the window: no demonstration changed.
    QCOMPARE(in(form).DemoName, QStringLiteral("SwitchesU"));
}

void TestContextHelp::f1InAboutBoxAsksNothing()
{
    FormFixture f;
    auto form = f.shown();
    HelpRecorder help;
    bool pressed = false;
    // The same zero-timer pattern as runAbout: the lambda runs inside the About box's modal loop.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<TAboutForm *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QTest::qWaitForWindowActive(box)) {
            // F1 goes first to the focused control, then to the box itself; neither is expected to
            // request help.
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_F1);
            QTest::keyClick(box, Qt::Key_F1);
            pressed = true;
        }
        // Closing ends the modal loop so the trigger below returns.
        box->close();
    });
    in(form).About1->trigger();
    QVERIFY(pressed);
    QCOMPARE(help.seen(), QStringList());
}

STEPMOTOR_QTEST_MAIN(TestContextHelp)
#include "tst_contexthelp.moc"
