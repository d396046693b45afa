// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Indexer.h"
#include "core/Scenes.h"
#include "core/SignalHistory.h"
#include "platform/ErrorGuard.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class CoilSignalsWindow;
class MotorLab;
class MotorLabFeed;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;

#include "platform/ImageControl.h"

// The main window: every control of the demonstrations, the state of the motor model,
// and the handlers that connect the two.
//
// Which control is which (built in StepMot01Design.cpp; places in core/Design.h and the
// scene table core/Scenes.cpp):
//   Client          the white client area below the menu bar
//   Label1          the demonstration's title, top right;  Label2  the company name, top left
//   Image4          the logo, bottom right
//   Panel1          the panel holding the circuit:
//     Image2          the drawing surface: the circuit the scene draws (bipolar contacts too)
//     Image3          the rotor: one of the pictures MOT1..MOT8 (RotorIndex)
//     LampPaintBox    the test lamp (unipolar switches only)
//     LampSwitchBox   the lamp switch, the translator's push button, the oscillator's run
//                     switch or the indexer's start button, by demonstration
//     SwitchBox1..4   the coil switches; in the pulse demonstrations 1 is the direction
//                     switch and 2 the full/half step switch (SwitchBits, bit 0 = box 1)
//     Counter         the indexer's position readout (Position)
//     BCDSwitch       the indexer's distance switch: digits BCD10, BCD1; + Button1, Button2,
//                     - Button3, Button4
//   Memo1           the explanation text
//   Prev, Next      the previous and next demonstration
//   Timer1          the step pulses of the translator, oscillator and indexer
//
// Which handler serves which demonstration (every one of them is a row of the scene table,
// set up by runSetUp through Switches1Click ... Indexer1Click, Prev and Next, after MaakLeeg):
//   SetSwitches, SetRotor   a coil switch: the rotor follows at once in the two switch
//                           demonstrations (SwitchesU, SwitchesB); in the others it sets
//                           the translator's direction and step mode
//   LampSwitchBoxClick      the lamp (SwitchesU), one pulse (Translator), the oscillator
//                           on or off (Oscillator), a move started or stopped (Indexer);
//                           the P key too
//   LampSwitchBoxMouseDown/Up   the indexer's start button shown held
//   Timer2Timer             one step pulse: Translator, Oscillator, Indexer (its count and
//                           limits in indexerPulse)
//   Button1Click..Button4Click  the indexer's distance digits
//   FormKeyPress            the key preview: P, then the keys of workByKey
class TStepperMotorForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TStepperMotorForm(const QStringList &arguments = {}, QWidget *parent = nullptr);
    ~TStepperMotorForm() override;

    // Start-up and end.
    void FormCreate(QObject *Sender);
    bool Is96Dpi() const;
    void FormShow(QObject *Sender);
    void FormActivate(QObject *Sender);
    void FormDestroy(QObject *Sender);
    void Exit1Click(QObject *Sender);

    // Layout.
    void FormResize(QObject *Sender);
    // The window's outer size: frame, title bar and menu bar included.
    QSize outerSize() const;

    // Coil switches, lamp, pulses, indexer.
    void SetSwitches(QObject *Sender);
    void SetRotor(int Bits);
    void LampSwitchBoxClick(QObject *Sender);
    void LampSwitchBoxMouseDown(QObject *Sender, Qt::MouseButton Button);
    void LampSwitchBoxMouseUp(QObject *Sender, Qt::MouseButton Button);
    void Timer2Timer(QObject *Sender);
    void FormKeyPress(QObject *Sender, QChar Key);
    void Button1Click(QObject *Sender);
    void Button2Click(QObject *Sender);
    void Button3Click(QObject *Sender);
    void Button4Click(QObject *Sender);

    // Demonstrations.
    void MaakLeeg();
    void LoadExplanation(const QString &FileName, const QStringList &Lines, bool CaretToStart);
    void Switches1Click(QObject *Sender);
    void SwitchesBiPol1Click(QObject *Sender);
    void Translator1Click(QObject *Sender);
    void Oscillator1Click(QObject *Sender);
    void Indexer1Click(QObject *Sender);
    void NextClick(QObject *Sender);
    void PrevClick(QObject *Sender);
    void Memo1MouseDown(QObject *Sender);
    void Memo1Click(QObject *Sender);
    void Memo1Enter(QObject *Sender);

    // Printing and saving the window picture.
    void SaveasBMP1Click(QObject *Sender);
    void PrintFrom1Click(QObject *Sender);

    // The coil signals window: opened and closed by its menu item.
    void CoilSignals1Click(QObject *Sender);
    const stepcore::SignalHistory &signalHistory() const { return m_signals; }
    CoilSignalsWindow *coilSignalsWindow() const { return m_coilSignals; }

    // The motor lab: opened and closed by its menu item, fed while it exists.
    void MotorLab1Click(QObject *Sender);
    // The lab's window once it has been opened, else nullptr.
    QWidget *motorLabWindow() const;

    // Help and about.
    void Index1Click(QObject *Sender);
    void Help1Click(QObject *Sender);
    void About1Click(QObject *Sender);

    // The order in which the start-up handlers ran ("FormCreate", "FormShow", ...).
    const QStringList &lifecycle() const { return m_lifecycle; }

    // The seam through which explanation files are read: returns false when the file
    // cannot be read. Tests replace it to make a read fail.
    using FileReader = std::function<bool(const QString &path, QByteArray &content)>;
    static void setExplanationReader(FileReader reader);

    // The seam through which the picture set is loaded by name; tests replace it to
    // make a picture missing. An empty loader restores the pictures stored with the program,
    // with their captions in the language it speaks (the default locale's).
    using PictureLoader = std::function<QImage(const QString &name)>;
    static void setPictureLoader(PictureLoader loader);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keepKeypadDigitFromShortcuts(QObject *watched, QEvent *event);
    void previewKey(QObject *watched, QEvent *event);
    void explanationTextEvent(QObject *watched, QEvent *event);

    // The window suites reach the controls and the state through FormInternals
    // (tests/support/FormInternals.h) alone.
    friend struct FormInternals;

    // Controls. The client area below the menu bar holds them, at design places.
    QWidget *Client = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    platform::ImageControl *Image4 = nullptr;
    QWidget *Panel1 = nullptr;
    platform::ImageControl *Image2 = nullptr;
    platform::ImageControl *Image3 = nullptr;
    platform::ImageControl *LampPaintBox = nullptr;
    platform::ImageControl *LampSwitchBox = nullptr;
    platform::ImageControl *SwitchBox1 = nullptr;
    platform::ImageControl *SwitchBox2 = nullptr;
    platform::ImageControl *SwitchBox3 = nullptr;
    platform::ImageControl *SwitchBox4 = nullptr;
    QLabel *Counter = nullptr;
    QFrame *BCDSwitch = nullptr;
    QLabel *BCD10 = nullptr;
    QLabel *BCD1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Prev = nullptr;
    QPushButton *Next = nullptr;
    QTimer *Timer1 = nullptr;

    // The menu.
    QAction *Exit1 = nullptr;
    QMenu *N1 = nullptr;
    QAction *Switches1 = nullptr;
    QAction *SwitchesBiPol1 = nullptr;
    QAction *Translator1 = nullptr;
    QAction *Oscillator1 = nullptr;
    QAction *Indexer1 = nullptr;
    QAction *CoilSignals1 = nullptr;
    QAction *MotorLab1 = nullptr;
    QMenu *Print1 = nullptr;
    QAction *SaveasBMP1 = nullptr;
    QAction *PrintFrom1 = nullptr;
    QMenu *N2 = nullptr;
    QAction *Index1 = nullptr;
    QAction *Help1 = nullptr;
    QAction *About1 = nullptr;

    // State, in declared order.
    int MemoWidth = 0;
    QString DemoName;
    bool LampOn = false;
    std::vector<QImage> Pictures;
    int SwitchBits = 0;
    // StepsToGo, Position, RotorIndex and LimitReached of the design, held as the value the
    // indexer's rule works on (core/Indexer.h): stepsToGo, position, rotorIndex, limitReached.
    stepcore::IndexerState Motor;
    int StartPresses = 0;
    int MaxPosition = 0;
    int MinPosition = 0;

    void buildDesign();
    void buildWindow();
    void buildHeading();
    void buildPanel();
    void buildIndexerControls();
    void buildExplanationText();
    void buildPrevNext();
    void arrangeStackingAndTabs();
    void buildMenu();
    void connectHandlers();
    void runSetUp(stepcore::Demo demo, QObject *sender);
    void runDemo(stepcore::Demo demo, QObject *sender);
    // The demonstration whose identifier DemoName holds, compared exactly; none for any other text.
    std::optional<stepcore::Demo> currentDemo() const;
    // How the coil switches reach the motor in that demonstration; none without one.
    std::optional<stepcore::Wiring> currentWiring() const;
    bool holdsStartButton() const;
    void indexerPulse();
    // A demonstration's item in the "&Demonstration" menu and the handler that sets it up.
    struct DemoCommand {
        QAction *TStepperMotorForm::*item;
        const char *itemName;
        void (TStepperMotorForm::*click)(QObject *);
    };
    static DemoCommand demoCommand(stepcore::Demo demo);
    // Connects `signal` of `sender` to `handler`, which runs under the error guard and is
    // given the sender first, then the signal's arguments it takes.
    template <typename Sender, typename Signal, typename... Args>
    void connectGuarded(Sender *sender, Signal signal, void (TStepperMotorForm::*handler)(QObject *, Args...))
    {
        connect(sender, signal, this, [this, sender, handler](Args... args) {
            platform::guarded(this, [&] { (this->*handler)(sender, args...); });
        });
    }
    platform::ImageControl *boxControl(stepcore::Box box) const;
    int switchNumber(QObject *sender) const;
    const QImage &picture(int index) const;
    // Draws picture `index` of the set into a box, at the design's offset in it.
    void drawInBox(platform::ImageControl *box, int index);
    int distance() const;
    void stepDigit(QLabel *digit, bool up);
    void showIndexerMessage(const QString &text, const QString &caption, bool error);
    void focusFirstControl();
    void fitOuterSizeToDesign();
    // Wires F1 to the help viewer (the help commands live beside the menu handlers).
    void installHelp();
    // Screen-reader facts for the pictures, names for the distance digits and buttons.
    void installAccessibility();
    platform::ImageControl::AccessibleFacts boxFacts(stepcore::Box box) const;
    // The rotor position the rotor picture shows, or -1.
    int rotorShownIndex() const;
    // The keys besides P: the coil switches, DIR and FULL/HALF, the units digit.
    void workByKey(QChar key);
    // The coil signals: the menu item, and the steps handed to the history.
    void addCoilSignalsItem();
    void recordSwitches(QObject *sender);
    void recordPulse();
    void resetSignals(stepcore::Demo demo);
    // The motor lab: the menu item, and the demonstration as it is now handed to it.
    void addMotorLabItem();
    void feedLabDemonstration();

    QStringList m_arguments;
    QStringList m_lifecycle;
    bool m_shown = false;
    bool m_activated = false;
    bool m_fittedToFrame = false;
    // The key press the preview last handled, to see it only once on its way up.
    const QEvent *m_previewedKey = nullptr;
    quint64 m_previewedKeyTime = 0;
    QPointer<QWidget> m_previewedKeyReceiver;
    stepcore::SignalHistory m_signals;
    CoilSignalsWindow *m_coilSignals = nullptr;
    MotorLab *m_motorLab = nullptr;
    MotorLabFeed *m_labFeed = nullptr; // the lab, once it has been opened
};
