// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end: the help viewer opened with F1, and the about box from the "?" menu, in the
// real program under its own X display, driven with real key presses and mouse clicks.

#include "E2eColours.h"
#include "E2eSuite.h"
#include "SuiteMain.h"
#include "core/Scenes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <memory>

#include <csignal>

namespace {

const QString HelpFile = QStringLiteral("RUDEVUREVUR.HLP");
// The viewer names the program's help in its title.
const QString ViewerTitle = QStringLiteral("Stepper Motor Demonstrations \u2013 Help");
// The demonstrations' circuit pictures as the help file holds them.
const QString ScenePictures = QStringLiteral(STEPMOTOR_HELP_PICTURES_DIR);
const QString AboutTitle = QStringLiteral("About this Program");
constexpr int WindowTimeoutMs = 10000;

// The about box: its client area, the turning globe (34x34 frames drawn at (1,1) in the
// paint box at (14,151)) and the Close button.
const QSize AboutClientSize(401, 222);
const QRect GlobeRect(QPoint(14 + 1, 151 + 1), QSize(34, 34));
const QRect CloseButtonRect(QPoint(315, 176), QSize(69, 25));

bool isGlobeBlue(QRgb c)
{
    return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60;
}
bool isGlobeGreen(QRgb c)
{
    return qGreen(c) > 200 && qRed(c) < 60 && qBlue(c) < 60;
}
bool showsGlobe(const QImage &frame)
{
    return e2e::countPixels(frame, isGlobeBlue) > 40 && e2e::countPixels(frame, isGlobeGreen) > 10;
}

// The colour of links in the topics (#0033cc), smoothed toward white at the letters' edges.
bool isLink(QRgb c)
{
    return qBlue(c) > 150 && qRed(c) < 110 && qGreen(c) < 130 && qBlue(c) - qRed(c) > 90;
}

// Where `part` appears in `image`, pixel for pixel; a null point when it does not.
QPoint findPicture(const QImage &image, const QImage &part)
{
    const QImage hay = image.convertToFormat(QImage::Format_RGB32);
    const QImage needle = part.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + needle.height() <= hay.height(); ++y) {
        for (int x = 0; x + needle.width() <= hay.width(); ++x) {
            bool same = true;
            for (int j = 0; j < needle.height() && same; ++j) {
                const auto *a = reinterpret_cast<const QRgb *>(hay.constScanLine(y + j)) + x;
                const auto *b = reinterpret_cast<const QRgb *>(needle.constScanLine(j));
                same = std::equal(b, b + needle.width(), a,
                                  [](QRgb p, QRgb q) { return (p & 0xffffff) == (q & 0xffffff); });
            }
            if (same)
                return QPoint(x, y);
        }
    }
    return {};
}

// Runs of columns (or rows) that hold ink, merged across gaps of up to `gap` pixels.
QList<QPair<int, int>> inkRuns(const QImage &image, Qt::Orientation along, int gap)
{
    const int length = along == Qt::Horizontal ? image.width() : image.height();
    const int across = along == Qt::Horizontal ? image.height() : image.width();
    QList<QPair<int, int>> runs;
    for (int i = 0; i < length; ++i) {
        bool ink = false;
        for (int j = 0; j < across && !ink; ++j)
            ink = e2e::isInk(along == Qt::Horizontal ? image.pixel(i, j) : image.pixel(j, i));
        if (!ink)
            continue;
        if (!runs.isEmpty() && i - runs.last().second <= gap + 1)
            runs.last().second = i;
        else
            runs.append({i, i});
    }
    return runs;
}

enum class HelpAsked { InWindow, OnOscillatorItem };
enum class AboutChosen { ByKeys, ByMouse };

} // namespace

Q_DECLARE_METATYPE(HelpAsked)
Q_DECLARE_METATYPE(AboutChosen)

