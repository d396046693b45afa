// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end tests: the real program, in its own X display with a real window manager,
// driven by real mouse clicks and key presses and checked through screenshots.

#include "E2eColours.h"
#include "E2eSuite.h"
#include "SuiteMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTest>
#include <QtMath>

#include <memory>

namespace {

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;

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

// The client-area parts a demonstration draws: the title, the explanation and the panel.
const QRect SceneRect(0, 0, 630, 300);
// The title label in the top right of the client area (blue text on white).
const QRect TitleRect(376, 0, 250, 36);
// The explanation text beside the circuit.
const QRect ExplanationRect(376, 38, 225, 263);

const QPoint PrevCentre(275 + 11, 390 + 11);
// Inside the frame of the Prev button (23x22): its caption.
const QRect PrevCaptionRect(275 + 4, 390 + 4, 23 - 8, 22 - 8);
const QPoint NextCentre(338 + 11, 390 + 11);

// Centres of the unipolar switch boxes 1..4 (26x28 each) and of the lamp switch.
QPoint unipolarSwitch(int number)
{
    static const int lefts[] = {255, 194, 134, 73};
    return inPanel(lefts[number - 1] + 13, 200 + 14);
}
const QPoint LampSwitchCentre = inPanel(334 + 13, 200 + 14);
const QRect LampRect(inPanel(311, 75), QSize(35, 40));

// Upper contacts of the bipolar circuit for switches 1..4 (25x32 pictures on the surface).
QPoint bipolarUpperContact(int number)
{
    static const int lefts[] = {202, 250, 81, 129};
    return inPanel(lefts[number - 1], 213);
}

// Translator push button, oscillator run switch and indexer start button (26x28 boxes).
const QPoint TranslatorButtonCentre = inPanel(323 + 13, 214 + 14);
const QPoint RunSwitchCentre = inPanel(357 + 13, 270 + 14);
const QPoint StartButtonCentre = inPanel(374 + 13, 271 + 14);
// The "+" button of the units digit of the distance switch (10x10 at (11,-1) in it).
const QPoint UnitsPlusCentre = inPanel(391 + 11 + 5, 206 - 1 + 5);
// The position readout: yellow text on black.
const QRect ReadoutRect(inPanel(326, 216), QSize(32, 16));

// The readout's characters, as images of the column runs holding yellow pixels.
QList<QImage> readoutGlyphs(const QImage &readout)
{
    QList<QImage> glyphs;
    int runStart = -1;
    for (int x = 0; x <= readout.width(); ++x) {
        bool yellow = false;
        for (int y = 0; x < readout.width() && y < readout.height() && !yellow; ++y)
            yellow = e2e::isYellow(readout.pixel(x, y));
        if (yellow && runStart < 0)
            runStart = x;
        if (!yellow && runStart >= 0) {
            glyphs << readout.copy(runStart, 0, x - runStart, readout.height());
            runStart = -1;
        }
    }
    return glyphs;
}

// How many pixels differ between the yellow shapes of two readout characters, laid over
// each other at their left edges. The characters sit at fractional positions, so the same
// character drawn twice may differ in a few edge pixels.
int glyphDistance(const QImage &a, const QImage &b)
{
    auto ink = [](const QImage &g, int x, int y) {
        if (x >= g.width() || y >= g.height())
            return false;
        const QRgb c = g.pixel(x, y);
        return qRed(c) > 150 && qGreen(c) > 150 && qBlue(c) < 100;
    };
    int distance = 0;
    for (int y = 0; y < qMax(a.height(), b.height()); ++y)
        for (int x = 0; x < qMax(a.width(), b.width()); ++x)
            if (ink(a, x, y) != ink(b, x, y))
                ++distance;
    return distance;
}
constexpr int SameGlyph = 6;
bool sameGlyph(const QImage &a, const QImage &b)
{
    return glyphDistance(a, b) <= SameGlyph;
}

bool isBlue(QRgb c)
{
    return qBlue(c) > 150 && qRed(c) < 110 && qGreen(c) < 110;
}

int countIn(const QImage &screen, const QRect &rect, const std::function<bool(QRgb)> &predicate)
{
    return e2e::countPixels(screen.copy(rect), predicate);
}

// The grey level of the darkest pixel in a rectangle of the screen.
int darkestIn(const QImage &screen, const QRect &rect)
{
    int least = 255;
    const QImage part = screen.copy(rect);
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            least = qMin(least, qGray(part.pixel(x, y)));
    return least;
}

} // namespace

