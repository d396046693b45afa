// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's design: every control with its place, size, font, colour, cursor and
// hint, the stacking and tab order, and the menu. Kept in one place; the handlers live in
// StepMot01.cpp.
#include "mainwindow/StepMot01.h"

#include "core/Design.h"
#include "core/MotorRules.h"
#include "platform/ErrorGuard.h"
#include "platform/Help.h"
#include "platform/ImageControl.h"
#include "resources/PictureStore.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Metric-compatible free faces stand in for the faces the design was drawn with.
QFont designFont(const char *family, int pixelSize, bool bold = false, bool italic = false)
{
    QFont f;
    if (qstrcmp(family, "Courier New") == 0)
        f.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
    else
        f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The same for the design's own fixed texts (the title, the readout, the digits): plain
// ASCII that the face itself has, so the font is used alone. Looking up the faces that
// would stand in for missing characters costs as much as loading the face, at start-up.
QFont fixedTextFont(const char *family, int pixelSize, bool bold = false, bool italic = false)
{
    QFont f = designFont(family, pixelSize, bold, italic);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
    return f;
}

void setColours(QWidget *w, const QColor &background, const QColor &text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::Base, background);
    // The text colours of the disabled group stay the style's, so that a disabled control
    // inside (Prev, Next) shows its caption greyed.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::ButtonText, text);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

platform::ImageControl *imageControl(QWidget *parent, const QRect &geometry, bool transparent,
                                     bool handCursor)
{
    auto *c = new platform::ImageControl(parent);
    c->setGeometry(geometry);
    c->setTransparent(transparent);
    if (handCursor)
        c->setCursor(Qt::PointingHandCursor);
    return c;
}

QPushButton *digitButton(QWidget *parent, const QString &caption, int left, int top)
{
    auto *b = new QPushButton(caption, parent);
    b->setGeometry(left, top, 10, 10);
    b->setFont(fixedTextFont("MS Sans Serif", 11, true));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The look of the distance buttons, a style sheet. Setting one up costs more than a million
// instructions, and the buttons show in three demonstrations only: they get it when their
// switch is first shown, before it is ever painted or grabbed.
class DigitButtonStyle final : public QObject
{
public:
    explicit DigitButtonStyle(QWidget *digitSwitch) : QObject(digitSwitch)
    {
        digitSwitch->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Shown by a demonstration (even while the window itself is hidden), or with the window.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            const QList<QPushButton *> buttons = watched->findChildren<QPushButton *>();
            for (QPushButton *b : buttons)
                b->setStyleSheet(QStringLiteral(
                    "QPushButton { margin: 0; padding: 0; border: 1px solid #808080; background: #c0c0c0; "
                    "color: black; }"
                    "QPushButton:pressed { background: #a0a0a0; }"
                    "QPushButton:focus { border: 1px dotted black; }"));
        }
        return false;
    }
};

QLabel *digitLabel(QWidget *parent, int left)
{
    auto *l = new QLabel(QStringLiteral("0"), parent);
    l->setGeometry(left, 9, 6, 13);
    l->setFont(fixedTextFont("MS Sans Serif", 11));
    setColours(l, Qt::black, Qt::white);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

void TStepperMotorForm::buildDesign()
{
    buildWindow();
    buildHeading();
    buildPanel();
    buildIndexerControls();
    buildExplanationText();
    buildPrevNext();
    arrangeStackingAndTabs();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(stepcore::PulsePeriodMs);
    Timer1->setTimerType(Qt::PreciseTimer);

    buildMenu();
    resize(stepcore::DesignOuterSize);
}

// The window itself and its white client area below the menu bar.
void TStepperMotorForm::buildWindow()
{
    setWindowTitle(platform::applicationTitle());
    const QImage icon = stepres::loadPicture(QStringLiteral("MAINICON"));
    if (!icon.isNull())
        setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    setFont(designFont("Arial", 11));

    Client = new QWidget(this);
    Client->setObjectName(QStringLiteral("Client"));
    setColours(Client, Qt::white, Qt::black);
    setCentralWidget(Client);
}

// The demonstration's title (Label1), the company name (Label2) and the logo (Image4):
// painted on the window's own surface, beneath everything else.
void TStepperMotorForm::buildHeading()
{
    Label1 = new QLabel(Client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(406, 5, 195, 23);
    Label1->setFont(fixedTextFont("Arial", 19, false, true));
    setColours(Label1, Qt::white, Qt::blue);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);

    Label2 = new QLabel(QStringLiteral("Halvorn motion control"), Client);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(6, 0);
    Label2->setFont(fixedTextFont("Arial", 27, true, true));
    Label2->adjustSize();

    Image4 = imageControl(Client, QRect(478, 370, 142, 54), false, false);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setPicture(stepres::loadPicture(QStringLiteral("Logo")));
}

// The panel with the drawing surface and the clickable pictures, bottom to top.
void TStepperMotorForm::buildPanel()
{
    Panel1 = new QWidget(Client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 37, 457, 321);
    setColours(Panel1, Qt::white, Qt::black);

    Image2 = imageControl(Panel1, stepcore::SurfaceRect, false, false);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3 = imageControl(Panel1, stepcore::RotorBoxRect, false, false);
    Image3->setObjectName(QStringLiteral("Image3"));
    LampPaintBox = imageControl(Panel1, stepcore::LampBoxRect, true, false);
    LampPaintBox->setObjectName(QStringLiteral("LampPaintBox"));
    LampSwitchBox = imageControl(Panel1, QRect(324, 167, 26, 33), true, true);
    LampSwitchBox->setObjectName(QStringLiteral("LampSwitchBox"));
    SwitchBox1 = imageControl(Panel1, QRect(261, 252, 26, 28), true, true);
    SwitchBox1->setObjectName(QStringLiteral("SwitchBox1"));
    SwitchBox2 = imageControl(Panel1, QRect(201, 252, 26, 28), true, true);
    SwitchBox2->setObjectName(QStringLiteral("SwitchBox2"));
    SwitchBox3 = imageControl(Panel1, QRect(140, 252, 26, 28), true, true);
    SwitchBox3->setObjectName(QStringLiteral("SwitchBox3"));
    SwitchBox4 = imageControl(Panel1, QRect(81, 252, 26, 28), true, true);
    SwitchBox4->setObjectName(QStringLiteral("SwitchBox4"));
}

// On the panel, the indexer's position readout (Counter) and its distance switch (BCDSwitch:
// the digits BCD10 and BCD1, each with a + and a - button).
void TStepperMotorForm::buildIndexerControls()
{
    Counter = new QLabel(QStringLiteral("+000"), Panel1);
    Counter->setObjectName(QStringLiteral("Counter"));
    Counter->setGeometry(326, 216, 32, 16);
    Counter->setFont(fixedTextFont("Courier New", 13, true));
    setColours(Counter, Qt::black, Qt::yellow);
    Counter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Counter->setToolTip(tr("Position Readout"));

    BCDSwitch = new QFrame(Panel1);
    BCDSwitch->setObjectName(QStringLiteral("BCDSwitch"));
    BCDSwitch->setGeometry(391, 206, 20, 32);
    BCDSwitch->setFrameShape(QFrame::NoFrame);
    setColours(BCDSwitch, Qt::black, Qt::white);
    BCDSwitch->setToolTip(tr("Set Move Distance"));
    BCD10 = digitLabel(BCDSwitch, 3);
    BCD10->setObjectName(QStringLiteral("BCD10"));
    BCD1 = digitLabel(BCDSwitch, 12);
    BCD1->setObjectName(QStringLiteral("BCD1"));
    Button1 = digitButton(BCDSwitch, QStringLiteral("+"), 1, -1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = digitButton(BCDSwitch, QStringLiteral("+"), 11, -1);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = digitButton(BCDSwitch, QStringLiteral("-"), 1, 22);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4 = digitButton(BCDSwitch, QStringLiteral("-"), 11, 22);
    Button4->setObjectName(QStringLiteral("Button4"));
    new DigitButtonStyle(BCDSwitch);
}

// The explanation text (Memo1): a passive text over the right-hand part of the panel.
void TStepperMotorForm::buildExplanationText()
{
    Memo1 = new QPlainTextEdit(Client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(376, 38, 193, 177);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word longer than the width is broken anywhere, which also keeps the layout of a
    // line without any break opportunity quick.
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo1->setTextInteractionFlags(Qt::NoTextInteraction);
    Memo1->viewport()->setCursor(Qt::ArrowCursor);
    Memo1->setContextMenuPolicy(Qt::NoContextMenu);
    Memo1->setFont(designFont("Arial", 12));
    Memo1->document()->setDocumentMargin(2);
    setColours(Memo1, Qt::white, Qt::black);
}

// The buttons to the next and the previous demonstration.
void TStepperMotorForm::buildPrevNext()
{
    Next = new QPushButton(QStringLiteral(">"), Client);
    Next->setObjectName(QStringLiteral("Next"));
    Next->setGeometry(342, 395, 23, 22);
    Next->setToolTip(tr("Next"));
    Prev = new QPushButton(QStringLiteral("<"), Client);
    Prev->setObjectName(QStringLiteral("Prev"));
    Prev->setGeometry(273, 395, 23, 22);
    Prev->setToolTip(tr("Previous"));
}

void TStepperMotorForm::arrangeStackingAndTabs()
{
    // Stacking: Panel1, then Memo1, then Next, then Prev above the labels and the logo.
    Panel1->raise();
    Memo1->raise();
    Next->raise();
    Prev->raise();

    // Tab order: the distance buttons, then Prev, then Next.
    for (QWidget *w :
         {static_cast<QWidget *>(Button2), static_cast<QWidget *>(Button1), static_cast<QWidget *>(Button4),
          static_cast<QWidget *>(Button3), static_cast<QWidget *>(Prev), static_cast<QWidget *>(Next)})
        w->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(Button2, Button1);
    setTabOrder(Button1, Button4);
    setTabOrder(Button4, Button3);
    setTabOrder(Button3, Prev);
    setTabOrder(Prev, Next);
}

void TStepperMotorForm::buildMenu()
{
    QMenuBar *bar = menuBar();
    auto item = [this](QMenu *menu, const QString &caption, int helpContext) {
        auto *a = new QAction(caption, this);
        if (helpContext)
            a->setProperty(platform::HelpContextProperty, helpContext);
        if (menu)
            menu->addAction(a);
        return a;
    };

    Exit1 = item(nullptr, tr("&Exit"), 0);
    Exit1->setObjectName(QStringLiteral("Exit1"));
    bar->addAction(Exit1);

    N1 = bar->addMenu(tr("&Demonstration"));
    N1->setObjectName(QStringLiteral("N1"));
    // One item a demonstration, in menu order, from the scene table.
    for (int i = 0; i < stepcore::DemoCount; ++i) {
        const auto demo = static_cast<stepcore::Demo>(i);
        const stepcore::Scene &s = stepcore::scene(demo);
        QAction *a = item(N1, stepcore::sceneText(s.menuCaption), s.helpContext);
        a->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + s.menuDigit)));
        a->setShortcutContext(Qt::WindowShortcut);
        const DemoCommand command = demoCommand(demo);
        a->setObjectName(QLatin1String(command.itemName));
        this->*command.item = a;
    }
    addCoilSignalsItem();
    addMotorLabItem();

    Print1 = bar->addMenu(tr("&Print"));
    Print1->setObjectName(QStringLiteral("Print1"));
    SaveasBMP1 = item(Print1, tr("&Save as BMP"), 0);
    SaveasBMP1->setObjectName(QStringLiteral("SaveasBMP1"));
    PrintFrom1 = item(Print1, tr("&Print Demo"), 0);
    PrintFrom1->setObjectName(QStringLiteral("PrintFrom1"));

    N2 = bar->addMenu(QStringLiteral("&?"));
    N2->setObjectName(QStringLiteral("N2"));
    Index1 = item(N2, tr("&Contents"), 0);
    Index1->setObjectName(QStringLiteral("Index1"));
    Help1 = item(N2, tr("&Index"), 0);
    Help1->setObjectName(QStringLiteral("Help1"));
    N2->addSeparator()->setObjectName(QStringLiteral("N3"));
    About1 = item(N2, tr("&About"), 0);
    About1->setObjectName(QStringLiteral("About1"));
}