class TestEndToEndHelp : public E2eSuite
{
    Q_OBJECT
public:
    // A screen with room for the viewer's contents and index beside its topic, next to the
    // main window (on a smaller one it shows one or the other: tst_helpviewer).
    TestEndToEndHelp() : E2eSuite(QStringLiteral("tst_e2e_help"), QSize(1920, 1080)) {}

private slots:
    void f1ShowsTopicOfContext_data();
    void f1ShowsTopicOfContext();
    void f1ThenOneClickReachesEachDemonstration();
    void aboutBoxGlobeTurnsAndCloses_data();
    void aboutBoxGlobeTurnsAndCloses();
    void signalEndsAndCleansUp_data();
    void signalEndsAndCleansUp();

private:
    // The part of the viewer that its topic browser fills, on the screen.
    QRect topicRect(unsigned long viewer);
    // Waits until the topic on screen is drawn (two looks agree) and is not `other`.
    bool waitForTopic(const QRect &rect, const QImage &other, QImage *topic, int timeoutMs);
    // "?" > "Index" in the main window: the viewer comes up with its search field focused.
    bool openIndexFromMenu();
    // Looks `word` up in the viewer's index and waits for a topic other than `shown`.
    bool showIndexEntry(const QString &word, const QRect &rect, const QImage &shown, QImage *topic);
    // Screen places of the menu titles in the main window's menu bar; the screenshot
    // looked at is left in `screen`.
    QList<QPoint> menuTitles(QImage *screen);
    // Opens the "?" menu with a click on its title and clicks "About".
    bool clickAboutInMenu();
};

void TestEndToEndHelp::signalEndsAndCleansUp_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

// At start the program removes the help collections that ended runs left behind and keeps
// those of runs still going. A signal ends it as a close does: the collection of its open
// help viewer goes with it.
void TestEndToEndHelp::signalEndsAndCleansUp()
{
    QFETCH(int, signal);
    QDir cache(m_home + QStringLiteral("/.cache/Halvorn/stepmotor"));
    // A process id that no process has any more.
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    QVERIFY(ended.waitForStarted(10000));
    const qint64 endedPid = ended.processId();
    QVERIFY(ended.waitForFinished(10000));
    const QString stale = QStringLiteral("help-%1-Ab3dEf").arg(endedPid);
    const QString alive = QStringLiteral("help-%1-Ab3dEf").arg(QCoreApplication::applicationPid());
    const QString older = QStringLiteral("help-Xy7zQw");
    for (const QString &name : {stale, alive, older}) {
        QVERIFY(cache.mkpath(name));
        QFile collection(cache.filePath(name + QStringLiteral("/help.qhc")));
        QVERIFY(collection.open(QIODevice::WriteOnly));
        collection.write("left behind");
    }

    QVERIFY2(start(), qPrintable(failure()));
    const QStringList helpFolders{QStringLiteral("help-*")};
    QCOMPARE(cache.entryList(helpFolders, QDir::Dirs), QStringList{alive});

    QVERIFY2(m_session->key(QStringLiteral("F1")), qPrintable(failure()));
    QVERIFY2(m_session->waitForWindow(ViewerTitle, WindowTimeoutMs), qPrintable(failure()));
    QCOMPARE(cache.entryList(helpFolders, QDir::Dirs).size(), 2);

    bool ok = false;
    const qint64 pid =
        m_session
            ->runTool(QStringLiteral("xdotool"),
                      {QStringLiteral("getwindowpid"), QString::number(m_session->mainWindow())}, &ok)
            .trimmed()
            .toLongLong(&ok);
    QVERIFY2(ok && pid > 0, "the main window names no process");
    QCOMPARE(::kill(pid_t(pid), signal), 0);
    QVERIFY2(m_session->waitForProgramExit(WindowTimeoutMs), "the program still runs after the signal");
    QCOMPARE(cache.entryList(helpFolders, QDir::Dirs), QStringList{alive});
}

QRect TestEndToEndHelp::topicRect(unsigned long viewer)
{
    // The browser takes the right part of the viewer under its tool bar, beside the
    // contents and index; a margin keeps its frame (drawn differently with the focus) out.
    const QRect client = m_session->clientWindowGeometry(viewer);
    if (!client.isValid())
        return {};
    constexpr int ToolBar = 56;
    // The panes are under 310 px wide beside a topic.
    constexpr int PanesPx = 310;
    const int left = qMax(client.width() * 2 / 5, PanesPx);
    return QRect(client.left() + left, client.top() + ToolBar, client.width() - left - 12,
                 client.height() - ToolBar - 12);
}