class TestEndToEnd : public E2eSuite
{
    Q_OBJECT
public:
    TestEndToEnd() : E2eSuite(QStringLiteral("tst_e2e")) {}

private slots:
    void windowTitleSizeAndPlace();
    void exitAsksFirst_data();
    void exitAsksFirst();
    void closeBoxEndsWithoutQuestion();
    void startFailsWithMessage_data();
    void startFailsWithMessage();

    void unipolarSceneShows();
    void unipolarSwitchesTurnRotor_data();
    void unipolarSwitchesTurnRotor();
    void lampSwitch();
    void bipolarSceneShowsUpperContacts();
    void menuAndButtonsMoveBetweenScenes();
    void explanationFileReplacesText();
    void translatorStepsOnePerPress_data();
    void translatorStepsOnePerPress();
    void oscillatorRunsAndStops();
    void indexerMovesSetDistance();
    void indexerWarnsOncePerPress_data();
    void indexerWarnsOncePerPress();
    void keyboardAloneTurnsRotorEverywhere();
    void screenReaderWorksCoilSwitch();

private:
    // Chooses a demonstration with its menu key and waits until its scene is drawn.
    bool switchDemo(const QString &keys);
    // Rotor indices seen in screenshots taken over `ms` milliseconds.
    QList<int> watchRotor(int ms);
    QImage grabScene() { return m_session->grabClient(SceneRect); }
    bool waitForScene(const QImage &expected, int timeoutMs);
    bool waitForSceneChange(const QImage &from, int timeoutMs, QImage *now);
    bool waitForSceneSettled(QImage *scene, int timeoutMs);
    // The rotor index the screenshot shows: the one direction whose needle head is red;
    // -1 when no direction or more than one is red.
    int rotorIndex(const QImage &screen) const;
    bool waitForRotor(int index, int timeoutMs, int *seen = nullptr);
};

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

bool TestEndToEnd::waitForScene(const QImage &expected, int timeoutMs)
{
    return m_session->waitUntil(
        [&](const QImage &screen) {
            return screen.copy(SceneRect.translated(m_session->clientOrigin())) == expected;
        },
        timeoutMs);
}

bool TestEndToEnd::waitForSceneChange(const QImage &from, int timeoutMs, QImage *now)
{
    return m_session->waitUntil(
        [&](const QImage &screen) {
            *now = screen.copy(SceneRect.translated(m_session->clientOrigin()));
            return *now != from;
        },
        timeoutMs);
}

bool TestEndToEnd::switchDemo(const QString &keys)
{
    const QImage before = grabScene();
    QImage now;
    return m_session->key(keys) && waitForSceneChange(before, 3000, &now) && waitForSceneSettled(&now, 3000);
}

// Waits until two looks at the scene agree: it is then taken as drawn. *scene holds the
// last look.
bool TestEndToEnd::waitForSceneSettled(QImage *scene, int timeoutMs)
{
    return m_session->waitUntil(
        [&](const QImage &screen) {
            const QImage next = screen.copy(SceneRect.translated(m_session->clientOrigin()));
            const bool same = next == *scene;
            *scene = next;
            return same;
        },
        timeoutMs);
}

QList<int> TestEndToEnd::watchRotor(int ms)
{
    QList<int> seen;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        const QImage screen = m_session->screenshot();
        if (!screen.isNull())
            seen << rotorIndex(screen);
    }
    return seen;
}

