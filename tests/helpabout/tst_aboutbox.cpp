// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: its texts, its design and the turning globe.
#include "FormFixture.h"
#include "ProcessUse.h"
#include "SuiteMain.h"

#include "about/AboutPas.h"
#include "about/Aboutvars.h"
#include "platform/ScreenMetrics.h"
#include "resources/PictureStore.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

#include <functional>

namespace {

// Runs the About command of the window; `inside` runs in the box's modal loop once the box
// is active, and the box is closed after it (if `inside` has not closed it).
struct AboutRun {
    QPointer<TAboutForm> box;
    bool ran = false;
};

// Queues a zero-delay timer before triggering About, so the lambda runs inside the modal loop that
// showing the box starts. `run` is captured by reference and returned by value once the trigger
// call comes back. This relies on the box being modal: `ran` stays false if no TAboutForm is the
// active modal widget when the timer fires.
AboutRun runAbout(TStepperMotorForm &form, const std::function<void(TAboutForm &)> &inside)
{
    AboutRun run;
    QTimer::singleShot(0, &form, [&] {
        // qobject_cast yields null both when no modal widget is active and when it is some other
        // kind of widget; then nothing runs and `ran` stays false.
        run.box = qobject_cast<TAboutForm *>(QApplication::activeModalWidget());
        if (!run.box)
            return;
        // Waits for activation because Timer1 only starts when the box becomes active (see
        // timerStaysStoppedUntilActivation). A box that never activates is closed without calling
        // `inside`.
        if (QTest::qWaitForWindowActive(run.box)) {
            inside(*run.box);
            run.ran = true;
        }
        // `inside` may already have closed the box; the QPointer is null once the box is
        // destroyed. Closing ends the modal loop, which lets the trigger call below return.
        if (run.box)
            run.box->close();
    });
    in(form).About1->trigger();
    return run;
}

// Which globe frame PaintBox1 shows at (1,1), 1 to 16, or 0 for none.
int globeShown(TAboutForm &box)
{
    // QImage equality also compares formats, so both the grab and each frame are converted to
    // RGB32 before their pixels are compared.
    const QImage shown = box.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Frames are tried from W1 to W16 and the first exact match wins. Before the first tick the
    // area is blank, nothing matches, and 0 is returned.
    for (int n = 1; n <= 16; ++n) {
        const QImage frame =
            stepres::loadPicture(QStringLiteral("W%1").arg(n)).convertToFormat(QImage::Format_RGB32);
        // Each frame is expected to be drawn at offset (1,1) inside PaintBox1. Only a region of
        // the frame's own size is compared, and a frame that fails to load is skipped.
        if (!frame.isNull() && shown.copy(1, 1, frame.width(), frame.height()) == frame)
            return n;
    }
    return 0;
}

} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void textsEmptyUntilFirstAbout();
    void aboutSetsTexts();
    void labelsShowTexts_data();
    void labelsShowTexts();
    void design_data();
    void design();
    void controls_data();
    void controls();
    void closeButton();
    void firstFrameIsW2After300ms();
    void frameOrderWrapsToW1();
    void newBoxEachTime();
    void closeButtonEndsTheBox_data();
    void closeButtonEndsTheBox();
    void timerStaysStoppedUntilActivation();
    void openingAgainKeepsNothing();

private:
    // A box created on a screen of `dpi` logical pixels per inch.
    static std::unique_ptr<TAboutForm> boxAt(int dpi);
    // The five about texts as the program starts, before any About command.
    QStringList m_textsAtStart;
};

// The override is in force only while the box is constructed, because the box scales itself at
// creation. Clearing it straight after keeps later boxes and tests at the real screen.
std::unique_ptr<TAboutForm> TestAboutBox::boxAt(int dpi)
{
    platform::setScreenOverride(platform::ScreenInfo{1024, dpi, dpi});
    auto box = std::make_unique<TAboutForm>();
    platform::setScreenOverride(std::nullopt);
    return box;
}