bool TestEndToEndHelp::waitForTopic(const QRect &rect, const QImage &other, QImage *topic, int timeoutMs)
{
    QImage previous;
    return m_session->waitUntil(
        [&](const QImage &screen) {
            const QImage now = screen.copy(rect);
            const bool drawn = now == previous && now != other && e2e::countPixels(now, e2e::isInk) > 200;
            previous = now;
            *topic = now;
            return drawn;
        },
        timeoutMs);
}

bool TestEndToEndHelp::openIndexFromMenu()
{
    // Alt+P opens the "Print" menu; the "?" menu is the next one to the right.
    return m_session->key(QStringLiteral("alt+p")) && m_session->keyToFocus(QStringLiteral("Right")) &&
           m_session->keyToFocus(QStringLiteral("i"));
}

bool TestEndToEndHelp::showIndexEntry(const QString &word, const QRect &rect, const QImage &shown,
                                      QImage *topic)
{
    if (!m_session->keyToFocus(QStringLiteral("ctrl+a")) || !m_session->typeToFocus(word))
        return false;
    // The index is filled in the background: Return picks the entry once it is listed.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!m_session->keyToFocus(QStringLiteral("Return")))
            return false;
        if (waitForTopic(rect, shown, topic, 2000))
            return true;
    }
    return false;
}

QList<QPoint> TestEndToEndHelp::menuTitles(QImage *screen)
{
    const QRect window = m_session->clientWindowGeometry(m_session->mainWindow());
    const QPoint origin = m_session->clientOrigin();
    *screen = m_session->screenshot();
    if (!window.isValid() || origin.y() <= window.top() || screen->isNull()) {
        qWarning() << "no menu bar found in the main window at" << window;
        return {};
    }
    // The titles are the runs of ink in the menu bar, which lies above the client area.
    const QRect bar(window.left(), window.top(), window.width(), origin.y() - window.top());
    QList<QPoint> titles;
    const QList<QPair<int, int>> runs = inkRuns(screen->copy(bar), Qt::Horizontal, 8);
    for (const auto &run : runs)
        titles.append(QPoint(bar.left() + (run.first + run.second) / 2, bar.center().y()));
    if (titles.size() != 4)
        qWarning() << "menu titles seen at" << titles;
    return titles;
}

bool TestEndToEndHelp::clickAboutInMenu()
{
    // "Exit", "Demonstration", "Print" and "?".
    QImage before;
    const QList<QPoint> titles = menuTitles(&before);
    if (titles.size() != 4)
        return false;
    const QPoint title = titles.at(3);
    if (!m_session->clickScreen(title))
        return false;

    // The menu is what changed below the menu bar; its last line of text is "About".
    const QRect window = m_session->clientWindowGeometry(m_session->mainWindow());
    const QPoint origin = m_session->clientOrigin();
    const QRect below(window.left(), origin.y(), window.width(), window.bottom() - origin.y());
    QRect menu;
    QList<QPair<int, int>> lines;
    const bool open = m_session->waitUntil(
        [&](const QImage &screen) {
            const QImage was = before.copy(below);
            const QImage now = screen.copy(below);
            QRect changed;
            for (int y = 0; y < now.height(); ++y)
                for (int x = 0; x < now.width(); ++x)
                    if (now.pixel(x, y) != was.pixel(x, y))
                        changed |= QRect(x, y, 1, 1);
            if (changed.isEmpty() || changed != menu) {
                menu = changed;
                return false;
            }
            // Inside the menu's frame.
            lines = inkRuns(now.copy(menu.adjusted(4, 4, -4, -4)), Qt::Vertical, 2);
            return lines.size() == 3;
        },
        3000);
    if (!open)
        return false;
    const QPoint about(below.left() + menu.left() + menu.width() / 4,
                       below.top() + menu.top() + 4 + (lines.last().first + lines.last().second) / 2);
    return m_session->clickScreen(about);
}