// The window carries the program's title, measures 636 x 480 with frame, title bar and menu
// bar, and opens in the middle of the screen.
void TestEndToEnd::windowTitleSizeAndPlace()
{
    QVERIFY2(start(), qPrintable(failure()));
    // The program fits its outer size to the frame and centres the window once the window
    // manager has framed it: wait for the place to settle there.
    const QSize size(636, 480);
    const QPoint centred((ScreenWidth - size.width()) / 2, (ScreenHeight - size.height()) / 2);
    QRect outer;
    QStringList seen; // the outer rectangles seen while waiting, for the failure message
    QDeadlineTimer deadline(3000);
    do {
        outer = m_session->outerGeometry(m_session->mainWindow());
        QVERIFY2(outer.isValid(), qPrintable(failure()));
        const QString text = QStringLiteral("(%1,%2) %3x%4")
                                 .arg(outer.x())
                                 .arg(outer.y())
                                 .arg(outer.width())
                                 .arg(outer.height());
        if (seen.isEmpty() || seen.last() != text)
            seen << text;
        // Centring may round half a pixel either way.
        if (outer.size() == size && qAbs(outer.left() - centred.x()) <= 1 &&
            qAbs(outer.top() - centred.y()) <= 1)
            break;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    const QString history = QStringLiteral("outer frame seen at: ") + seen.join(QStringLiteral(", "));
    QVERIFY2(outer.size() == size, qPrintable(history));
    QVERIFY2(
        qAbs(outer.left() - centred.x()) <= 1 && qAbs(outer.top() - centred.y()) <= 1,
        qPrintable(QStringLiteral("not centred at (%1,%2); ").arg(centred.x()).arg(centred.y()) + history));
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
        QVERIFY2(m_session->clickScreen(QPoint(window.left() + 16, menuMiddle)), qPrintable(failure()));
    } else {
        QVERIFY2(m_session->key(QStringLiteral("alt+e")), qPrintable(failure()));
    }
    QVERIFY2(m_session->waitForWindow(question, 5000), qPrintable(failure()));
    QVERIFY2(m_session->programRunning(), "the program ended before the question was answered");

    QVERIFY2(m_session->keyToFocus(answerKey), qPrintable(failure()));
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

void TestEndToEnd::startFailsWithMessage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withDisplay");
    QTest::newRow("-platform bogus") << QStringList{"-platform", "bogus"} << true;
    QTest::newRow("no display") << QStringList{} << false;
}

// A platform plugin that cannot start: Qt's own message and status 1, no abort.
void TestEndToEnd::startFailsWithMessage()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, withDisplay);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QStringLiteral("/.config"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (withDisplay) {
        env.insert(QStringLiteral("DISPLAY"), m_session->display());
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    } else {
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(m_folder->path());
    program.start(QStringLiteral(STEPMOTOR_BINARY), arguments);
    QVERIFY2(program.waitForFinished(30000), "the program neither started nor ended");
    const QString output = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(output));
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(output.contains(QStringLiteral("no Qt platform plugin could be initialized")),
             qPrintable(output));
}

// At start-up the unipolar demonstration shows: its title, and the rotor at rest pointing up.
void TestEndToEnd::unipolarSceneShows()
{
    QVERIFY2(start(), qPrintable(failure()));
    int seen = -2;
    QVERIFY2(waitForRotor(0, 5000, &seen),
             qPrintable(QStringLiteral("rotor shows index %1, not 0").arg(seen)));
    const QImage screen = m_session->lastScreenshot();
    const QRect title = TitleRect.translated(m_session->clientOrigin());
    QVERIFY2(countIn(screen, title, isBlue) > 40, "no blue title text in the title region");
    const QRect lamp = LampRect.translated(m_session->clientOrigin());
    QVERIFY2(countIn(screen, lamp, e2e::isDark) > 40, "the lamp bulb is not drawn dark (off)");
    QCOMPARE(countIn(screen, lamp, e2e::isYellow), 0);
}

// Clicking the coil switches turns the rotor to the energised coils.
void TestEndToEnd::unipolarSwitchesTurnRotor_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("rotorAfter");
    QTest::newRow("switch 1") << QList<int>{1} << QList<int>{2};
    QTest::newRow("switch 1, then 2") << QList<int>{1, 2} << QList<int>{2, 3};
    QTest::newRow("switch 1 on and off, then 4") << QList<int>{1, 1, 4} << QList<int>{2, 2, 0};
}