void TestAboutBox::initTestCase()
{
    // Captured in initTestCase, which runs before every slot, so these values predate any About
    // command in this process whatever the slot order.
    m_textsAtStart = {AboutCompany, AboutSlogan, AboutVersion, AboutCredits, AboutTitle};
    QStandardPaths::setTestModeEnabled(true);
    // The whole case is skipped if any of the 16 globe frames is missing, because globeShown and
    // the frame tests compare against them.
    for (int n = 1; n <= 16; ++n) {
        if (stepres::loadPicture(QStringLiteral("W%1").arg(n)).isNull())
            QSKIP("the globe frames are not part of this build");
    }
}

void TestAboutBox::textsEmptyUntilFirstAbout()
{
    // Read before any test ran: no About command had run in this program yet.
    QCOMPARE(m_textsAtStart.size(), 5);
    for (const QString &text : m_textsAtStart)
        QVERIFY(text.isEmpty());
}

void TestAboutBox::aboutSetsTexts()
{
    FormFixture f;
    auto form = f.shown();
    AboutRun run = runAbout(*form, [](TAboutForm &) {});
    QVERIFY(run.ran);
    QCOMPARE(AboutCompany, QStringLiteral("Halvorn Education"));
    QCOMPARE(AboutSlogan, QStringLiteral("               "));
    QCOMPARE(AboutVersion, QStringLiteral("Version 1.1"));
    QCOMPARE(AboutCredits, QString());
    // The variable holds "\r\n", yet labelsShowTexts expects Label3 to show just "\n". The label
    // text therefore differs from the variable it comes from.
    QCOMPARE(AboutTitle, QStringLiteral("Stepper Motor\r\nDemonstration Program"));
}

void TestAboutBox::labelsShowTexts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1 company") << "Label1"
                                    << "Halvorn Education";
    QTest::newRow("Label2 slogan, fifteen spaces") << "Label2"
                                                   << "               ";
    // A plain "\n" here, unlike the "\r\n" in AboutTitle checked in aboutSetsTexts.
    QTest::newRow("Label3 title in two lines") << "Label3"
                                               << "Stepper Motor\nDemonstration Program";
    QTest::newRow("Label4 version") << "Label4"
                                    << "Version 1.1";
    QTest::newRow("Label5 credits") << "Label5"
                                    << "";
}

void TestAboutBox::labelsShowTexts()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    FormFixture f;
    auto form = f.shown();
    QString shown;
    int width = 0;
    // Reads the label while the box is open, because the box is destroyed once its modal loop
    // ends.
    AboutRun run = runAbout(*form, [&](TAboutForm &box) {
        auto *l = box.findChild<QLabel *>(label);
        QVERIFY(l);
        shown = l->text();
        width = l->width();
    });
    QVERIFY(run.ran);
    QCOMPARE(shown, text);
    // A label sizes itself to its text: the spaces take up their place.
    if (!text.isEmpty())
        QVERIFY(width > 10);
}

// Designed at 96 pixels per inch; on a screen of another resolution the box's size and
// fonts are scaled in proportion when it is created.
void TestAboutBox::design_data()
{
    // Expected values scale from the 96 ppi design, rounded half up. At 120 ppi: 401×1.25 = 501.25
    // gives 501, 222×1.25 = 277.5 gives 278, and font 11×1.25 = 13.75 gives 14. At 144 ppi:
    // 401×1.5 = 601.5 gives 602, and 11×1.5 = 16.5 gives 17.
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("96 ppi") << 96 << QSize(401, 222) << 11;
    QTest::newRow("120 ppi") << 120 << QSize(501, 278) << 14;
    QTest::newRow("144 ppi") << 144 << QSize(602, 333) << 17;
}

