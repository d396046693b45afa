// The about box: its texts, its design and the turning globe.
#include "FormFixture.h"

#include "AboutPas.h"
#include "Aboutvars.h"
#include "PictureStore.h"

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

AboutRun runAbout(TStepperMotorForm &form, const std::function<void(TAboutForm &)> &inside)
{
    AboutRun run;
    QTimer::singleShot(0, &form, [&] {
        run.box = qobject_cast<TAboutForm *>(QApplication::activeModalWidget());
        if (!run.box)
            return;
        if (QTest::qWaitForWindowActive(run.box)) {
            inside(*run.box);
            run.ran = true;
        }
        if (run.box)
            run.box->close();
    });
    form.About1->trigger();
    return run;
}

// Which globe frame PaintBox1 shows at (1,1), 1 to 16, or 0 for none.
int globeShown(TAboutForm &box)
{
    const QImage shown = box.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int n = 1; n <= 16; ++n) {
        const QImage frame =
            stepres::loadPicture(QStringLiteral("W%1").arg(n)).convertToFormat(QImage::Format_RGB32);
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
    void design();
    void controls_data();
    void controls();
    void closeButton();
    void firstFrameIsW2After300ms();
    void frameOrderWrapsToW1();
    void newBoxEachTime();
    void closeButtonEndsTheBox();
    void timerStaysStoppedUntilActivation();

private:
    // The five about texts as the program starts, before any About command.
    QStringList m_textsAtStart;
};

void TestAboutBox::initTestCase()
{
    m_textsAtStart = {AboutCompany, AboutSlogan, AboutVersion, AboutCredits, AboutTitle};
    QStandardPaths::setTestModeEnabled(true);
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
    QCOMPARE(AboutTitle, QStringLiteral("Stepper Motor\r\nDemonstration Program"));
}

void TestAboutBox::labelsShowTexts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1 company") << "Label1" << "Halvorn Education";
    QTest::newRow("Label2 slogan, fifteen spaces") << "Label2" << "               ";
    QTest::newRow("Label3 title in two lines") << "Label3" << "Stepper Motor\nDemonstration Program";
    QTest::newRow("Label4 version") << "Label4" << "Version 1.1";
    QTest::newRow("Label5 credits") << "Label5" << "";
}

void TestAboutBox::labelsShowTexts()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    FormFixture f;
    auto form = f.shown();
    QString shown;
    int width = 0;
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

void TestAboutBox::design()
{
    TAboutForm box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.windowTitle(), QStringLiteral("About this Program"));
    QCOMPARE(box.size(), QSize(401, 222));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                       | Qt::WindowContextHelpButtonHint)));
    QCOMPARE(box.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    QCOMPARE(box.font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(box.font().pixelSize(), 11);
    QCOMPARE(box.focusWidget(), box.WorldButton);
    QCOMPARE(box.Timer1->interval(), 300);
    QCOMPARE(box.NextFrame, 1);
    QCOMPARE(int(box.GlobeFrames.size()), 16);
    QVERIFY(!box.Image2->pixmap().isNull());
}

void TestAboutBox::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("size");   // empty: sized to its text
    QTest::addColumn<int>("pixels");   // font pixel size, 0: the box's
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("Label3") << "Label3" << QPoint(12, 16) << QSize() << 23 << true << true;
    QTest::newRow("Label4") << "Label4" << QPoint(24, 80) << QSize() << 0 << false << false;
    QTest::newRow("Label5") << "Label5" << QPoint(25, 112) << QSize() << 0 << false << false;
    QTest::newRow("Image2") << "Image2" << QPoint(264, 88) << QSize(115, 43) << 0 << false << false;
    QTest::newRow("Label1") << "Label1" << QPoint(73, 142) << QSize() << 27 << true << true;
    QTest::newRow("PaintBox1") << "PaintBox1" << QPoint(14, 151) << QSize(49, 49) << 0 << false << false;
    QTest::newRow("Label2") << "Label2" << QPoint(76, 176) << QSize() << 16 << false << true;
    QTest::newRow("WorldButton") << "WorldButton" << QPoint(315, 176) << QSize(69, 25) << 0 << false << false;
}

void TestAboutBox::controls()
{
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QSize, size);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    TAboutForm box;
    auto *control = box.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), place);
    if (size.isValid())
        QCOMPARE(control->size(), size);
    const QFont font = control->font();
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), pixels ? pixels : 11);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
}

void TestAboutBox::closeButton()
{
    TAboutForm box;
    QCOMPARE(box.WorldButton->text(), QStringLiteral("     &Close"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The caption starts 5 pixels from the button's left edge: the first ink is the C,
    // after five spaces.
    const QImage face = box.WorldButton->grab().toImage();
    const QFontMetrics metrics(box.WorldButton->font());
    const int spaces = metrics.horizontalAdvance(QStringLiteral("     "));
    const QColor text = box.WorldButton->palette().color(QPalette::ButtonText);
    int firstInk = -1;
    for (int x = 0; x < face.width() && firstInk < 0; ++x) {
        for (int y = 6; y < face.height() - 6; ++y) {
            if (face.pixelColor(x, y) == text) {
                firstInk = x;
                break;
            }
        }
    }
    QVERIFY(firstInk > 0);
    QVERIFY2(qAbs(firstInk - (5 + spaces)) <= 2,
             qPrintable(QStringLiteral("C at %1, expected about %2").arg(firstInk).arg(5 + spaces)));
}

void TestAboutBox::firstFrameIsW2After300ms()
{
    FormFixture f;
    auto form = f.shown();
    int before = 0, first = -1;
    qint64 elapsed = 0;
    QElapsedTimer clock; // from before the command: the box opens after this
    clock.start();
    AboutRun run = runAbout(*form, [&](TAboutForm &box) {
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
    box.Timer1->stop();
    QList<int> order;
    for (int tick = 0; tick < 17; ++tick) {
        box.Timer1Timer(box.Timer1);
        order.append(globeShown(box));
        QVERIFY(box.NextFrame >= 1 && box.NextFrame <= 16);
    }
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
        QVERIFY2(run.box.isNull(), "the box is destroyed when its showing ends");
        QVERIFY(!QApplication::activeModalWidget());
    }
    QCOMPARE(firsts, (QList<int>{2, 2}));
}

void TestAboutBox::closeButtonEndsTheBox()
{
    FormFixture f;
    auto form = f.shown();
    bool stillOpen = true;
    AboutRun run = runAbout(*form, [&](TAboutForm &box) {
        QCOMPARE(QApplication::focusWidget(), box.WorldButton);
        QTest::keyClick(box.WorldButton, Qt::Key_Space);
        stillOpen = box.isVisible();
    });
    QVERIFY(run.ran);
    QVERIFY(!stillOpen);
    QVERIFY(run.box.isNull());
}

void TestAboutBox::timerStaysStoppedUntilActivation()
{
    TAboutForm box;
    QVERIFY(!box.Timer1->isActive());
    QTest::qWait(400);
    QCOMPARE(box.shownFrame(), -1);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QVERIFY(box.Timer1->isActive());
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
