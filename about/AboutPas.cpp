// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/AboutPas.h"

#include "about/Aboutvars.h"
#include "core/PictureNames.h"
#include "platform/ScreenMetrics.h"
#include "platform/WindowPlacement.h"
#include "resources/PictureStore.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

namespace {

// The resolution the box is designed at, and where the Close caption starts in its button.
constexpr int DesignDpi = 96;
constexpr int DesignTextLeft = 5;

// The about box's type face, in place of Arial and MS Sans Serif.
const QString FaceName = QStringLiteral("Liberation Sans");

QFont faceFont(int pixelSize, bool bold, bool italic)
{
    QFont font(FaceName);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

// A label that sizes itself to its text, at its design place.
QLabel *makeLabel(QWidget *parent, const char *name, int left, int top)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    QPalette ink = label->palette();
    ink.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(ink);
    label->move(left, top);
    return label;
}

void setCaption(QLabel *label, const QString &text)
{
    // A line break is written as carriage return and line feed; the label breaks the line.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    label->setText(shown);
    label->adjustSize();
}

} // namespace

// ---------------------------------------------------------------------------------------

TPaintBox::TPaintBox(QWidget *parent) : QWidget(parent)
{}

void TPaintBox::Draw(int x, int y, const QImage &picture)
{
    m_picture = picture;
    m_at = QPoint(x, y);
    repaint();
}

void TPaintBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(m_at, m_picture);
}

// ---------------------------------------------------------------------------------------

TLeftAlignedButton::TLeftAlignedButton(const QString &caption, int textLeft, QWidget *parent)
    : QPushButton(caption, parent), m_textLeft(textLeft)
{}

void TLeftAlignedButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect textRect = rect().adjusted(m_textLeft, 0, 0, 0);
    if (isDown() || isChecked())
        textRect.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                         isEnabled(), caption, QPalette::ButtonText);
}

void TLeftAlignedButton::setTextLeft(int textLeft)
{
    m_textLeft = textLeft;
    update();
}

// ---------------------------------------------------------------------------------------

TAboutForm::TAboutForm(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    buildDesign();
    FormCreate(this);
}

TAboutForm::~TAboutForm()
{
    FormDestroy(this);
}

void TAboutForm::buildDesign()
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About this Program"));
    setFixedSize(401, 222);
    setModal(true);

    // The button-face colour by its role, not by a palette of the box's own: the style keeps
    // the buttons it draws in the pixmap cache under their palette, and a new palette for
    // every box would fill it with a new set each time. The labels' text is black.
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFont(faceFont(11, false, false));

    // Created in the design's order, so later controls lie above earlier ones.
    Label3 = makeLabel(this, "Label3", 12, 16);
    Label3->setFont(faceFont(23, true, true));
    Label4 = makeLabel(this, "Label4", 24, 80);
    Label5 = makeLabel(this, "Label5", 25, 112);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(264, 88, 115, 43);
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QImage badge = stepres::loadPicture(QStringLiteral("Badge"));
    if (!badge.isNull())
        Image2->setPixmap(QPixmap::fromImage(badge));

    Label1 = makeLabel(this, "Label1", 73, 142);
    Label1->setFont(faceFont(27, true, true));

    PaintBox1 = new TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(14, 151, 49, 49);
    PaintBox1->installEventFilter(this);

    Label2 = makeLabel(this, "Label2", 76, 176);
    Label2->setFont(faceFont(16, false, true));

    WorldButton = new TLeftAlignedButton(tr("     &Close"), DesignTextLeft, this);
    WorldButton->setObjectName(QStringLiteral("WorldButton"));
    WorldButton->setGeometry(315, 176, 69, 25);
    // Focused, it takes Return as well as Space, as a focused push button does.
    WorldButton->setAutoDefault(true);
    connect(WorldButton, &QPushButton::clicked, this, [this] { WorldButtonClick(WorldButton); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });

    scaleToResolution();
    WorldButton->setFocus(Qt::OtherFocusReason);
}

// The box is designed at 96 pixels per inch. On a screen of another logical resolution its
// fonts, places and sizes are scaled in proportion, rounded to whole pixels, before its
// labels take their texts; its pictures keep their own size.
void TAboutForm::scaleToResolution()
{
    const int dpi = platform::primaryScreen().dpiX;
    if (dpi <= 0 || dpi == DesignDpi)
        return;
    const auto scaled = [dpi](int design) { return qRound(double(design) * dpi / DesignDpi); };
    const auto scaleFont = [&scaled](QWidget *w) {
        QFont f = w->font();
        f.setPixelSize(scaled(f.pixelSize()));
        w->setFont(f);
    };

    setFixedSize(scaled(width()), scaled(height()));
    scaleFont(this);
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect g = control->geometry();
        control->setGeometry(scaled(g.x()), scaled(g.y()), scaled(g.width()), scaled(g.height()));
        if (control->testAttribute(Qt::WA_SetFont))
            scaleFont(control);
    }
    WorldButton->setTextLeft(scaled(DesignTextLeft));
}

void TAboutForm::FormCreate(QObject *)
{
    setCaption(Label1, AboutCompany);
    setCaption(Label2, AboutSlogan);
    setCaption(Label3, AboutTitle);
    setCaption(Label4, AboutVersion);
    setCaption(Label5, AboutCredits);

    NextFrame = 1;

    GlobeFrames.reserve(stepcore::GlobeFrameCount);
    for (int n = 1; n <= stepcore::GlobeFrameCount; ++n)
        GlobeFrames.push_back(stepres::loadPicture(stepcore::globeFrameName(n)));
}

void TAboutForm::FormActivate(QObject *)
{
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
}

void TAboutForm::Timer1Timer(QObject *)
{
    const int i = NextFrame % stepcore::GlobeFrameCount;
    NextFrame = i + 1;
    PaintBox1->Draw(1, 1, GlobeFrames[static_cast<std::size_t>(i)]);
    m_shownFrame = i;
}

void TAboutForm::WorldButtonClick(QObject *)
{
    close();
}

void TAboutForm::FormDestroy(QObject *)
{
    Timer1->stop();
    PaintBox1->Draw(1, 1, QImage());
    // The frames go from the last to the first, then the list itself.
    while (!GlobeFrames.empty())
        GlobeFrames.pop_back();
    GlobeFrames.shrink_to_fit();
}

void TAboutForm::Label5MouseDown(QObject *)
{}

void TAboutForm::Image2MouseUp(QObject *)
{}

bool TAboutForm::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (!m_placed) {
            // Centred on the desktop, by its frame, when shown.
            m_placed = true;
            platform::centreFrameOnDesktop(this);
        }
        break;
    case QEvent::WindowActivate:
        // The modal showing activates the box once, as it opens; coming back to the
        // program from another one is not a new activation.
        if (!m_activated) {
            m_activated = true;
            const bool result = QDialog::event(event);
            FormActivate(this);
            return result;
        }
        break;
    default:
        break;
    }
    return QDialog::event(event);
}

bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PaintBox1) {
        if (event->type() == QEvent::MouseButtonPress)
            Label5MouseDown(PaintBox1);
        else if (event->type() == QEvent::MouseButtonRelease)
            Image2MouseUp(PaintBox1);
    }
    return QDialog::eventFilter(watched, event);
}