void TestAboutBox::design()
{
    QFETCH(int, dpi);
    QFETCH(QSize, size);
    QFETCH(int, fontPixels);
    const auto box = boxAt(dpi);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QCOMPARE(box->windowTitle(), QStringLiteral("About this Program"));
    QCOMPARE(box->size(), size);
    // Equal minimum and maximum sizes mean the box cannot be resized.
    QCOMPARE(box->minimumSize(), box->maximumSize());
    const Qt::WindowFlags flags = box->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                       Qt::WindowContextHelpButtonHint)));
    // The box's colour is the button face (its top-right corner holds no control).
    QCOMPARE(box->grab().toImage().pixelColor(box->width() - 4, 4),
             QApplication::palette().color(QPalette::Button));
    for (QLabel *label : {box->Label1, box->Label2, box->Label3, box->Label4, box->Label5})
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(box->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(box->font().pixelSize(), fontPixels);
    // The Close button starts with focus; closeButtonEndsTheBox relies on this to send it Space
    // and Return.
    QCOMPARE(box->focusWidget(), box->WorldButton);
    QCOMPARE(box->Timer1->interval(), 300);
    // NextFrame starts at 1 even though the first tick shows W2 (see firstFrameIsW2After300ms).
    QCOMPARE(box->NextFrame, 1);
    QCOMPARE(int(box->GlobeFrames.size()), 16);
    QVERIFY(!box->Image2->pixmap().isNull());
}

void TestAboutBox::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("size"); // empty: sized to its text
    // 0 means the control inherits the box's font size, which is 11 at 96 ppi.
    QTest::addColumn<int>("pixels"); // font pixel size, 0: the box's
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // The 96 ppi rows give the designed positions; the scaled rows below are checked against them.
    QTest::newRow("Label3") << "Label3" << 96 << QPoint(12, 16) << QSize() << 23 << true << true;
    QTest::newRow("Label4") << "Label4" << 96 << QPoint(24, 80) << QSize() << 0 << false << false;
    QTest::newRow("Label5") << "Label5" << 96 << QPoint(25, 112) << QSize() << 0 << false << false;
    QTest::newRow("Image2") << "Image2" << 96 << QPoint(264, 88) << QSize(115, 43) << 0 << false << false;
    QTest::newRow("Label1") << "Label1" << 96 << QPoint(73, 142) << QSize() << 27 << true << true;
    QTest::newRow("PaintBox1") << "PaintBox1" << 96 << QPoint(14, 151) << QSize(49, 49) << 0 << false
                               << false;
    QTest::newRow("Label2") << "Label2" << 96 << QPoint(76, 176) << QSize() << 16 << false << true;
    QTest::newRow("WorldButton") << "WorldButton" << 96 << QPoint(315, 176) << QSize(69, 25) << 0 << false
                                 << false;
    // Scaled by 120/96, rounded to whole pixels.
    QTest::newRow("Label3 at 120 ppi") << "Label3" << 120 << QPoint(15, 20) << QSize() << 29 << true << true;
    // 115×1.25 = 143.75 gives 144, and 43×1.25 = 53.75 gives 54.
    QTest::newRow("Image2 at 120 ppi")
        << "Image2" << 120 << QPoint(330, 110) << QSize(144, 54) << 0 << false << false;
    QTest::newRow("Label1 at 120 ppi") << "Label1" << 120 << QPoint(91, 178) << QSize() << 34 << true << true;
    QTest::newRow("PaintBox1 at 120 ppi")
        << "PaintBox1" << 120 << QPoint(18, 189) << QSize(61, 61) << 0 << false << false;
    QTest::newRow("Label2 at 120 ppi")
        << "Label2" << 120 << QPoint(95, 220) << QSize() << 20 << false << true;
    QTest::newRow("WorldButton at 120 ppi")
        << "WorldButton" << 120 << QPoint(394, 220) << QSize(86, 31) << 0 << false << false;
    // By 144/96.
    QTest::newRow("Label4 at 144 ppi")
        << "Label4" << 144 << QPoint(36, 120) << QSize() << 0 << false << false;
    // 315×1.5 = 472.5 gives 473, 69×1.5 = 103.5 gives 104, and 25×1.5 = 37.5 gives 38, so halves
    // round up.
    QTest::newRow("WorldButton at 144 ppi")
        << "WorldButton" << 144 << QPoint(473, 264) << QSize(104, 38) << 0 << false << false;
}

