// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/StepMot01.h"

#include "core/Design.h"
#include "core/Explanation.h"
#include "core/Indexer.h"
#include "core/MotorRules.h"
#include "core/PictureNames.h"
#include "core/Placement.h"
#include "platform/ErrorGuard.h"
#include "platform/ImageControl.h"
#include "platform/Messages.h"
#include "platform/ScreenMetrics.h"
#include "platform/WindowPlacement.h"
#include "resources/PictureStore.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

using platform::guarded;
using stepcore::Demo;

using stepcore::DesignOuterSize;

namespace {

// Holds the reader LoadExplanation uses for explanation files; it starts empty, and while empty
// stepcore::readExplanationFile is used instead. As a function-local static it is built on first
// use and shared by every form.
TStepperMotorForm::FileReader &explanationReader()
{
    static TStepperMotorForm::FileReader reader;
    return reader;
}

// Holds the loader FormCreate uses for the pictures; while it is empty,
// stepres::loadTranslatedPicture loads them.
TStepperMotorForm::PictureLoader &pictureLoader()
{
    static TStepperMotorForm::PictureLoader loader;
    return loader;
}

} // namespace

// Affects every later explanation load. An empty function brings back the default reader, because
// LoadExplanation tests the reader before calling it.
void TStepperMotorForm::setExplanationReader(FileReader reader)
{
    explanationReader() = std::move(reader);
}

// Must be set before the form is constructed to have any effect, since the constructor's
// FormCreate loads every picture.
void TStepperMotorForm::setPictureLoader(PictureLoader loader)
{
    pictureLoader() = std::move(loader);
}

// The order matters: buildDesign makes the controls that the accessibility set-up, the handler
// wiring and FormCreate all reach for. FormCreate runs last, under the error guard, once every
// control and connection exists.
TStepperMotorForm::TStepperMotorForm(const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), m_arguments(arguments)
{
    buildDesign();
    installAccessibility();
    connectHandlers();
    installHelp();
    qApp->installEventFilter(this);
    guarded(this, [this] { FormCreate(this); });
}

// The application-wide filter goes first, so no event reaches eventFilter while the form is being
// taken apart.
TStepperMotorForm::~TStepperMotorForm()
{
    qApp->removeEventFilter(this);
    FormDestroy(this);
}

// ---------------------------------------------------------------------------------------
// Wiring: every handler runs under the error guard.

void TStepperMotorForm::connectHandlers()
{
    connectGuarded(Exit1, &QAction::triggered, &TStepperMotorForm::Exit1Click);
    // Each demonstration's menu item is wired through the demoCommand table, walking the Demo
    // values as integers from 0 to DemoCount - 1.
    for (int i = 0; i < stepcore::DemoCount; ++i) {
        const DemoCommand command = demoCommand(static_cast<Demo>(i));
        connectGuarded(this->*command.item, &QAction::triggered, command.click);
    }
    connectGuarded(SaveasBMP1, &QAction::triggered, &TStepperMotorForm::SaveasBMP1Click);
    connectGuarded(PrintFrom1, &QAction::triggered, &TStepperMotorForm::PrintFrom1Click);
    connectGuarded(Index1, &QAction::triggered, &TStepperMotorForm::Index1Click);
    connectGuarded(Help1, &QAction::triggered, &TStepperMotorForm::Help1Click);
    connectGuarded(About1, &QAction::triggered, &TStepperMotorForm::About1Click);

    connectGuarded(Button1, &QPushButton::clicked, &TStepperMotorForm::Button1Click);
    connectGuarded(Button2, &QPushButton::clicked, &TStepperMotorForm::Button2Click);
    connectGuarded(Button3, &QPushButton::clicked, &TStepperMotorForm::Button3Click);
    connectGuarded(Button4, &QPushButton::clicked, &TStepperMotorForm::Button4Click);
    connectGuarded(Prev, &QPushButton::clicked, &TStepperMotorForm::PrevClick);
    connectGuarded(Next, &QPushButton::clicked, &TStepperMotorForm::NextClick);

    // All four switch boxes share SetSwitches, which tells them apart by sender through
    // switchNumber.
    for (platform::ImageControl *box : {SwitchBox1, SwitchBox2, SwitchBox3, SwitchBox4})
        connectGuarded(box, &platform::ImageControl::clicked, &TStepperMotorForm::SetSwitches);
    // Press and release only redraw the indexer's start button; the click is what acts.
    connectGuarded(LampSwitchBox, &platform::ImageControl::mouseDown,
                   &TStepperMotorForm::LampSwitchBoxMouseDown);
    connectGuarded(LampSwitchBox, &platform::ImageControl::clicked, &TStepperMotorForm::LampSwitchBoxClick);
    connectGuarded(LampSwitchBox, &platform::ImageControl::mouseUp, &TStepperMotorForm::LampSwitchBoxMouseUp);

    // The timer's timeouts are the step pulses for every demonstration.
    connectGuarded(Timer1, &QTimer::timeout, &TStepperMotorForm::Timer2Timer);
    // The explanation text's mouse and focus events reach eventFilter through the
    // application-wide filter installed for the key preview; no filter of its own.
}

