// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window suites' one door into the main window's controls and state, which are
// private to the window: the friend FormInternals names each of them as the design does,
// as a reference into the window, so a suite reads and sets them as before
// (`in(form).StepsToGo = 7`). The indexer's share of the state is the window's
// stepcore::IndexerState; its fields appear here under their design names.

#include "mainwindow/StepMot01.h"

#include <memory>

// Binds a reference to each private control, action and state field of a TStepperMotorForm, so a
// suite reads or assigns them in place through one short-lived object. Nothing is copied: every
// member aliases the window, so the object must not outlive the form it was made from. The motor
// counters StepsToGo, Position, RotorIndex and LimitReached alias fields of the window's Motor
// member, not members of their own.
struct FormInternals {
    // Casting away const lets suites assign through the references even when they hold the form as
    // const.
    explicit FormInternals(const TStepperMotorForm &constForm)
        : form(const_cast<TStepperMotorForm &>(constForm)), Client(form.Client), Label1(form.Label1),
          Label2(form.Label2), Image4(form.Image4), Panel1(form.Panel1), Image2(form.Image2),
          Image3(form.Image3), LampPaintBox(form.LampPaintBox), LampSwitchBox(form.LampSwitchBox),
          SwitchBox1(form.SwitchBox1), SwitchBox2(form.SwitchBox2), SwitchBox3(form.SwitchBox3),
          SwitchBox4(form.SwitchBox4), Counter(form.Counter), BCDSwitch(form.BCDSwitch), BCD10(form.BCD10),
          BCD1(form.BCD1), Button1(form.Button1), Button2(form.Button2), Button3(form.Button3),
          Button4(form.Button4), Memo1(form.Memo1), Prev(form.Prev), Next(form.Next), Timer1(form.Timer1),
          Exit1(form.Exit1), N1(form.N1), Switches1(form.Switches1), SwitchesBiPol1(form.SwitchesBiPol1),
          Translator1(form.Translator1), Oscillator1(form.Oscillator1), Indexer1(form.Indexer1),
          CoilSignals1(form.CoilSignals1), Print1(form.Print1), SaveasBMP1(form.SaveasBMP1),
          PrintFrom1(form.PrintFrom1), N2(form.N2), Index1(form.Index1), Help1(form.Help1),
          About1(form.About1), MemoWidth(form.MemoWidth), DemoName(form.DemoName), LampOn(form.LampOn),
          Pictures(form.Pictures), SwitchBits(form.SwitchBits), StepsToGo(form.Motor.stepsToGo),
          Position(form.Motor.position), RotorIndex(form.Motor.rotorIndex),
          LimitReached(form.Motor.limitReached), StartPresses(form.StartPresses),
          MaxPosition(form.MaxPosition), MinPosition(form.MinPosition)
    {}

    TStepperMotorForm &form;

    // Each is a reference to the window's pointer rather than a copy of it, so a suite cannot
    // reseat the window's control, but every use sees the pointer the window holds at that moment.
    QWidget *const &Client;
    QLabel *const &Label1;
    QLabel *const &Label2;
    platform::ImageControl *const &Image4;
    QWidget *const &Panel1;
    platform::ImageControl *const &Image2;
    platform::ImageControl *const &Image3;
    platform::ImageControl *const &LampPaintBox;
    platform::ImageControl *const &LampSwitchBox;
    platform::ImageControl *const &SwitchBox1;
    platform::ImageControl *const &SwitchBox2;
    platform::ImageControl *const &SwitchBox3;
    platform::ImageControl *const &SwitchBox4;
    QLabel *const &Counter;
    QFrame *const &BCDSwitch;
    QLabel *const &BCD10;
    QLabel *const &BCD1;
    QPushButton *const &Button1;
    QPushButton *const &Button2;
    QPushButton *const &Button3;
    QPushButton *const &Button4;
    QPlainTextEdit *const &Memo1;
    QPushButton *const &Prev;
    QPushButton *const &Next;
    QTimer *const &Timer1;

    QAction *const &Exit1;
    QMenu *const &N1;
    QAction *const &Switches1;
    QAction *const &SwitchesBiPol1;
    QAction *const &Translator1;
    QAction *const &Oscillator1;
    QAction *const &Indexer1;
    QAction *const &CoilSignals1;
    QMenu *const &Print1;
    QAction *const &SaveasBMP1;
    QAction *const &PrintFrom1;
    QMenu *const &N2;
    QAction *const &Index1;
    QAction *const &Help1;
    QAction *const &About1;

    // Plain state, read and written straight through to the window, so an assignment here is what
    // the window's own code sees next.
    int &MemoWidth;
    QString &DemoName;
    bool &LampOn;
    std::vector<QImage> &Pictures;
    int &SwitchBits;
    int &StepsToGo;
    int &Position;
    int &RotorIndex;
    bool &LimitReached;
    int &StartPresses;
    int &MaxPosition;
    int &MinPosition;
};

// Builds a fresh set of references on each call, which keeps in(form).Field usable inline; the
// result must not be kept beyond the form's life.
inline FormInternals in(const TStepperMotorForm &form)
{
    return FormInternals(form);
}

// The form must not be null: it is dereferenced without a check.
inline FormInternals in(const TStepperMotorForm *form)
{
    return FormInternals(*form);
}

// Lets suites pass the fixture's owning pointer as it is; it must hold a form.
inline FormInternals in(const std::unique_ptr<TStepperMotorForm> &form)
{
    return FormInternals(*form);
}