void TestAboutBox::controls()
{
    QFETCH(QString, name);
    QFETCH(int, dpi);
    QFETCH(QPoint, place);
    QFETCH(QSize, size);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    // The box is never shown: positions and fonts are fixed at construction, with no layout pass
    // needed.
    const auto box = boxAt(dpi);
    auto *control = box->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), place);
    if (size.isValid())
        QCOMPARE(control->size(), size);
    const QFont font = control->font();
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), pixels ? pixels : box->font().pixelSize());
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    // A label sized to its text grows with its font: the scaled one is wider.
    if (!size.isValid() && dpi != 96 && !qobject_cast<QLabel *>(control)->text().trimmed().isEmpty()) {
        // Only rows without a fixed size reach here, and those are all labels, so the QLabel cast
        // holds. Labels whose text is only spaces or empty, such as Label2 and Label5, are
        // excluded by the trim.
        const auto designBox = boxAt(96);
        QVERIFY(control->width() > designBox->findChild<QWidget *>(name)->width());
    }
    if (name == QStringLiteral("WorldButton"))
        QCOMPARE(box->WorldButton->textLeft(), qRound(5.0 * dpi / 96));
}

void TestAboutBox::closeButton()
{
    TAboutForm box;
    // The caption is five spaces and then "&Close". The ampersand is not drawn: it marks C as the
    // access key, used by the Alt+C row of closeButtonEndsTheBox.
    QCOMPARE(box.WorldButton->text(), QStringLiteral("     &Close"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The caption starts 5 pixels from the button's left edge: the first ink is the C,
    // after five spaces.
    const QImage face = box.WorldButton->grab().toImage();
    const QFontMetrics metrics(box.WorldButton->font());
    // The five spaces are measured in the button's own font, so the expectation follows whatever
    // font the box was given.
    const int spaces = metrics.horizontalAdvance(QStringLiteral("     "));
    const QColor text = box.WorldButton->palette().color(QPalette::ButtonText);
    int firstInk = -1;
    // Scans columns from left to right, and rows 6 to height−6 to skip the button's border. The
    // first pixel exactly in the ButtonText colour counts as the C's left edge, and the outer loop
    // stops once one is found.
    for (int x = 0; x < face.width() && firstInk < 0; ++x) {
        for (int y = 6; y < face.height() - 6; ++y) {
            if (face.pixelColor(x, y) == text) {
                firstInk = x;
                break;
            }
        }
    }
    QVERIFY(firstInk > 0);
    // Allows 2 pixels either way for glyph side bearing and anti-aliasing around the expected 5 +
    // spaces.
    QVERIFY2(qAbs(firstInk - (5 + spaces)) <= 2,
             qPrintable(QStringLiteral("C at %1, expected about %2").arg(firstInk).arg(5 + spaces)));
}

void TestAboutBox::firstFrameIsW2After300ms()
{
    FormFixture f;
    auto form = f.shown();
    int before = 0, first = -1;
    qint64 elapsed = 0;
    // Because the clock starts before the trigger, the measured time includes opening the box.
    // This is why the 300 ms first tick can be checked against a 280 ms floor.
    QElapsedTimer clock; // from before the command: the box opens after this
    clock.start();
    AboutRun run = runAbout(*form, [&](TAboutForm &box) {
        // A negative shownFrame() means nothing has been painted yet; the globe area should then
        // match no frame.
        if (box.shownFrame() < 0)
            before = globeShown(box); // blank until the first tick
        QTRY_VERIFY_WITH_TIMEOUT(box.shownFrame() >= 0, 3000);
        elapsed = clock.elapsed();
        first = globeShown(box);
    });
    QVERIFY(run.ran);
    QCOMPARE(before, 0);
    QCOMPARE(first, 2);
    QVERIFY2(elapsed >= 280, qPrintable(QString::number(elapsed)));
}

void TestAboutBox::frameOrderWrapsToW1()
{
    TAboutForm box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The timer is stopped so that only the manual calls advance the globe. 17 ticks cover the
    // full cycle plus one more to show the wrap.
    box.Timer1->stop();
    QList<int> order;
    for (int tick = 0; tick < 17; ++tick) {
        box.Timer1Timer(box.Timer1);
        order.append(globeShown(box));
        QVERIFY(box.NextFrame >= 1 && box.NextFrame <= 16);
    }
    // Each tick advances NextFrame and shows that frame: from 1, the first tick shows W2, the 15th
    // shows W16, the 16th wraps to W1, and the 17th shows W2 again.
    QCOMPARE(order, (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 2}));
}

void TestAboutBox::newBoxEachTime()
{
    FormFixture f;
    auto form = f.shown();
    QList<int> firsts;
    QList<TAboutForm *> boxes;
    for (int opening = 0; opening < 2; ++opening) {
        AboutRun run = runAbout(*form, [&](TAboutForm &box) {
            QCOMPARE(box.NextFrame, 1);
            QTRY_VERIFY_WITH_TIMEOUT(box.shownFrame() >= 0, 3000);
            firsts.append(globeShown(box));
            // Let the globe turn on before closing.
            QTRY_VERIFY_WITH_TIMEOUT(box.NextFrame >= 4, 3000);
        });
        QVERIFY(run.ran);
        // The QPointer being null after the command returns shows that the box was deleted, not
        // just hidden.
        QVERIFY2(run.box.isNull(), "the box is destroyed when its showing ends");
        QVERIFY(!QApplication::activeModalWidget());
    }
    QCOMPARE(firsts, (QList<int>{2, 2}));
}

// The focused Close button takes Space and Return; Alt+C is its access key; Escape closes
// the box as its close box does.
void TestAboutBox::closeButtonEndsTheBox_data()
{
    // The key is stored as an int and cast back to Qt::Key when it is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Alt+C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
}

void TestAboutBox::closeButtonEndsTheBox()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    FormFixture f;
    auto form = f.shown();
    bool stillOpen = true;
    AboutRun run = runAbout(*form, [&](TAboutForm &box) {
        QCOMPARE(QApplication::focusWidget(), box.WorldButton);
        QTest::keyClick(box.WorldButton, Qt::Key(key), modifiers);
        // The access key presses the button visibly first: the click comes a moment later.
        QTRY_VERIFY_WITH_TIMEOUT(!box.isVisible(), 2000);
        stillOpen = box.isVisible();
    });
    QVERIFY(run.ran);
    QVERIFY(!stillOpen);
    QVERIFY(run.box.isNull());
}