// The one application-wide filter: the key preview and the explanation text's events.
bool TStepperMotorForm::eventFilter(QObject *watched, QEvent *event)
{
    // A keypad digit taken here stops the event. Any other event is previewed and offered to the
    // explanation text, then always goes on to the base filter, so nothing else is consumed.
    if (keepKeypadDigitFromShortcuts(watched, event))
        return true;
    previewKey(watched, event);
    explanationTextEvent(watched, event);
    return QMainWindow::eventFilter(watched, event);
}

// The demonstration shortcuts are the digits of the main keyboard row only: the same digits
// on the number pad are kept from the shortcut system. True when the event is taken.
bool TStepperMotorForm::keepKeypadDigitFromShortcuts(QObject *watched, QEvent *event)
{
    // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary press instead of firing
    // a shortcut; returning true keeps the override event from going further.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Example: keypad 5 in this window is held back from the digit shortcuts. The same key in
    // another top-level window, such as the coil signals window, is left alone.
    if ((key->modifiers() & Qt::KeypadModifier) && key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9 &&
        watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this) {
        event->accept();
        return true;
    }
    return false;
}

// Key preview: every character typed into the window goes to FormKeyPress first, once, on
// its way to the focused control; it is not consumed.
void TStepperMotorForm::previewKey(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return;
    auto *target = static_cast<QWidget *>(watched);
    auto *key = static_cast<QKeyEvent *>(event);
    // A press the focused control ignores goes on up to its parents. When the preview
    // opened a modal box, the focus may be nowhere when the press travels on, and the
    // window would take it for a press of its own: the press already previewed is
    // known by its event, its time and the control it was first sent to.
    const bool previewed = event == m_previewedKey && key->timestamp() == m_previewedKeyTime &&
                           m_previewedKeyReceiver && target != m_previewedKeyReceiver &&
                           target->isAncestorOf(m_previewedKeyReceiver);
    // With a focused control, a press counts only where the filter first sees it at that control.
    // With no focus, it counts only at the form itself. A press that Next ignores and that then
    // reaches Next's parent is therefore not previewed twice.
    QWidget *focus = QApplication::focusWidget();
    const bool firstReceiver = focus ? target == focus : target == this;
    // Presses in other windows, message boxes included, are never previewed.
    if (previewed || !firstReceiver || target->window() != this)
        return;
    // These are recorded before FormKeyPress runs, because that handler may open a modal box while
    // the same press is still travelling.
    m_previewedKey = event;
    m_previewedKeyTime = key->timestamp();
    m_previewedKeyReceiver = target;
    // Alt, Ctrl and Meta combinations are marked as previewed but are not handed on, so Ctrl+P
    // does not press the start button. Shift passes, so Shift+P gives 'P'.
    if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return;
    const QString text = key->text();
    // The key's text may hold more than one character; each printable one is passed on by itself.
    for (const QChar c : text) {
        if (c.isPrint())
            guarded(this, [&] { FormKeyPress(this, c); });
    }
}

// The explanation text's mouse presses, clicks and focus go to its handlers.
void TStepperMotorForm::explanationTextEvent(QObject *watched, QEvent *event)
{
    // Presses and releases arrive at the viewport, focus at the text widget itself. Qt sends a
    // double-click in place of the second press, so both handlers run for it.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (watched == Memo1->viewport())
            guarded(this, [&] { Memo1MouseDown(Memo1); });
        break;
    case QEvent::MouseButtonRelease:
        if (watched == Memo1->viewport())
            guarded(this, [&] { Memo1Click(Memo1); });
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == Memo1->viewport()) {
            guarded(this, [&] { Memo1MouseDown(Memo1); });
            guarded(this, [&] { Memo1Click(Memo1); });
        }
        break;
    case QEvent::FocusIn:
        if (watched == Memo1)
            guarded(this, [&] { Memo1Enter(Memo1); });
        break;
    default:
        break;
    }
}