void TestEndToEnd::unipolarSwitchesTurnRotor()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, rotorAfter);
    QVERIFY2(start(), qPrintable(failure()));
    QVERIFY2(waitForRotor(0, 5000), "the rotor does not start at index 0");
    for (int i = 0; i < clicks.size(); ++i) {
        QVERIFY2(m_session->clickClient(unipolarSwitch(clicks[i])), qPrintable(failure()));
        int seen = -2;
        QVERIFY2(waitForRotor(rotorAfter[i], 3000, &seen),
                 qPrintable(QStringLiteral("after click %1 on switch %2 the rotor shows %3, not %4")
                                .arg(i + 1)
                                .arg(clicks[i])
                                .arg(seen)
                                .arg(rotorAfter[i])));
    }
}

// The lamp switch lights the test lamp, and a second click puts it out.
void TestEndToEnd::lampSwitch()
{
    QVERIFY2(start(), qPrintable(failure()));
    const QRect lamp = LampRect;
    auto lit = [&](const QImage &screen) {
        return countIn(screen, lamp.translated(m_session->clientOrigin()), e2e::isYellow) > 40;
    };
    QVERIFY2(m_session->waitUntil([&](const QImage &s) { return !lit(s); }, 3000),
             "the lamp is lit at start-up");
    QVERIFY2(m_session->clickClient(LampSwitchCentre), qPrintable(failure()));
    QVERIFY2(m_session->waitUntil(lit, 3000), "the lamp does not light");
    QVERIFY2(m_session->clickClient(LampSwitchCentre), qPrintable(failure()));
    QVERIFY2(m_session->waitUntil([&](const QImage &s) { return !lit(s); }, 3000),
             "the lamp does not go out");
}

// Alt+2 shows the bipolar circuit: its four upper contacts, each with two blue contact
// points, stand where the unipolar circuit had none.
void TestEndToEnd::bipolarSceneShowsUpperContacts()
{
    QVERIFY2(start(), qPrintable(failure()));
    QVERIFY2(waitForRotor(0, 5000), "the start-up scene does not show");
    const QImage unipolar = grabScene();
    QVERIFY2(m_session->key(QStringLiteral("alt+2")), qPrintable(failure()));
    QImage bipolar;
    QVERIFY2(waitForSceneChange(unipolar, 3000, &bipolar), "Alt+2 changes nothing");
    // Let the set-up finish drawing: the scene is taken once two looks agree.
    QVERIFY2(waitForSceneSettled(&bipolar, 3000), "the bipolar scene keeps changing");
    QVERIFY2(e2e::differingPixels(unipolar.copy(TitleRect), bipolar.copy(TitleRect)) > 20,
             "the title stays the same");
    for (int n = 1; n <= 4; ++n) {
        const QPoint at = bipolarUpperContact(n);
        const int upper = countIn(bipolar, QRect(at + QPoint(0, 4), QSize(25, 5)), isBlue);
        const int lower = countIn(bipolar, QRect(at + QPoint(0, 23), QSize(25, 5)), isBlue);
        QVERIFY2(upper >= 10 && lower >= 10,
                 qPrintable(QStringLiteral("upper contact of switch %1 at surface (%2,%3): "
                                           "%4 and %5 blue pixels in its contact points")
                                .arg(n)
                                .arg(at.x() - PanelOrigin.x())
                                .arg(at.y() - PanelOrigin.y())
                                .arg(upper)
                                .arg(lower)));
    }
}

// The menu keys, Next and Prev move between the unipolar and the bipolar scene. Prev,
// disabled in the first demonstration, shows a grey caption there and a black one after.
void TestEndToEnd::menuAndButtonsMoveBetweenScenes()
{
    QVERIFY2(start(), qPrintable(failure()));
    QVERIFY2(waitForRotor(0, 5000), "the start-up scene does not show");
    const QRect prevCaption = PrevCaptionRect.translated(m_session->clientOrigin());
    const int disabledInk = darkestIn(m_session->lastScreenshot(), prevCaption);
    QVERIFY2(disabledInk > 100,
             qPrintable(QStringLiteral("disabled Prev drawn at grey %1").arg(disabledInk)));
    const QImage unipolar = grabScene();
    QVERIFY2(m_session->key(QStringLiteral("alt+2")), qPrintable(failure()));
    QImage bipolar;
    QVERIFY2(waitForSceneChange(unipolar, 3000, &bipolar), "Alt+2 changes nothing");
    QVERIFY2(waitForSceneSettled(&bipolar, 3000), "the bipolar scene keeps changing");

    QVERIFY2(m_session->key(QStringLiteral("alt+1")), qPrintable(failure()));
    QVERIFY2(waitForScene(unipolar, 3000), "Alt+1 does not bring back the unipolar scene");
    QVERIFY2(m_session->clickClient(NextCentre), qPrintable(failure()));
    QVERIFY2(waitForScene(bipolar, 3000), "Next does not show the bipolar scene");
    QVERIFY2(
        m_session->waitUntil([&](const QImage &screen) { return darkestIn(screen, prevCaption) < 40; }, 3000),
        "enabled Prev does not show a black caption");
    QVERIFY2(m_session->clickClient(PrevCentre), qPrintable(failure()));
    QVERIFY2(waitForScene(unipolar, 3000), "Prev does not bring back the unipolar scene");
}

