// End-to-end tests: the real program, in its own X display with a real window manager,
// driven by real mouse clicks and key presses and checked through screenshots.

#include "E2eSession.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

#include <memory>

namespace {

const QString MainTitle = QStringLiteral("Vivuvev Orova Ruvovavovevoz");
constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
constexpr int StartTimeoutMs = 15000;

// Client-area places (below the menu bar) at the design size.
const QPoint PanelOrigin(8, 37);
QPoint inPanel(int x, int y)
{
    return PanelOrigin + QPoint(x, y);
}
// The rotor picture: a 58x58 disc drawn at (1,1) in the 64x64 rotor box at panel (137,73).
const QPoint RotorPictureOrigin = inPanel(137 + 1, 73 + 1);

// Where the red head of the needle lies for rotor index k (k * 45 degrees clockwise from
// straight up), at `radius` pixels from the centre of the disc.
QPoint rotorHeadPoint(int index, double radius)
{
    const double angle = qDegreesToRadians(45.0 * index);
    const QPointF centre(29.0, 29.0);
    const QPointF p = centre + QPointF(radius * qSin(angle), -radius * qCos(angle));
    return RotorPictureOrigin + QPoint(qRound(p.x()), qRound(p.y()));
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void windowTitleSizeAndPlace();
    void exitAsksFirst_data();
    void exitAsksFirst();
    void closeBoxEndsWithoutQuestion();

private:
    // Starts the program in a fresh working folder (or `folder`) and waits for its window.
    bool start(const QStringList &arguments = {}, const QString &folder = {});
    // The rotor index the screenshot shows: the one direction whose needle head is red;
    // -1 when no direction or more than one is red.
    int rotorIndex(const QImage &screen) const;
    bool waitForRotor(int index, int timeoutMs, int *seen = nullptr);
    QString failure() const { return m_session->lastError(); }

    std::unique_ptr<E2eSession> m_session;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestEndToEnd::initTestCase()
{
    QVERIFY2(QFile::exists(QStringLiteral(STEPMOTOR_BINARY)), STEPMOTOR_BINARY);
    m_session = std::make_unique<E2eSession>();
    QVERIFY2(m_session->startDisplay(), qPrintable(failure()));
}

void TestEndToEnd::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestEndToEnd::cleanup()
{
    if (QTest::currentTestFailed() && m_session->programRunning())
        qWarning().noquote() << "program output:" << m_session->programOutput();
    m_session->stopProgram();
    m_folder.reset();
}

void TestEndToEnd::cleanupTestCase()
{
    m_session.reset();
}

bool TestEndToEnd::start(const QStringList &arguments, const QString &folder)
{
    return m_session->launch(QStringLiteral(STEPMOTOR_BINARY), arguments,
                             folder.isEmpty() ? m_folder->path() : folder) &&
           m_session->waitForMainWindow(MainTitle, StartTimeoutMs);
}

int TestEndToEnd::rotorIndex(const QImage &screen) const
{
    int found = -1;
    for (int k = 0; k < 8; ++k) {
        int red = 0;
        for (double r : {17.0, 19.0, 21.0, 23.0}) {
            const QPoint p = m_session->toScreen(rotorHeadPoint(k, r));
            if (screen.valid(p) && e2e::isRed(screen.pixel(p)))
                ++red;
        }
        if (red >= 3) {
            if (found >= 0)
                return -1;
            found = k;
        }
    }
    return found;
}

bool TestEndToEnd::waitForRotor(int index, int timeoutMs, int *seen)
{
    int last = -2;
    const bool ok = m_session->waitUntil(
        [&](const QImage &screen) {
            last = rotorIndex(screen);
            return last == index;
        },
        timeoutMs);
    if (seen)
        *seen = last;
    return ok;
}

// The window carries the program's title, measures 636 x 480 with frame, title bar and menu
// bar, and opens in the middle of the screen.
void TestEndToEnd::windowTitleSizeAndPlace()
{
    QVERIFY2(start(), qPrintable(failure()));
    // The program fits its outer size to the frame once the window manager has framed it.
    QRect outer;
    QDeadlineTimer deadline(3000);
    do {
        outer = m_session->outerGeometry(m_session->mainWindow());
        QVERIFY2(outer.isValid(), qPrintable(failure()));
        if (outer.size() == QSize(636, 480))
            break;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    QCOMPARE(outer.size(), QSize(636, 480));
    // Centring may round half a pixel either way.
    QVERIFY2(qAbs(outer.left() - (ScreenWidth - outer.width()) / 2) <= 1,
             qPrintable(QStringLiteral("window left edge at %1").arg(outer.left())));
    QVERIFY2(qAbs(outer.top() - (ScreenHeight - outer.height()) / 2) <= 1,
             qPrintable(QStringLiteral("window top edge at %1").arg(outer.top())));
}

// Exit is a command in the menu bar that asks first: Cancel keeps the program, OK ends it.
void TestEndToEnd::exitAsksFirst_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<QString>("answerKey");
    QTest::addColumn<bool>("keepsRunning");
    QTest::newRow("alt+e, cancel") << false << QStringLiteral("Escape") << true;
    QTest::newRow("alt+e, ok") << false << QStringLiteral("Return") << false;
    QTest::newRow("click, ok") << true << QStringLiteral("Return") << false;
}

void TestEndToEnd::exitAsksFirst()
{
    QFETCH(bool, byMouse);
    QFETCH(QString, answerKey);
    QFETCH(bool, keepsRunning);
    const QString question = QStringLiteral("Exit this program");

    QVERIFY2(start(), qPrintable(failure()));
    if (byMouse) {
        // "Exit" is the first entry of the menu bar, which lies above the client area.
        const QRect window = m_session->clientWindowGeometry(m_session->mainWindow());
        const int menuMiddle = (window.top() + m_session->clientOrigin().y()) / 2;
        QVERIFY(m_session->clickScreen(QPoint(window.left() + 16, menuMiddle)));
    } else {
        QVERIFY(m_session->key(QStringLiteral("alt+e")));
    }
    QVERIFY2(m_session->waitForWindow(question, 5000), qPrintable(failure()));
    QVERIFY2(m_session->programRunning(), "the program ended before the question was answered");

    QVERIFY(m_session->keyToFocus(answerKey));
    QVERIFY2(m_session->waitForWindowGone(question, 5000), qPrintable(failure()));
    if (keepsRunning) {
        QVERIFY2(!m_session->waitForProgramExit(700), "the program ended after Cancel");
        QVERIFY2(m_session->windowExists(MainTitle), "the main window went away after Cancel");
    } else {
        QVERIFY2(m_session->waitForProgramExit(5000), "the program still runs after OK");
    }
}

// The close button in the title bar ends the program without asking.
void TestEndToEnd::closeBoxEndsWithoutQuestion()
{
    QVERIFY2(start(), qPrintable(failure()));
    QVERIFY2(m_session->clickCloseButton(), qPrintable(failure()));
    // A question box would hold the program open, so ending at all shows none was asked.
    if (!m_session->waitForProgramExit(5000))
        QFAIL(m_session->windowExists(QStringLiteral("Exit this program"))
                  ? "closing asked whether to exit"
                  : "the program still runs after its close button was clicked");
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