void TestEndToEndHelp::f1ShowsTopicOfContext_data()
{
    QTest::addColumn<HelpAsked>("asked");
    // The index entry that leads to the topic expected, and one that leads elsewhere.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("otherEntry");
    QTest::newRow("in the main window")
        << HelpAsked::InWindow << QStringLiteral("main window") << QStringLiteral("oscillator");
    QTest::newRow("on the Oscillator item")
        << HelpAsked::OnOscillatorItem << QStringLiteral("oscillator") << QStringLiteral("main window");
}

// F1 opens the help viewer at the topic of the context asked for: the main window's own
// topic, or the topic of the menu item highlighted. The page shown is the one that the
// viewer's index leads to for that topic, and not the one it leads to for another.
void TestEndToEndHelp::f1ShowsTopicOfContext()
{
    QFETCH(HelpAsked, asked);
    QFETCH(QString, entry);
    QFETCH(QString, otherEntry);
    const QString helpFile = QFileInfo(QStringLiteral(STEPMOTOR_BINARY)).dir().filePath(HelpFile);
    QVERIFY2(QFile::exists(helpFile), qPrintable(helpFile + QStringLiteral(" is not built")));
    QVERIFY2(start(), qPrintable(failure()));
    QVERIFY2(!m_session->windowExists(ViewerTitle), "a help viewer is shown before F1");

    if (asked == HelpAsked::InWindow) {
        QVERIFY2(m_session->key(QStringLiteral("F1")), qPrintable(failure()));
    } else {
        // "&Demonstration" opened with a click has no item highlighted; the fourth is
        // "&Oscillator".
        QImage shot;
        const QList<QPoint> titles = menuTitles(&shot);
        QCOMPARE(titles.size(), 4);
        const QPoint demonstration = titles.at(1);
        const QRect window = m_session->clientWindowGeometry(m_session->mainWindow());
        QVERIFY2(m_session->clickScreen(demonstration), qPrintable(failure()));
        // The menu takes keys once it is shown.
        QVERIFY2(m_session->waitUntil(
                     [&](const QImage &screen) {
                         const QRect under(window.left(), m_session->clientOrigin().y(), window.width(), 60);
                         return screen.copy(under) != shot.copy(under);
                     },
                     3000),
                 qPrintable(failure()));
        for (int i = 0; i < 4; ++i)
            QVERIFY2(m_session->keyToFocus(QStringLiteral("Down")), qPrintable(failure()));
        QVERIFY2(m_session->keyToFocus(QStringLiteral("F1")), qPrintable(failure()));
    }

    const unsigned long viewer = m_session->waitForWindow(ViewerTitle, WindowTimeoutMs);
    QVERIFY2(viewer, qPrintable(failure()));
    // Its collection lives in the program's cache folder while it is open.
    const QDir cache(m_home + QStringLiteral("/.cache/Halvorn/stepmotor"));
    QVERIFY2(!cache.entryList({QStringLiteral("help-*")}, QDir::Dirs).isEmpty(),
             qPrintable(cache.path() + QStringLiteral(" holds no help collection")));

    const QRect rect = topicRect(viewer);
    QVERIFY2(rect.isValid(), qPrintable(failure()));
    QImage asked1;
    QVERIFY2(waitForTopic(rect, QImage(), &asked1, WindowTimeoutMs), qPrintable(failure()));

    // The index, with the other topic's entry and then the expected one.
    QVERIFY2(openIndexFromMenu(), qPrintable(failure()));
    // The viewer comes back to the front, still at the same topic.
    QVERIFY2(m_session->waitUntil([&](const QImage &screen) { return screen.copy(rect) == asked1; },
                                  WindowTimeoutMs),
             "the viewer did not come back at its topic after \"?\" > \"Index\"");
    QImage other;
    QVERIFY2(
        showIndexEntry(otherEntry, rect, asked1, &other),
        qPrintable(QStringLiteral("the index entry \"%1\" shows no other page than F1 did").arg(otherEntry)));
    QImage expected;
    QVERIFY2(showIndexEntry(entry, rect, other, &expected),
             qPrintable(QStringLiteral("the index entry \"%1\" shows no page").arg(entry)));
    const int differing = e2e::differingPixels(asked1, expected);
    if (differing != 0) {
        asked1.save(QDir::temp().filePath(QStringLiteral("tst_e2e_help-f1.png")));
        expected.save(QDir::temp().filePath(QStringLiteral("tst_e2e_help-index.png")));
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("F1 showed another page than the index entry \"%1\": "
                                                       "%2 pixels differ (pictures left in the temp folder)")
                                            .arg(entry)
                                            .arg(differing)));
    QVERIFY2(m_session->programRunning(), "the program ended");
}