// A UniSwitch.txt in the working folder replaces the unipolar explanation.
void TestEndToEnd::explanationFileReplacesText()
{
    QVERIFY2(start(), qPrintable(failure()));
    QVERIFY2(waitForRotor(0, 5000), "the start-up scene does not show");
    const QImage builtIn =
        m_session->lastScreenshot().copy(ExplanationRect.translated(m_session->clientOrigin()));
    QVERIFY2(e2e::countPixels(builtIn, e2e::isDark) > 100, "no explanation text shows");
    m_session->stopProgram();

    QFile file(m_folder->filePath(QStringLiteral("UniSwitch.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("WWWWWWWW\nMMMMMMMM\n\n\nWWWW MMMM WWWW\n");
    file.close();
    QVERIFY2(start(), qPrintable(failure()));
    QVERIFY2(waitForRotor(0, 5000), "the start-up scene does not show");
    const QImage fromFile =
        m_session->lastScreenshot().copy(ExplanationRect.translated(m_session->clientOrigin()));
    QVERIFY2(e2e::countPixels(fromFile, e2e::isDark) > 100, "no text shows with the file");
    QVERIFY2(e2e::differingPixels(builtIn, fromFile) > 200,
             "the explanation looks the same with UniSwitch.txt in the working folder");
    // The file's lines hold no text past its fifth line: the lower part is blank.
    const QImage lower = fromFile.copy(0, 120, fromFile.width(), fromFile.height() - 120);
    QCOMPARE(e2e::countPixels(lower, e2e::isDark), 0);
}

// In the translator each press of the push button, by the P key or by a click, makes one
// step forward.
void TestEndToEnd::translatorStepsOnePerPress_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("P key") << true;
    QTest::newRow("click") << false;
}

void TestEndToEnd::translatorStepsOnePerPress()
{
    QFETCH(bool, byKey);
    QVERIFY2(start(), qPrintable(failure()));
    QVERIFY2(waitForRotor(0, 5000), "the rotor does not start at index 0");
    QVERIFY2(switchDemo(QStringLiteral("alt+3")), qPrintable(failure()));
    QVERIFY2(waitForRotor(0, 3000), "the translator does not start at index 0");
    for (int expected = 1; expected <= 2; ++expected) {
        if (byKey)
            QVERIFY2(m_session->key(QStringLiteral("p")), qPrintable(failure()));
        else
            QVERIFY2(m_session->clickClient(TranslatorButtonCentre), qPrintable(failure()));
        int seen = -2;
        QVERIFY2(waitForRotor(expected, 3000, &seen),
                 qPrintable(QStringLiteral("after press %1 the rotor shows %2").arg(expected).arg(seen)));
    }
    // One press is one step, not a run.
    const QList<int> after = watchRotor(600);
    QVERIFY2(!after.isEmpty() && after.count(2) == after.size(),
             qPrintable(QStringLiteral("the rotor went on moving: %1")
                            .arg(QVariant::fromValue(after).toStringList().join(QLatin1Char(' ')))));
}

// In the oscillator the run switch sets the rotor turning steadily; switched off, it stops.
void TestEndToEnd::oscillatorRunsAndStops()
{
    QVERIFY2(start(), qPrintable(failure()));
    QVERIFY2(waitForRotor(0, 5000), "the rotor does not start at index 0");
    QVERIFY2(switchDemo(QStringLiteral("alt+4")), qPrintable(failure()));
    const QList<int> idle = watchRotor(500);
    QVERIFY2(!idle.isEmpty() && idle.count(idle.first()) == idle.size() && idle.first() >= 0,
             "the rotor moves before the run switch is on");

    QVERIFY2(m_session->clickClient(RunSwitchCentre), qPrintable(failure()));
    // A step every 75 ms passes every position within 0.6 s: however slowly the screenshots
    // come on a busy machine, they catch four different ones while it runs.
    QSet<int> positions;
    m_session->waitUntil(
        [&](const QImage &screen) {
            const int now = rotorIndex(screen);
            if (now >= 0)
                positions.insert(now);
            return positions.size() >= 4;
        },
        10000);
    QVERIFY2(positions.size() >= 4,
             qPrintable(QStringLiteral("only %1 rotor positions seen while running").arg(positions.size())));

    QVERIFY2(m_session->clickClient(RunSwitchCentre), qPrintable(failure()));
    // Stopped: once two looks agree, the rotor keeps that position.
    int previous = -3;
    QVERIFY2(m_session->waitUntil(
                 [&](const QImage &screen) {
                     const int now = rotorIndex(screen);
                     const bool same = now >= 0 && now == previous;
                     previous = now;
                     return same;
                 },
                 3000),
             "the rotor does not come to rest");
    const QList<int> stopped = watchRotor(800);
    QVERIFY2(stopped.count(previous) == stopped.size(), "the rotor still turns after the second click");
}

// In the indexer a distance of 05 set with the "+" button and Start move the rotor five
// steps and show +005; a second Start goes on to +010.
void TestEndToEnd::indexerMovesSetDistance()
{
    QVERIFY2(start(), qPrintable(failure()));
    QVERIFY2(waitForRotor(0, 5000), "the rotor does not start at index 0");
    QVERIFY2(switchDemo(QStringLiteral("alt+5")), qPrintable(failure()));
    const QImage zero = m_session->grabClient(ReadoutRect);
    const QList<QImage> zeroGlyphs = readoutGlyphs(zero);
    QVERIFY2(zeroGlyphs.size() == 4, "the readout does not show four characters (+000)");
    // "+000": the digits look alike (the last one touches the label's right edge, so it is
    // compared only with itself).
    QVERIFY(sameGlyph(zeroGlyphs[1], zeroGlyphs[2]));

    for (int i = 0; i < 5; ++i)
        QVERIFY2(m_session->clickClient(UnitsPlusCentre), qPrintable(failure()));
    QVERIFY2(m_session->clickClient(StartButtonCentre), qPrintable(failure()));
    int seen = -2;
    QVERIFY2(waitForRotor(5, 5000, &seen),
             qPrintable(QStringLiteral("after Start with 05 the rotor shows %1, not 5").arg(seen)));
    QImage five;
    QVERIFY2(m_session->waitUntil(
                 [&](const QImage &screen) {
                     five = screen.copy(ReadoutRect.translated(m_session->clientOrigin()));
                     const QList<QImage> g = readoutGlyphs(five);
                     return g.size() == 4 && !sameGlyph(g[3], zeroGlyphs[3]);
                 },
                 3000),
             "the readout's last digit does not change");
    // +005: sign and first two digits as before, the last one no longer a 0.
    const QList<QImage> fiveGlyphs = readoutGlyphs(five);
    QVERIFY(sameGlyph(fiveGlyphs[0], zeroGlyphs[0]) && sameGlyph(fiveGlyphs[1], zeroGlyphs[1]) &&
            sameGlyph(fiveGlyphs[2], zeroGlyphs[2]));

    QVERIFY2(m_session->clickClient(StartButtonCentre), qPrintable(failure()));
    QVERIFY2(waitForRotor(2, 5000, &seen),
             qPrintable(QStringLiteral("after a second Start the rotor shows %1, not 2").arg(seen)));
    // +010: the third character is no longer a 0 and the last is a 0 again.
    QVERIFY2(m_session->waitUntil(
                 [&](const QImage &screen) {
                     const QList<QImage> g =
                         readoutGlyphs(screen.copy(ReadoutRect.translated(m_session->clientOrigin())));
                     return g.size() == 4 && sameGlyph(g[0], zeroGlyphs[0]) &&
                            sameGlyph(g[1], zeroGlyphs[1]) && !sameGlyph(g[2], zeroGlyphs[2]) &&
                            sameGlyph(g[3], zeroGlyphs[3]);
                 },
                 3000),
             "the readout does not show +010 after the second Start");
}

// With no distance set, the third P key press in the indexer shows the warning once:
// closing it, by any of the usual keys, brings no second warning. The P key acts as one
// click, also when the click opens a box while the key is being handled.
void TestEndToEnd::indexerWarnsOncePerPress_data()
{
    QTest::addColumn<QString>("closeKey");
    QTest::newRow("closed by Return") << QStringLiteral("Return");
    QTest::newRow("closed by Space") << QStringLiteral("space");
}

void TestEndToEnd::indexerWarnsOncePerPress()
{
    QFETCH(QString, closeKey);
    const QString warning = QStringLiteral("Message");
    QVERIFY2(start({QStringLiteral("5")}), qPrintable(failure()));
    for (int press = 1; press <= 3; ++press) {
        QVERIFY2(!m_session->windowExists(warning),
                 qPrintable(QStringLiteral("a warning is shown before press %1").arg(press)));
        QVERIFY2(m_session->key(QStringLiteral("p")), qPrintable(failure()));
    }
    QVERIFY2(m_session->waitForWindow(warning, 5000), qPrintable(failure()));
    QVERIFY2(m_session->keyToFocus(closeKey), qPrintable(failure()));
    QVERIFY2(m_session->waitForWindowGone(warning, 5000), qPrintable(failure()));
    // A second warning would come at once; give it a generous moment.
    QElapsedTimer watch;
    watch.start();
    while (watch.elapsed() < 1000) {
        QVERIFY2(!m_session->windowExists(warning), "closing the warning brought a second one");
        QTest::qWait(100);
    }
    QVERIFY2(m_session->windowExists(MainTitle), "the main window is gone");
}

// Every demonstration works from the keyboard alone: the menu keys choose it, the digit
// keys work the coil switches, D and H the translator's inputs, + and - the distance, and
// P the push button, run switch or Start.
void TestEndToEnd::keyboardAloneTurnsRotorEverywhere()
{
    QVERIFY2(start(), qPrintable(failure()));
    QVERIFY2(waitForRotor(0, 5000), "the rotor does not start at index 0");
    auto keys = [this](const QStringList &sequence) {
        for (const QString &k : sequence) {
            if (!m_session->key(k))
                return false;
        }
        return true;
    };
    int seen = -2;
    auto seenText = [&seen](const char *what) {
        return QStringLiteral("%1: the rotor shows %2").arg(QLatin1String(what)).arg(seen);
    };

    // Unipolar: switch 1, then 2 as well: between them.
    QVERIFY2(keys({QStringLiteral("1")}), qPrintable(failure()));
    QVERIFY2(waitForRotor(2, 3000, &seen), qPrintable(seenText("unipolar, key 1")));
    QVERIFY2(keys({QStringLiteral("2")}), qPrintable(failure()));
    QVERIFY2(waitForRotor(3, 3000, &seen), qPrintable(seenText("unipolar, keys 1 and 2")));

    // Bipolar: switch 2 alone points left.
    QVERIFY2(switchDemo(QStringLiteral("alt+2")), qPrintable(failure()));
    QVERIFY2(keys({QStringLiteral("2")}), qPrintable(failure()));
    QVERIFY2(waitForRotor(6, 3000, &seen), qPrintable(seenText("bipolar, key 2")));

    // Translator: backward (D), one press: from up to up-left.
    QVERIFY2(switchDemo(QStringLiteral("alt+3")), qPrintable(failure()));
    QVERIFY2(keys({QStringLiteral("d"), QStringLiteral("p")}), qPrintable(failure()));
    QVERIFY2(waitForRotor(7, 3000, &seen), qPrintable(seenText("translator, D and P")));

    // Oscillator: full steps (H) and run: the rotor passes odd positions only.
    QVERIFY2(switchDemo(QStringLiteral("alt+4")), qPrintable(failure()));
    QVERIFY2(keys({QStringLiteral("h"), QStringLiteral("p")}), qPrintable(failure()));
    // Watched until two positions besides the start have shown, however slowly the
    // screenshots come on a busy machine.
    QSet<int> positions;
    m_session->waitUntil(
        [&](const QImage &screen) {
            const int now = rotorIndex(screen);
            if (now > 0) // 0: where it stood until the first pulse
                positions.insert(now);
            return positions.size() >= 2;
        },
        10000);
    QVERIFY2(keys({QStringLiteral("p")}), qPrintable(failure()));
    QVERIFY2(positions.size() >= 2, "the oscillator does not turn the rotor");
    for (int p : positions)
        QVERIFY2(p % 2 == 1, qPrintable(QStringLiteral("full steps passed position %1").arg(p)));

    // Indexer: distance 02 with +, + then - and + again, and Start.
    QVERIFY2(switchDemo(QStringLiteral("alt+5")), qPrintable(failure()));
    QVERIFY2(keys({QStringLiteral("plus"), QStringLiteral("plus"), QStringLiteral("plus"),
                   QStringLiteral("minus"), QStringLiteral("p")}),
             qPrintable(failure()));
    QVERIFY2(waitForRotor(2, 5000, &seen), qPrintable(seenText("indexer, distance 02")));
}

// A screen reader finds "Coil switch 1" in the tree the program offers through AT-SPI,
// does its action, hears the switch close and the rotor's new description, and the rotor
// turns on screen as after a click.
void TestEndToEnd::screenReaderWorksCoilSwitch()
{
    // A session bus of our own; the accessibility bus is started on it when first asked for.
    QProcess bus;
    bus.setProcessChannelMode(QProcess::SeparateChannels);
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QVERIFY2(bus.waitForStarted(5000), "dbus-daemon does not start");
    auto stopBus = qScopeGuard([&bus] {
        bus.terminate();
        if (!bus.waitForFinished(3000))
            bus.kill();
    });
    QVERIFY2(bus.waitForReadyRead(5000), "dbus-daemon gives no address");
    const QString address = QString::fromLocal8Bit(bus.readLine()).trimmed();
    QVERIFY(!address.isEmpty());

    QProcessEnvironment env = m_session->programEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    env.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    m_session->setProgramEnvironment(env);
    QVERIFY2(start(), qPrintable(failure()));
    QVERIFY2(waitForRotor(0, 5000), "the rotor does not start at index 0");

    QProcess reader;
    QProcessEnvironment readerEnv = QProcessEnvironment::systemEnvironment();
    readerEnv.insert(QStringLiteral("DISPLAY"), m_session->display());
    readerEnv.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    reader.setProcessEnvironment(readerEnv);
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(STEPMOTOR_ATSPI_SCRIPT), QStringLiteral("stepmotor"),
                  QStringLiteral("Coil switch 1"), QStringLiteral("15")});
    QVERIFY2(reader.waitForFinished(30000), "the AT-SPI reader does not finish");
    const QString tree = QString::fromUtf8(reader.readAllStandardOutput());
    qInfo("%s", qPrintable(tree));
    QVERIFY2(reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0,
             qPrintable(QString::fromUtf8(reader.readAllStandardError())));

    // What the unipolar demonstration offers: the switches by name and state, the rotor and
    // the lamp in words; not the circuit picture.
    for (const char *expected :
         {"check box 'Coil switch 1' [not checked]", "check box 'Coil switch 4' [not checked]",
          "check box 'Lamp switch' [not checked]", "image 'Rotor' (rotor pointing up, position 1 of 8)",
          "image 'Lamp' (lamp off)", "action: Toggle",
          // After the action: the switch says it is closed, the rotor where it now points.
          "event: object:state-changed:checked 'Coil switch 1'",
          "event: object:property-change:accessible-description 'Rotor'"})
        QVERIFY2(tree.contains(QLatin1String(expected)), expected);
    QCOMPARE(tree.count(QStringLiteral("image '")), 2);

    int seen = -2;
    QVERIFY2(waitForRotor(2, 5000, &seen),
             qPrintable(QStringLiteral("after the action the rotor shows %1, not 2").arg(seen)));
}

STEPMOTOR_QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
