// SPDX-License-Identifier: GPL-3.0-or-later
// English, the source language, stays exactly the designed English, odd spaces and
// spellings included: every caption, title, hint, explanation line and message, written
// out here as the design has them, against what the window shows.
#include "FormFixture.h"
#include "SuiteMain.h"
#include "TestFiles.h"

#include "about/AboutPas.h"
#include "mainwindow/StepMot01Output.h"
#include "platform/Language.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

// Checks that the English user interface shows exactly the designed English texts, whichever way
// English was chosen. Each data row can switch to another language first, then applies the
// language that platform::chooseLanguage picks from a list of desktop UI languages and a setting.
// shownTexts then opens a form and drives it through every demo, the exit question, the indexer's
// limit messages, the save filter and the About box, recording each text under a key. exactEnglish
// compares every designTexts entry with what was recorded, and cleanup switches back to English
// after each row.
Q_DECLARE_METATYPE(QLocale::Language)

namespace {

// What the window shows under a name, with the design's English.
using Texts = QList<QPair<QString, QString>>;

// Built once, on first call, and kept for the whole run. Its keys are the same keys that
// shownTexts fills in. Comparison is exact, so trailing spaces, "\r\n", "tomove" and the leading
// spaces of "     &Close" must all match as written.
const Texts &designTexts()
{
    static const Texts texts{
        {"Exit1", "&Exit"},
        {"N1", "&Demonstration"},
        {"Switches1", "Switches (&Uni Polair)"},
        {"SwitchesBiPol1", "Switches (&Bi Polair)"},
        {"Translator1", "&Translator"},
        {"Oscillator1", "&Oscillator"},
        {"Indexer1", "&Indexer"},
        {"Print1", "&Print"},
        {"SaveasBMP1", "&Save as BMP"},
        {"PrintFrom1", "&Print Demo"},
        {"N2", "&?"},
        {"Index1", "&Contents"},
        {"Help1", "&Index"},
        {"About1", "&About"},
        {"Label2", "Halvorn motion control"},
        {"Counter hint", "Position Readout"},
        {"BCDSwitch hint", "Set Move Distance"},
        {"Prev hint", "Previous"},
        {"Next hint", "Next"},
        {"SwitchesU title", "Stepper Motor, Unipolar "},
        {"SwitchesB title", "Stepper Motor, Bipolar "},
        {"Translator title", "Translator Demonstration "},
        {"Oscillator title", "Oscillator Demonstration "},
        {"Indexer title", "Indexer Demonstration "},
        {"SwitchesU explanation",
         "The current in the Unipolar Stepping Motor goes only through one or two of the coils. Half of the "
         "motor windings are not used. The advantage is a very simple driver; it can be controlled by four "
         "outputs of a PLC.\n \nDisadvantages are the low performance. The motor in this demo is the most "
         "elementary stepping motor in the world.\n \nYou can make it by placing four little electromagnets "
         "around a compass.\n \nThe lamp is only for checking if the 12 Volt is present..."},
        {"SwitchesB explanation",
         "All present day stepping motors are Bipolar. The current in the coil does not go only in one "
         "direction as with the unipolar motor, but the current in the coil changes direction.\n \nWith this "
         "method all of the coils can be energized and then they pull or push the magnet from the rotor. This "
         "makes the Bipolar stepping motor more powerful then the unipolar.\n \nSwitching the windings on and "
         "off by hand is not so easy anymore. In this demo it is already very difficult to rotate the "
         "rotor.\n \nHowever, with the modern electronics, controlling a stepping motor is an easy job. The "
         "sequence for one turn is: 1,3,1,2,3,4,2,1,4,1"},
        {"Translator explanation",
         "The translator \"translates\" the incoming pulses in the four signals for the stepping motor.\n \nIn "
         "general it contains also the power section. Many translators can not run only in full or half step, "
         "but also in Microstep.\n \nIn Microstep Mode the current in the coils is not switched on and off, but "
         "it follows a sine wave. Though one winding there is a sine and through the other a cosine.\nThis "
         "gives a very smooth running of the motor. In this Demo there is only full and half step and an input "
         "to change the direction of the motor. Press the push button to make a step."},
        {"Oscillator explanation",
         "An oscillator generates the pulses for a translator. You can change the speed and the "
         "direction.When the speed is high, the oscillator does also the acceleration and deceleration. Due "
         "too the inertia of the system a stepping motor can not start at high speed. \nIt starts at the base "
         "speed then it accelerates to the high speed and when it has to stop, it decelerates to the base "
         "speed and then it stops. Play with the three switches to control the oscillator."},
        {"Indexer explanation",
         "For positioning control we need an exact number of pulses. This can be done with an indexer. Also "
         "the ramping is done automatically.\nAn indexer, that can only make one single move like this one in "
         "the demo, is rare to be found anymore.\n \nNow we have the \"Motion Controller\", which can not only "
         "go to many positions, but it can also react on inputs and switch on and off outputs. Use the BCD "
         "switches to set the move distance."},
        {"exit question", "You want to exit this program? | Exit this program"},
        {"move without distance", "You have to set a move distance before trying to move. | Message"},
        {"upper limit",
         "The maximum positive position was reached. The motor can not go \r\nfurther. Please change the "
         "direction tomove back. | Software Limit "},
        {"latched limit", "Change direction to continue | Software Limit reached"},
        {"lower limit",
         "The maximum negative position was reached. The motor can not go \r\nfurther. Please change the "
         "direction to move back. | Software Limit "},
        {"about caption", "About this Program"},
        {"about Label1", "Halvorn Education"},
        {"about Label3", "Stepper Motor\nDemonstration Program"},
        {"about Label4", "Version 1.1"},
        {"about WorldButton", "     &Close"},
        {"save file types",
         "All (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf); JPEG Image File (*.jpg); JPEG Image File (*.jpeg); "
         "Bitmaps (*.bmp); Icons (*.ico); Enhanced Metafiles (*.emf); Metafiles (*.wmf)"},
    };
    return texts;
}

// Reads only the most recent message, as "text | caption", so the exit question becomes "You want
// to exit this program? | Exit this program". With no message it returns "(no message)", which
// never equals a design text, so that entry fails.
QString message(const FormFixture &f)
{
    if (f.messages.isEmpty())
        return QStringLiteral("(no message)");
    return f.messages.last().text + QStringLiteral(" | ") + f.messages.last().caption;
}

// Everything the design's table names, as the window shows it.
QMap<QString, QString> shownTexts()
{
    QMap<QString, QString> shown;
    WorkingFolder folder; // without explanation files
    FormFixture f;
    auto form = f.shown({"1"});
    const FormInternals w = in(*form);
    for (QAction *a : {w.Exit1, w.Switches1, w.SwitchesBiPol1, w.Translator1, w.Oscillator1, w.Indexer1,
                       w.SaveasBMP1, w.PrintFrom1, w.Index1, w.Help1, w.About1})
        shown[a->objectName()] = a->text();
    // Menus are read through title() rather than text(), because these names are submenus and not
    // plain actions.
    for (QMenu *m : {w.N1, w.Print1, w.N2})
        shown[m->objectName()] = m->title();
    shown["Label2"] = w.Label2->text();
    shown["Counter hint"] = w.Counter->toolTip();
    shown["BCDSwitch hint"] = w.BCDSwitch->toolTip();
    shown["Prev hint"] = w.Prev->toolTip();
    shown["Next hint"] = w.Next->toolTip();

    // Each trigger switches the form to that demo and sets DemoName, so the keys become "SwitchesU
    // title", "Indexer explanation" and so on. Zero-width spaces (U+200B) are removed from the
    // memo text before it is compared.
    for (QAction *a : {w.Switches1, w.SwitchesBiPol1, w.Translator1, w.Oscillator1, w.Indexer1}) {
        a->trigger();
        shown[w.DemoName + " title"] = w.Label1->text();
        shown[w.DemoName + " explanation"] = w.Memo1->toPlainText().remove(QChar(0x200B));
    }

    // The exit question is answered with Cancel so the form stays open for the steps below, and
    // the recorded message is the question itself.
    f.answer = platform::MessageAnswer::Cancel;
    w.Exit1->trigger();
    shown["exit question"] = message(f);

    // The indexer: a start without a distance, thrice; then a move up to the upper limit,
    // a start against the latch, and the lower limit.
    w.Indexer1->trigger();
    // Three starts are made with no distance set, and only the last message is kept, so a repeated
    // start must show the same text each time.
    for (int i = 0; i < 3; ++i)
        form->LampSwitchBoxClick(w.LampSwitchBox);
    shown["move without distance"] = message(f);
    // A distance of 5 is set, and Position is placed at 999 so that the single Timer2Timer tick
    // below runs into the positive software limit.
    w.BCD1->setText(QStringLiteral("5"));
    w.Position = 999;
    form->LampSwitchBoxClick(w.LampSwitchBox);
    form->Timer2Timer(w.Timer1);
    shown["upper limit"] = message(f);
    // The limit is still latched, so this start records the "Change direction to continue" message
    // rather than a new move.
    form->LampSwitchBoxClick(w.LampSwitchBox);
    shown["latched limit"] = message(f);
    click(w.SwitchBox1); // backward, which releases the latch
    // The same pattern in the other direction: from -999, one tick runs into the negative limit.
    w.Position = -999;
    form->LampSwitchBoxClick(w.LampSwitchBox);
    form->Timer2Timer(w.Timer1);
    shown["lower limit"] = message(f);
    // Stops the timer that the indexer moves started, so it does not fire later in the test.
    w.Timer1->stop();

    QStringList types;
    // The filter descriptions are joined with "; " so they can be compared as one string with the
    // design's save file types.
    for (const platform::FileType &type : stepoutput::pictureFileTypes())
        types << type.description;
    shown["save file types"] = types.join(QStringLiteral("; "));

    // About1 opens a modal dialog and trigger does not return until the dialog closes. This
    // zero-delay timer runs inside the dialog's event loop, reads its texts, and closes it so that
    // trigger returns. If no TAboutForm is active, nothing is recorded and the about entries then
    // show "(nothing)".
    QTimer::singleShot(0, form.get(), [&shown] {
        auto *box = qobject_cast<TAboutForm *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown["about caption"] = box->windowTitle();
        shown["about Label1"] = box->Label1->text();
        shown["about Label3"] = box->Label3->text();
        shown["about Label4"] = box->Label4->text();
        shown["about WorldButton"] = box->WorldButton->text();
        box->close();
    });
    w.About1->trigger();
    return shown;
}

} // namespace