bool TStepperMotorForm::event(QEvent *event)
{
    // The base class handles the event first. FormActivate then runs only on the form's first
    // activation, never again.
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        guarded(this, [this] { FormActivate(this); });
    }
    return result;
}

void TStepperMotorForm::showEvent(QShowEvent *event)
{
    // Only the first show centres the frame and runs FormShow; later shows, such as after
    // restoring a minimized window, do neither.
    if (!m_shown) {
        m_shown = true;
        platform::placeFrameCentred(this);
        guarded(this, [this] { FormShow(this); });
    }
    QMainWindow::showEvent(event);
}

void TStepperMotorForm::resizeEvent(QResizeEvent *event)
{
    // The base class records the new size before FormResize lays the controls out again from it.
    QMainWindow::resizeEvent(event);
    guarded(this, [this] { FormResize(this); });
}

// ---------------------------------------------------------------------------------------
// Start-up and end.

const QImage &TStepperMotorForm::picture(int index) const
{
    // An index outside Pictures gives this empty image, so drawInBox never reads past the list.
    static const QImage none;
    if (index < 0 || index >= static_cast<int>(Pictures.size()))
        return none;
    return Pictures[static_cast<size_t>(index)];
}

void TStepperMotorForm::drawInBox(platform::ImageControl *box, int index)
{
    // Every picture drawn in a box uses the same offset from the box's corner.
    box->draw(picture(index), stepcore::BoxPictureOffset.x(), stepcore::BoxPictureOffset.y());
}

bool TStepperMotorForm::Is96Dpi() const
{
    // Only an exact horizontal resolution of 96 counts; 95 or 97 does not.
    return platform::primaryScreen().dpiX == 96;
}

void TStepperMotorForm::FormCreate(QObject *)
{
    // Records the order in which the lifecycle handlers ran.
    m_lifecycle << QStringLiteral("FormCreate");
    const platform::ScreenInfo screen = platform::primaryScreen();
    // Screens 640 pixels wide or narrower start the window maximized.
    if (screen.width <= 640)
        setWindowState(windowState() | Qt::WindowMaximized);

    QFont memoFont = Memo1->font();
    // Points become pixels at dpiY/72. Example: 9 points at 96 dpi gives 12 px; 7 points at 120
    // dpi gives 11.67, rounded to 12 px.
    const int points = Is96Dpi() ? 9 : 7;
    memoFont.setPixelSize(qRound(points * screen.dpiY / 72.0));
    Memo1->setFont(memoFont);

    DemoName = stepcore::scene(Demo::SwitchesU).name;
    // The starting motor and lamp state, before any demonstration is set up.
    Motor.stepsToGo = 1;
    MaxPosition = stepcore::DefaultMaxPosition;
    MinPosition = stepcore::DefaultMinPosition;
    Motor.limitReached = false;
    LampOn = false;

    // Clearing first keeps a repeated call from appending. Loading in index order keeps
    // Pictures[i] the picture named by pictureName(i). The first missing picture throws and stops
    // the loop, leaving only the pictures before it.
    Pictures.clear();
    Pictures.reserve(stepcore::PictureCount);
    for (int i = 0; i < stepcore::PictureCount; ++i) {
        const QString name = stepcore::pictureName(i);
        const QImage image = pictureLoader() ? pictureLoader()(name) : stepres::loadTranslatedPicture(name);
        if (image.isNull())
            throw platform::AppError(tr("Resource %1 not found").arg(name));
        Pictures.push_back(image);
    }

    // The first demonstration is always set up, so the form has a scene even when the arguments
    // name none or name one that then replaces it.
    Switches1Click(this);

    if (const auto demo = stepcore::demoFromArguments(m_arguments))
        runDemo(*demo, this);
}

void TStepperMotorForm::FormShow(QObject *)
{
    m_lifecycle << QStringLiteral("FormShow");
    // The form itself is passed as sender, which names no switch (switchNumber gives 0). The call
    // then redraws the boxes, and the rotor where it follows, from the bits toggleSwitch returns.
    SwitchBits = 0;
    SetSwitches(this);
}

void TStepperMotorForm::FormActivate(QObject *)
{
    m_lifecycle << QStringLiteral("FormActivate");
    // The lamp is drawn off when the window first becomes active.
    drawInBox(LampPaintBox, stepcore::PicLampOff);

    // The window manager reports its frame, and places the frame, a little later: fit the
    // outer size and centre it again until both have settled.
    platform::centreFrameOnDesktop(this, [this] { fitOuterSizeToDesign(); });
    // Focus goes to the first usable button only after the frame has been placed.
    focusFirstControl();
}