void TestAboutBox::timerStaysStoppedUntilActivation()
{
    // This box is never shown, so it is never activated.
    TAboutForm box;
    QVERIFY(!box.Timer1->isActive());
    // Waits longer than the 300 ms interval to prove no tick arrives while the box is inactive.
    QTest::qWait(400);
    QCOMPARE(box.shownFrame(), -1);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QVERIFY(box.Timer1->isActive());
}

// Each About command's box goes whole: after a first few (the one-time caches of fonts,
// styles and pictures), a hundred more leave the heap as it was.
void TestAboutBox::openingAgainKeepsNothing()
{
    FormFixture f;
    auto form = f.shown();
    // Flushing DeferredDelete events frees boxes scheduled with deleteLater before the heap is
    // read.
    const auto openAndClose = [&](int times) {
        for (int i = 0; i < times; ++i)
            QVERIFY(runAbout(*form, [](TAboutForm &) {}).ran);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Ten warm-up openings fill the one-time caches so they are not counted as growth.
    openAndClose(10);
    if (heapInUse() == 0)
        QSKIP("the heap is not the C library's here (a sanitizer build): nothing to measure");
    const qint64 before = heapInUse();
    openAndClose(100);
    const qint64 grown = heapInUse() - before;
    qInfo("heap in use after 100 more about boxes: %+lld bytes", grown);
    // A 100 KiB limit over 100 openings allows about 1 KiB per box on average.
    QVERIFY2(grown < 100 * 1024, qPrintable(QString::number(grown)));
}

STEPMOTOR_QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