class TestEnglish : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every row, so a row that switched to Dutch or German does not carry that language
    // into the next row.
    void cleanup() { platform::useLanguage(QLocale::English); }
    void exactEnglish_data();
    void exactEnglish();
};

void TestEnglish::exactEnglish_data()
{
    // before is a language to switch to first, where AnyLanguage means no switch. uiLanguages and
    // setting are the inputs to chooseLanguage.
    QTest::addColumn<QLocale::Language>("before");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("setting");
    // The suite runs with LANG=C: the language chosen as at start-up.
    QTest::newRow("system C locale") << QLocale::AnyLanguage << QLocale::system().uiLanguages() << "";
    QTest::newRow("US English desktop") << QLocale::AnyLanguage << QStringList{"en-US", "en"} << "";
    QTest::newRow("setting English on a German desktop")
        << QLocale::AnyLanguage << QStringList{"de-DE"} << "en";
    // Switching back from Dutch must restore every English text, not just the ones that Dutch
    // changed.
    QTest::newRow("English after Dutch") << QLocale::Dutch << QStringList{"C"} << "";
    // French has no translation here, so choosing from "fr-FR" while German is active is expected
    // to fall back to English.
    QTest::newRow("unknown language") << QLocale::German << QStringList{"fr-FR"} << "";
}

void TestEnglish::exactEnglish()
{
    QFETCH(QLocale::Language, before);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, setting);
    // A failed switch to the earlier language stops the row, because the rest of the row would
    // then prove nothing.
    if (before != QLocale::AnyLanguage)
        QVERIFY(platform::useLanguage(before));
    platform::useLanguage(platform::chooseLanguage(uiLanguages, setting));

    const QMap<QString, QString> shown = shownTexts();
    // Only the design's keys are checked, so extra recorded keys are ignored. The first mismatch
    // ends the row with the key, the shown text, or "(nothing)" if the key was never recorded, and
    // the designed text.
    for (const auto &[what, design] : designTexts()) {
        if (shown.value(what) != design)
            QFAIL(qPrintable(QStringLiteral("%1: shows \"%2\", the design has \"%3\"")
                                 .arg(what, shown.value(what, QStringLiteral("(nothing)")), design)));
    }
}

// Expands to the suite's main function, which runs the TestEnglish slots.
STEPMOTOR_QTEST_MAIN(TestEnglish)
#include "tst_english.moc"