// The design size is the outer size, frame and title bar included. The window manager's
// frame becomes known only after the window is shown; once it is, the window is made that
// much smaller, once, unless the user has already resized or maximized it.
void TStepperMotorForm::fitOuterSizeToDesign()
{
    // The fit happens at most once, and never while maximized or full screen.
    if (m_fittedToFrame || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // A zero difference means the frame is not known yet. The flag stays unset, so a later move
    // event tries again.
    const QSize extra = outerSize() - size();
    if (extra == QSize(0, 0))
        return;
    // The flag is set as soon as the frame is known, whether or not the size is changed below.
    m_fittedToFrame = true;
    // Only a window still at the design size is shrunk, so a size the user chose is kept. Example:
    // design 800×600 with side frames of 8 each and top and bottom of 30 and 8 gives extra 16×38,
    // so the window becomes 784×562.
    if (size() != DesignOuterSize)
        return;
    resize(DesignOuterSize - extra);
    platform::placeFrameCentred(this);
}

void TStepperMotorForm::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // After activation, each move may be the window manager placing its frame, so the fit is
    // retried until it has happened.
    if (m_activated)
        fitOuterSizeToDesign();
}

void TStepperMotorForm::focusFirstControl()
{
    // The first button that is both visible in this window and enabled gets the focus. If none is,
    // the focus stays where it was.
    for (QWidget *w :
         {static_cast<QWidget *>(Button2), static_cast<QWidget *>(Button1), static_cast<QWidget *>(Button4),
          static_cast<QWidget *>(Button3), static_cast<QWidget *>(Prev), static_cast<QWidget *>(Next)}) {
        if (w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

void TStepperMotorForm::FormDestroy(QObject *)
{
    // The pictures go from the last to the first, then the list itself.
    while (!Pictures.empty())
        Pictures.pop_back();
    // Returns the list's own storage once it is empty.
    Pictures.shrink_to_fit();
}

void TStepperMotorForm::Exit1Click(QObject *)
{
    platform::MessageRequest question;
    question.text = tr("You want to exit this program?");
    question.caption = tr("Exit this program");
    question.icon = platform::MessageIcon::Question;
    question.buttons = platform::MessageButtons::OkCancel;
    // Only OK closes the window; Cancel or dismissing the box leaves it open.
    if (platform::messageBox(this, question) == platform::MessageAnswer::Ok)
        close();
}

// ---------------------------------------------------------------------------------------
// Layout.

QSize TStepperMotorForm::outerSize() const
{
    // Without a native window the margins stay zero, and the outer size then equals the widget
    // size.
    QMargins frame;
    if (const QWindow *window = windowHandle())
        frame = window->frameMargins();
    return size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

void TStepperMotorForm::FormResize(QObject *)
{
    const QSize outer = outerSize();
    // The placement depends on the outer size and on the memo width the current demonstration set.
    const stepcore::Placement p = stepcore::placeControls(outer.width(), outer.height(), MemoWidth);
    Prev->move(p.prevLeft, Prev->y());
    Next->move(p.nextLeft, Next->y());
    Prev->move(Prev->x(), p.prevTop);
    Next->move(Next->x(), p.nextTop);
    Image4->move(p.image4Left, Image4->y());
    Memo1->resize(p.memoWidth, Memo1->height());
    Label1->move(p.label1Left, Label1->y());
    Panel1->move(Panel1->x(), p.panel1Top);
}

// ---------------------------------------------------------------------------------------
// Coil switches and the lamp.

int TStepperMotorForm::switchNumber(QObject *sender) const
{
    // Gives 1 to 4 for the switch boxes and 0 for any other sender.
    if (sender == SwitchBox1)
        return 1;
    if (sender == SwitchBox2)
        return 2;
    if (sender == SwitchBox3)
        return 3;
    if (sender == SwitchBox4)
        return 4;
    return 0;
}

void TStepperMotorForm::SetSwitches(QObject *Sender)
{
    // A change of direction clears the software limit, so the motor may move back after reaching
    // it.
    const int old = SwitchBits;
    SwitchBits = stepcore::toggleSwitch(SwitchBits, switchNumber(Sender));
    if (stepcore::directionChanged(old, SwitchBits))
        Motor.limitReached = false;

    platform::ImageControl *const boxes[stepcore::SwitchCount] = {SwitchBox1, SwitchBox2, SwitchBox3,
                                                                  SwitchBox4};
    // The switch demonstrations move the rotor at once; the bipolar circuit also shows each
    // switch's upper contact. Through the translator's inputs the rotor waits for a pulse.
    bool bipolar = false;
    bool rotorFollows = false;
    // With no current demonstration, both flags stay false: the boxes are drawn as plain switches
    // and the rotor is not touched.
    if (const std::optional<stepcore::Wiring> wiring = currentWiring()) {
        switch (*wiring) {
        case stepcore::Wiring::UnipolarSwitches:
            rotorFollows = true;
            break;
        case stepcore::Wiring::BipolarSwitches:
            bipolar = true;
            rotorFollows = true;
            break;
        case stepcore::Wiring::TranslatorInputs:
            break;
        }
    }
    for (int i = 0; i < stepcore::SwitchCount; ++i) {
        // Bit i stands for switch i+1. For example, SwitchBits 0b0101 means switches 1 and 3 are
        // on.
        const bool on = (SwitchBits & (1 << i)) != 0;
        if (bipolar) {
            const int contact = on ? stepcore::PicContactClosed : stepcore::PicContactOpen;
            drawInBox(boxes[i], contact);
            // In the bipolar circuit, the same contact picture is also drawn on the circuit
            // surface at that switch's upper contact.
            Image2->draw(picture(contact), stepcore::bipolarUpperContactX(i + 1),
                         stepcore::BipolarUpperContactY);
        } else {
            drawInBox(boxes[i], on ? stepcore::PicSwitchOn : stepcore::PicSwitchOff);
        }
    }

    if (rotorFollows)
        SetRotor(SwitchBits);
    // Every switch change is recorded in the signal history, including those the rotor does not
    // follow.
    recordSwitches(Sender);
}

void TStepperMotorForm::SetRotor(int Bits)
{
    const int entry = stepcore::rotorEntry(currentWiring() == stepcore::Wiring::BipolarSwitches, Bits);
    // A value from rotorEntry within the position range is drawn as a picture. RotorBeep sounds an
    // alert. Any other value draws nothing.
    if (entry >= 0 && entry < stepcore::RotorPositionCount)
        drawInBox(Image3, entry);
    else if (entry == stepcore::RotorBeep)
        platform::alertSound();
}

void TStepperMotorForm::LampSwitchBoxClick(QObject *)
{
    const std::optional<Demo> demo = currentDemo();
    // With no current demonstration, the click does nothing.
    if (!demo)
        return;
    switch (*demo) {
    case Demo::SwitchesU:
    case Demo::SwitchesB:
        LampOn = !LampOn;
        drawInBox(LampSwitchBox, LampOn ? stepcore::PicSwitchOn : stepcore::PicSwitchOff);
        drawInBox(LampPaintBox, LampOn ? stepcore::PicLampOn : stepcore::PicLampOff);
        break;
    case Demo::Translator:
        // The button is drawn pressed, and the timer's next timeout gives the one pulse. A press
        // while the timer already runs starts no second pulse.
        drawInBox(LampSwitchBox, stepcore::PicPbClosed);
        if (!Timer1->isActive())
            Timer1->start();
        break;
    case Demo::Oscillator:
        // In the oscillator demonstration the switch toggles a continuous pulse train.
        if (Timer1->isActive()) {
            Timer1->stop();
            drawInBox(LampSwitchBox, stepcore::PicSwitchOff);
        } else {
            Timer1->start();
            drawInBox(LampSwitchBox, stepcore::PicSwitchOn);
        }
        break;
    case Demo::Indexer: {
        // pressStart decides everything. The order is: stop, the limit message, start, the
        // no-distance message.
        const stepcore::StartDecision d = stepcore::pressStart(
            StartPresses, Motor.stepsToGo, Timer1->isActive(), distance(), Motor.limitReached);
        if (d.stopTimer)
            Timer1->stop();
        if (d.showLimitMessage)
            showIndexerMessage(tr("Change direction to continue"), tr("Software Limit reached"), false);
        if (d.startTimer && !Timer1->isActive())
            Timer1->start();
        if (d.showNoDistanceMessage)
            showIndexerMessage(tr("You have to set a move distance before trying to move."), tr("Message"),
                               false);
        break;
    }
    }
}

// ---------------------------------------------------------------------------------------
// Step pulses, the push button and the P key.

void TStepperMotorForm::LampSwitchBoxMouseDown(QObject *, Qt::MouseButton)
{
    // Only the indexer's start button follows the mouse; see holdsStartButton.
    if (holdsStartButton())
        drawInBox(LampSwitchBox, stepcore::PicPbClosed);
}

void TStepperMotorForm::LampSwitchBoxMouseUp(QObject *, Qt::MouseButton)
{
    if (holdsStartButton())
        drawInBox(LampSwitchBox, stepcore::PicPbOpen);
}

// Only the indexer's start button shows itself pressed while the mouse holds it; the
// translator's push button shows a press until the pulse it gives.
bool TStepperMotorForm::holdsStartButton() const
{
    // A missing demonstration, and any demonstration other than the indexer, never holds the
    // button.
    const std::optional<Demo> demo = currentDemo();
    if (!demo)
        return false;
    switch (*demo) {
    case Demo::Indexer:
        return true;
    case Demo::SwitchesU:
    case Demo::SwitchesB:
    case Demo::Translator:
    case Demo::Oscillator:
        return false;
    }
    return false;
}

void TStepperMotorForm::Timer2Timer(QObject *)
{
    // First comes the demonstration's own share of the pulse. Then, for every demonstration, the
    // rotor steps and the pulse is recorded.
    if (const std::optional<Demo> demo = currentDemo()) {
        switch (*demo) {
        case Demo::Translator:
            // One pulse a press: the push button springs back.
            drawInBox(LampSwitchBox, stepcore::PicPbOpen);
            // Stopping here makes one translator press give exactly one pulse.
            Timer1->stop();
            break;
        case Demo::Indexer:
            indexerPulse();
            break;
        case Demo::SwitchesU:
        case Demo::SwitchesB:
        case Demo::Oscillator:
            break;
        }
    }

    // The rotor index advances from the switch bits on every pulse. While the limit is reached,
    // the picture is left as it was.
    Motor.rotorIndex = stepcore::stepRotor(Motor.rotorIndex, SwitchBits);
    if (!Motor.limitReached)
        drawInBox(Image3, Motor.rotorIndex);
    recordPulse();
}

// The indexer's share of a pulse: the count, the software limits, the readout, the end
// of the move.
void TStepperMotorForm::indexerPulse()
{
    // Bit 0 of the switch bits gives the direction for the count and the limits.
    const stepcore::PulseOutcome pulse =
        stepcore::indexerPulse(Motor, (SwitchBits & 1) != 0, MaxPosition, MinPosition);
    switch (pulse.limit) {
    case stepcore::LimitHit::Max:
        Timer1->stop();
        showIndexerMessage(tr("The maximum positive position was reached. The motor can not go \r\n"
                              "further. Please change the direction tomove back."),
                           tr("Software Limit "), true);
        break;
    case stepcore::LimitHit::Min:
        Timer1->stop();
        showIndexerMessage(tr("The maximum negative position was reached. The motor can not go \r\n"
                              "further. Please change the direction to move back."),
                           tr("Software Limit "), true);
        break;
    case stepcore::LimitHit::None:
        break;
    }
    // The readout is updated on every indexer pulse, a limit pulse included.
    Counter->setText(stepcore::positionReadout(Motor.position));
    // At the end of the move, the pulses stop and the start button is drawn released.
    if (pulse.moveOver) {
        Timer1->stop();
        drawInBox(LampSwitchBox, stepcore::PicPbOpen);
    }
}

void TStepperMotorForm::FormKeyPress(QObject *Sender, QChar Key)
{
    // 'P' in either case acts like a click on the lamp or start button; any other character goes
    // to workByKey.
    if (Key.toUpper() == QLatin1Char('P'))
        LampSwitchBoxClick(Sender);
    else
        workByKey(Key);
}

void TStepperMotorForm::showIndexerMessage(const QString &text, const QString &caption, bool error)
{
    platform::MessageRequest message;
    message.text = text;
    message.caption = caption;
    // Limit messages use the error icon; the others use a warning.
    message.icon = error ? platform::MessageIcon::Error : platform::MessageIcon::Warning;
    message.buttons = platform::MessageButtons::Ok;
    platform::messageBox(this, message);
}

// ---------------------------------------------------------------------------------------
// The indexer's distance switch.

int TStepperMotorForm::distance() const
{
    // Example: tens "4" and units "7" give 47. A text that is not a number counts as 0.
    return 10 * BCD10->text().toInt() + BCD1->text().toInt();
}

void TStepperMotorForm::stepDigit(QLabel *digit, bool up)
{
    // The label's text is read as a number, stepped through stepcore, and written back.
    const int value = digit->text().toInt();
    digit->setText(QString::number(up ? stepcore::digitUp(value) : stepcore::digitDown(value)));
}

// Buttons 1 and 3 step the tens digit; buttons 2 and 4 step the units digit.
void TStepperMotorForm::Button1Click(QObject *)
{
    stepDigit(BCD10, true);
}

void TStepperMotorForm::Button2Click(QObject *)
{
    stepDigit(BCD1, true);
}

void TStepperMotorForm::Button3Click(QObject *)
{
    stepDigit(BCD10, false);
}

void TStepperMotorForm::Button4Click(QObject *)
{
    stepDigit(BCD1, false);
}

// ---------------------------------------------------------------------------------------
// Demonstrations.

void TStepperMotorForm::MaakLeeg()
{
    // Resets to a blank scene before every set-up. Prev and Next are enabled here and narrowed
    // afterwards by runSetUp. The timer is stopped so that no pulse of the previous demonstration
    // lands in the new one.
    Next->setEnabled(true);
    Prev->setEnabled(true);
    Timer1->stop();
    Image2->clear();
    Memo1->clear();
    Memo1->resize(Memo1->width(), 180);
    Counter->hide();
    BCD10->setText(QStringLiteral("0"));
    BCD1->setText(QStringLiteral("0"));
    // The counter starts in the same form positionReadout gives.
    Counter->setText(QStringLiteral("+000"));
    StartPresses = 0;
    SwitchBits = 0;
    Motor.rotorIndex = 0;
    Motor.position = 0;
    LampSwitchBox->hide();
    LampPaintBox->hide();
    SwitchBox3->hide();
    SwitchBox4->hide();
    BCDSwitch->hide();
    LampOn = false;
    drawInBox(Image3, stepcore::PicMot1);
}

void TStepperMotorForm::LoadExplanation(const QString &FileName, const QStringList &Lines, bool CaretToStart)
{
    // Any exception from reading or setting the text is caught and dropped below.
    try {
        // A relative name is looked up from the current directory.
        const QFileInfo file(QDir::current(), FileName);
        // When the file exists, its text replaces the memo and the given lines are not used. If
        // the reader fails, the memo stays as MaakLeeg cleared it.
        if (file.exists() && file.isFile()) {
            QByteArray content;
            const FileReader &reader = explanationReader();
            const bool read = reader ? reader(file.filePath(), content)
                                     : stepcore::readExplanationFile(file.filePath(), content);
            if (!read)
                return;
            Memo1->setPlainText(
                stepcore::breakLongWords(stepcore::explanationLines(content).join(QLatin1Char('\n'))));
            return;
        }
        // The given lines are appended after one another to the memo, which MaakLeeg cleared.
        for (const QString &line : Lines)
            Memo1->appendPlainText(line);
        if (CaretToStart) {
            QTextCursor cursor = Memo1->textCursor();
            cursor.setPosition(0);
            Memo1->setTextCursor(cursor);
        }
    } catch (...) {
        // The explanation text is a courtesy: whatever goes wrong, the set-up goes on.
    }
}

platform::ImageControl *TStepperMotorForm::boxControl(stepcore::Box box) const
{
    // Maps each box of a scene to its control; any other value gives nullptr.
    switch (box) {
    case stepcore::Box::Switch1:
        return SwitchBox1;
    case stepcore::Box::Switch2:
        return SwitchBox2;
    case stepcore::Box::Switch3:
        return SwitchBox3;
    case stepcore::Box::Switch4:
        return SwitchBox4;
    case stepcore::Box::LampSwitch:
        return LampSwitchBox;
    case stepcore::Box::Lamp:
        return LampPaintBox;
    }
    return nullptr;
}

void TStepperMotorForm::runSetUp(Demo demo, QObject *sender)
{
    // The order matters: the reset first, then drawing, then DemoName, then the boxes and text,
    // then the layout through FormResize, and last resetSignals.
    const stepcore::Scene &s = stepcore::scene(demo);
    MaakLeeg();
    Prev->setEnabled(stepcore::prevDemo(demo).has_value());
    Next->setEnabled(stepcore::nextDemo(demo).has_value());
    for (const stepcore::SurfaceDraw &d : s.surface)
        Image2->draw(picture(d.picture), d.x, d.y);
    // currentDemo and currentWiring look the demonstration up by this name, so they give the new
    // one only from here on.
    DemoName = s.name;
    for (const stepcore::BoxSetup &b : s.boxes) {
        platform::ImageControl *control = boxControl(b.box);
        drawInBox(control, b.picture);
        // A box without a place keeps its current position.
        if (b.place)
            control->move(*b.place);
        control->show();
    }
    if (s.indexerControls == stepcore::IndexerControls::Shown) {
        Counter->show();
        BCDSwitch->show();
    }
    Label1->setText(stepcore::sceneText(s.title));
    Label1->adjustSize();
    Memo1->setGeometry(s.memoLeft, Memo1->y(), Memo1->width(), s.memoHeight);
    Label1->move(stepcore::titleLeft(outerSize().width()), Label1->y());
    Memo1->resize(s.memoWidth, Memo1->height());
    // FormResize reads MemoWidth, so it must be set before the resize at the end of this method.
    MemoWidth = s.memoWidth;
    LoadExplanation(s.explanationFile, stepcore::sceneText(s.lines), s.caret == stepcore::Caret::AtStart);
    FormResize(sender);
    resetSignals(demo);
}

TStepperMotorForm::DemoCommand TStepperMotorForm::demoCommand(Demo demo)
{
    // Each entry gives the menu action member, its object name and its click handler.
    switch (demo) {
    case Demo::SwitchesU:
        return {&TStepperMotorForm::Switches1, "Switches1", &TStepperMotorForm::Switches1Click};
    case Demo::SwitchesB:
        return {&TStepperMotorForm::SwitchesBiPol1, "SwitchesBiPol1",
                &TStepperMotorForm::SwitchesBiPol1Click};
    case Demo::Translator:
        return {&TStepperMotorForm::Translator1, "Translator1", &TStepperMotorForm::Translator1Click};
    case Demo::Oscillator:
        return {&TStepperMotorForm::Oscillator1, "Oscillator1", &TStepperMotorForm::Oscillator1Click};
    case Demo::Indexer:
        return {&TStepperMotorForm::Indexer1, "Indexer1", &TStepperMotorForm::Indexer1Click};
    }
    Q_UNREACHABLE();
}

// Arguments, Next and Prev all run a demonstration through the same click handler as its menu
// item.
void TStepperMotorForm::runDemo(Demo demo, QObject *sender)
{
    (this->*demoCommand(demo).click)(sender);
}

void TStepperMotorForm::Switches1Click(QObject *Sender)
{
    runSetUp(Demo::SwitchesU, Sender);
}

void TStepperMotorForm::SwitchesBiPol1Click(QObject *Sender)
{
    runSetUp(Demo::SwitchesB, Sender);
}

void TStepperMotorForm::Translator1Click(QObject *Sender)
{
    runSetUp(Demo::Translator, Sender);
}

void TStepperMotorForm::Oscillator1Click(QObject *Sender)
{
    runSetUp(Demo::Oscillator, Sender);
}

void TStepperMotorForm::Indexer1Click(QObject *Sender)
{
    runSetUp(Demo::Indexer, Sender);
}

// A name that matches no demonstration gives nothing, and the handlers that depend on it then do
// nothing.
std::optional<Demo> TStepperMotorForm::currentDemo() const
{
    return stepcore::demoByName(DemoName);
}

std::optional<stepcore::Wiring> TStepperMotorForm::currentWiring() const
{
    const std::optional<Demo> demo = currentDemo();
    if (!demo)
        return std::nullopt;
    return stepcore::wiring(*demo);
}

void TStepperMotorForm::NextClick(QObject *Sender)
{
    // At the last or first demonstration there is no neighbour, so nothing runs.
    if (const auto current = currentDemo()) {
        if (const auto next = stepcore::nextDemo(*current))
            runDemo(*next, Sender);
    }
}

void TStepperMotorForm::PrevClick(QObject *Sender)
{
    if (const auto current = currentDemo()) {
        if (const auto prev = stepcore::prevDemo(*current))
            runDemo(*prev, Sender);
    }
}

void TStepperMotorForm::Memo1MouseDown(QObject *)
{
    // Any press or click in the text puts the caret at the start and scrolls to the top.
    QTextCursor cursor = Memo1->textCursor();
    cursor.setPosition(0);
    Memo1->setTextCursor(cursor);
    Memo1->ensureCursorVisible();
    Memo1->verticalScrollBar()->setValue(0);
}

void TStepperMotorForm::Memo1Click(QObject *Sender)
{
    Memo1MouseDown(Sender);
}

void TStepperMotorForm::Memo1Enter(QObject *)
{
    // The text never keeps the focus: it passes to Prev, or to Next when Prev is disabled.
    if (Prev->isEnabled())
        Prev->setFocus(Qt::OtherFocusReason);
    else
        Next->setFocus(Qt::OtherFocusReason);
}