// F1 in each demonstration opens the main window's topic (context 10); one click on the
// shown demonstration's link there brings its topic, recognised by its circuit picture.
// One program start, the five demonstrations in turn.
void TestEndToEndHelp::f1ThenOneClickReachesEachDemonstration()
{
    QStringList names;
    for (int i = 0; i < stepcore::DemoCount; ++i)
        names.append(stepcore::scene(static_cast<stepcore::Demo>(i)).helpTopic);
    // A part of each circuit that tells it from the other four: the lower middle, where
    // the switches, the translator, the oscillator and the indexer are drawn.
    const QRect telling(150, 180, 180, 110);
    QList<QImage> parts;
    for (const QString &name : names) {
        const QImage picture(QDir(ScenePictures).filePath(name + QStringLiteral(".png")));
        QVERIFY2(!picture.isNull(), qPrintable(name));
        parts.append(picture.copy(telling));
    }
    for (int i = 0; i < parts.size(); ++i)
        for (int j = i + 1; j < parts.size(); ++j)
            QVERIFY2(parts[i] != parts[j], qPrintable(names[i] + " looks like " + names[j]));

    QVERIFY2(start(), qPrintable(failure()));
    QImage shown;
    for (int demo = 1; demo <= 5; ++demo) {
        const QString name = names[demo - 1];
        QVERIFY2(m_session->key(QStringLiteral("alt+%1").arg(demo)), qPrintable(failure()));
        QVERIFY2(m_session->key(QStringLiteral("F1")), qPrintable(failure()));
        const unsigned long viewer = m_session->waitForWindow(ViewerTitle, WindowTimeoutMs);
        QVERIFY2(viewer, qPrintable(failure()));
        if (demo == 1) {
            // Beside the main window the viewer is too narrow for the five links on a line
            // each: made larger, as a reader would.
            m_session->runTool(QStringLiteral("xdotool"),
                               {QStringLiteral("windowsize"), QStringLiteral("--sync"),
                                QString::number(viewer), QStringLiteral("880"), QStringLiteral("600")});
            QVERIFY2(m_session->settledClientGeometry(viewer, WindowTimeoutMs).isValid(),
                     qPrintable(failure()));
        }
        const QRect client = m_session->clientWindowGeometry(viewer);
        const QRect rect = topicRect(viewer);
        QImage mainTopic;
        QVERIFY2(waitForTopic(rect, shown, &mainTopic, WindowTimeoutMs), qPrintable(failure()));

        // The links at the top of the topic, by their underlines (long runs of link colour):
        // the five demonstrations in order.
        QList<QPoint> underlines;
        for (int y = 0; y < mainTopic.height() && underlines.size() < 5; ++y) {
            if (!underlines.isEmpty() && y <= underlines.last().y() + 1)
                continue; // the same underline, drawn two pixels thick
            int run = 0;
            for (int x = 0; x < mainTopic.width(); ++x) {
                run = isLink(mainTopic.pixel(x, y)) ? run + 1 : 0;
                if (run == 15) {
                    underlines.append(QPoint(x - 14, y));
                    break;
                }
            }
        }
        QVERIFY2(underlines.size() == 5, qPrintable(QStringLiteral("%1 links seen").arg(underlines.size())));
        const QPoint click = rect.topLeft() + underlines.at(demo - 1) + QPoint(6, -4);
        QVERIFY2(m_session->clickScreen(click), qPrintable(failure()));

        QPoint found;
        const bool reached = m_session->waitUntil(
            [&](const QImage &screen) {
                found = findPicture(screen.copy(client), parts[demo - 1]);
                return !found.isNull();
            },
            WindowTimeoutMs);
        if (!reached)
            mainTopic.save(QDir::temp().filePath(QStringLiteral("tst_e2e_help-links.png")));
        QVERIFY2(reached, qPrintable(QStringLiteral("one click from F1 in demonstration %1 did not "
                                                    "show the %2 topic")
                                         .arg(demo)
                                         .arg(name)));
        shown = m_session->lastScreenshot().copy(rect);
    }
    QVERIFY2(m_session->programRunning(), "the program ended");
}

void TestEndToEndHelp::aboutBoxGlobeTurnsAndCloses_data()
{
    QTest::addColumn<AboutChosen>("chosen");
    QTest::addColumn<QString>("closeKeys"); // empty: a click on Close
    QTest::newRow("menu keys") << AboutChosen::ByKeys << QString();
    QTest::newRow("mouse clicks") << AboutChosen::ByMouse << QString();
    // The focused Close button takes Return and Space; Alt+C is its access key.
    QTest::newRow("menu keys, closed by Return") << AboutChosen::ByKeys << QStringLiteral("Return");
    QTest::newRow("menu keys, closed by Space") << AboutChosen::ByKeys << QStringLiteral("space");
    QTest::newRow("menu keys, closed by Alt+C") << AboutChosen::ByKeys << QStringLiteral("alt+c");
    QTest::newRow("menu keys, closed by Escape") << AboutChosen::ByKeys << QStringLiteral("Escape");
}

// "?" > "About" shows the about box, in which the globe turns; its Close button closes it
// and the program goes on.
void TestEndToEndHelp::aboutBoxGlobeTurnsAndCloses()
{
    QFETCH(AboutChosen, chosen);
    QFETCH(QString, closeKeys);
    QVERIFY2(start(), qPrintable(failure()));
    QVERIFY2(!m_session->windowExists(AboutTitle), "an about box is shown before it is asked for");

    if (chosen == AboutChosen::ByKeys) {
        // Alt+P opens the "Print" menu; the "?" menu is the next one to the right.
        QVERIFY2(m_session->key(QStringLiteral("alt+p")), qPrintable(failure()));
        QVERIFY2(m_session->keyToFocus(QStringLiteral("Right")), qPrintable(failure()));
        QVERIFY2(m_session->keyToFocus(QStringLiteral("a")), qPrintable(failure()));
    } else {
        QVERIFY2(clickAboutInMenu(), qPrintable(failure()));
    }

    const unsigned long box = m_session->waitForWindow(AboutTitle, WindowTimeoutMs);
    QVERIFY2(box, qPrintable(failure()));
    const QRect client = m_session->settledClientGeometry(box, WindowTimeoutMs);
    QVERIFY2(client.isValid(), qPrintable(failure()));
    QCOMPARE(client.size(), AboutClientSize);
    const QRect globe = GlobeRect.translated(client.topLeft());

    // The globe turns: several different frames, each of blue sea and green land.
    QList<QImage> frames;
    QImage last;
    const bool turning = m_session->waitUntil(
        [&](const QImage &screen) {
            const QImage frame = screen.copy(globe);
            last = frame;
            if (showsGlobe(frame) && !frames.contains(frame))
                frames.append(frame);
            return frames.size() >= 3;
        },
        5000);
    if (!turning)
        last.save(QDir::temp().filePath(QStringLiteral("tst_e2e_help-globe.png")));
    QVERIFY2(turning, qPrintable(QStringLiteral("%1 different globe frames seen").arg(frames.size())));

    if (closeKeys.isEmpty())
        QVERIFY2(m_session->clickScreen(client.topLeft() + CloseButtonRect.center()), qPrintable(failure()));
    else
        QVERIFY2(m_session->keyToFocus(closeKeys), qPrintable(failure()));
    QVERIFY2(m_session->waitForWindowGone(AboutTitle, WindowTimeoutMs), qPrintable(failure()));
    QVERIFY2(!m_session->waitForProgramExit(700), "the program ended with the about box");
    QVERIFY2(m_session->windowExists(MainTitle), "the main window is gone");
}

STEPMOTOR_QTEST_GUILESS_MAIN(TestEndToEndHelp)
#include "tst_e2e_help.moc"
