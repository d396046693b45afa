// SPDX-License-Identifier: GPL-3.0-or-later
// The coil signals: the history the motor handlers feed, the timing diagram window that
// draws it, its menu item, saving and copying.
#include "FileFaults.h"
#include "FormFixture.h"
#include "SuiteMain.h"
#include "TestFiles.h"
#include "mainwindow/CoilSignalsPainter.h"
#include "mainwindow/CoilSignalsWindow.h"
#include "platform/FileDialogs.h"
#include "platform/Help.h"
#include "platform/OnDemand.h"

#include <QAction>
#include <QClipboard>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include <set>

QT_BEGIN_NAMESPACE
// Qt's hooks for tools that follow objects (GammaRay and the like; qhooks_p.h).
extern Q_CORE_EXPORT quintptr qtHookData[];
QT_END_NAMESPACE

using stepcore::ColumnMark;
using stepcore::Demo;
using stepcore::SignalHistory;
using stepcore::SignalRow;

Q_DECLARE_METATYPE(stepcore::Demo)

namespace {

void chooseDemo(TStepperMotorForm &form, Demo demo)
{
    const QList<QAction *> items = {in(form).Switches1, in(form).SwitchesBiPol1, in(form).Translator1,
                                    in(form).Oscillator1, in(form).Indexer1};
    items[int(demo)]->trigger();
}

// Runs a script on the window: "1".."4" clicks that coil switch, "p" is one pulse,
// "@N" puts the indexer at position N with a long move under way.
void runScript(TStepperMotorForm &form, const QString &script)
{
    platform::ImageControl *const switches[] = {in(form).SwitchBox1, in(form).SwitchBox2, in(form).SwitchBox3,
                                                in(form).SwitchBox4};
    for (const QString &token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token == QLatin1String("p")) {
            form.Timer2Timer(in(form).Timer1);
        } else if (token.startsWith(QLatin1Char('@'))) {
            in(form).Position = token.mid(1).toInt();
            in(form).StepsToGo = 50;
        } else {
            const int n = token.toInt();
            QVERIFY2(n >= 1 && n <= 4, qPrintable(token));
            click(switches[n - 1]);
        }
    }
}

// Every row of the history as "LABEL=levels", then the marks ('.', 'R' refused, 'L'
// limit) and the column the rotor picture shows.
QStringList rowsOf(const SignalHistory &h)
{
    QStringList rows;
    for (const SignalRow row : h.rows())
        rows << SignalHistory::rowLabel(h.mode(), row) + QLatin1Char('=') + h.rowText(row);
    QString marks;
    for (int i = 0; i < h.count(); ++i) {
        const ColumnMark m = h.column(i).mark;
        marks += m == ColumnMark::Refused ? QLatin1Char('R')
                 : m == ColumnMark::Limit ? QLatin1Char('L')
                                          : QLatin1Char('.');
    }
    rows << QStringLiteral("marks=") + marks << QStringLiteral("shown=%1").arg(h.shownColumn());
    return rows;
}

bool isTrace(QRgb c)
{
    return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90;
}

QStringList entries(const QString &dir)
{
    QStringList names =
        QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    names.sort();
    return names;
}

// The objects made while it lives that are not destroyed yet, followed through Qt's
// object creation and destruction hooks.
class ObjectsMade
{
public:
    ObjectsMade()
    {
        s_current = this;
        qtHookData[AddQObject] = reinterpret_cast<quintptr>(&added);
        qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&removed);
    }
    ~ObjectsMade()
    {
        qtHookData[AddQObject] = 0;
        qtHookData[RemoveQObject] = 0;
        s_current = nullptr;
    }
    ObjectsMade(const ObjectsMade &) = delete;
    ObjectsMade &operator=(const ObjectsMade &) = delete;

    // Whether this Qt has the hooks and no other follower uses them.
    static bool available()
    {
        return qtHookData[HookDataSize] > RemoveQObject && !qtHookData[AddQObject] &&
               !qtHookData[RemoveQObject];
    }

    // The class names of the objects still alive.
    QStringList alive() const
    {
        const QMutexLocker lock(&m_mutex);
        QStringList names;
        for (const QObject *object : m_objects)
            names << QString::fromLatin1(object->metaObject()->className());
        names.sort();
        return names;
    }

private:
    // The places in qtHookData (QHooks::HookIndex).
    enum HookIndex { HookDataSize = 1, AddQObject = 3, RemoveQObject = 4 };

    static void added(QObject *object)
    {
        const QMutexLocker lock(&s_current->m_mutex);
        s_current->m_objects.insert(object);
    }
    static void removed(QObject *object)
    {
        const QMutexLocker lock(&s_current->m_mutex);
        s_current->m_objects.erase(object);
    }

    static inline ObjectsMade *s_current = nullptr;
    mutable QMutex m_mutex;
    std::set<QObject *> m_objects;
};

} // namespace

class TestCoilSignals : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void history_data();
    void history();
    void ringKeepsTheLast32Steps();
    void menuItemOpensAndCloses();
    void viewDrawsLevels();
    void viewClearsOnChangeOfDemonstration();
    void accessibleDescription();
    void f1AsksForItsOwnTopic();
    void saveAndCopy_data();
    void saveAndCopy();
    void saveRefusesFifo_data();
    void saveRefusesFifo();
    void fullDiskKeepsSavedDiagram_data();
    void fullDiskKeepsSavedDiagram();
    void copyWithoutSvgModuleLeavesNothing();
    void savedPlaceOnScreen_data();
    void savedPlaceOnScreen();

private:
    std::unique_ptr<FormFixture> m_fixture;
    std::unique_ptr<TStepperMotorForm> m_form;
};

void TestCoilSignals::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Halvorn"));
    QCoreApplication::setApplicationName(QStringLiteral("stepmotor-coilsignals-test"));
}

void TestCoilSignals::init()
{
    QSettings().clear();
    m_fixture = std::make_unique<FormFixture>();
    m_form = m_fixture->shown();
}

void TestCoilSignals::cleanup()
{
    m_form.reset();
    m_fixture.reset();
    platform::setSavePictureHandler({});
}

void TestCoilSignals::history_data()
{
    QTest::addColumn<Demo>("demo");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("unipolar, half steps round the clock")
        << Demo::SwitchesU << "1 2 1 3 2 4 3 1 4"
        << QStringList{"S1=110000011",    "S2=011100000",    "S3=000111000", "S4=000001110",
                       "Rotor=234567012", "marks=.........", "shown=8"};
    QTest::newRow("unipolar, opposite coils refused")
        << Demo::SwitchesU << "1 3 3"
        << QStringList{"S1=111", "S2=000", "S3=010", "S4=000", "Rotor=222", "marks=.R.", "shown=2"};
    QTest::newRow("unipolar, refused column is not the one shown")
        << Demo::SwitchesU << "1 3"
        << QStringList{"S1=11", "S2=00", "S3=01", "S4=00", "Rotor=22", "marks=.R", "shown=0"};
    QTest::newRow("unipolar, all open keeps the rotor")
        << Demo::SwitchesU << "4 4"
        << QStringList{"S1=00", "S2=00", "S3=00", "S4=10", "Rotor=00", "marks=..", "shown=1"};
    QTest::newRow("bipolar, 1,3,1,2,3,4,2,1,4,1")
        << Demo::SwitchesB << "1 3 1 2 3 4 2 1 4 1"
        << QStringList{"S1=1100000110",    "S2=0001110000",    "S3=0111000000",
                       "S4=0000011100",    "A=++0---0++0",     "B=0+++0---00",
                       "Rotor=2345670122", "marks=..........", "shown=9"};
    QTest::newRow("bipolar, one bridge shorted")
        << Demo::SwitchesB << "1 2"
        << QStringList{"S1=11", "S2=01", "S3=00", "S4=00", "A=+!", "B=00", "Rotor=22", "marks=.R", "shown=0"};
    QTest::newRow("translator, half steps forward")
        << Demo::Translator << "p p p p p p p p"
        << QStringList{"CLK=11111111", "DIR=00000000", "FULL=00000000",  "Q1=11100000",    "Q2=00111000",
                       "Q3=00001110",  "Q4=10000011",  "Rotor=12345670", "marks=........", "shown=7"};
    QTest::newRow("translator, full steps forward")
        << Demo::Translator << "2 p p p p"
        << QStringList{"CLK=1111", "DIR=0000", "FULL=1111",  "Q1=1100",    "Q2=0110",
                       "Q3=0011",  "Q4=1001",  "Rotor=1357", "marks=....", "shown=3"};
    QTest::newRow("oscillator, half steps backward")
        << Demo::Oscillator << "1 p p p"
        << QStringList{"CLK=111", "DIR=111", "FULL=000",  "Q1=000",    "Q2=001",
                       "Q3=111",  "Q4=100",  "Rotor=765", "marks=...", "shown=2"};
    QTest::newRow("oscillator, full steps backward, then half forward")
        << Demo::Oscillator << "1 2 p p 1 2 p"
        << QStringList{"CLK=111", "DIR=110", "FULL=110",  "Q1=000",    "Q2=010",
                       "Q3=111",  "Q4=100",  "Rotor=756", "marks=...", "shown=2"};
    QTest::newRow("indexer, pulses swallowed by the software limit")
        << Demo::Indexer << "@998 p p p 1 p"
        << QStringList{"CLK=1111", "DIR=0001",   "FULL=0000",           "Q1=1110",    "Q2=0000", "Q3=0000",
                       "Q4=1111",  "Rotor=1110", "Pos=999 999 999 998", "marks=.LL.", "shown=3"};
}

void TestCoilSignals::history()
{
    QFETCH(Demo, demo);
    QFETCH(QString, script);
    QFETCH(QStringList, rows);
    chooseDemo(*m_form, demo);
    QCOMPARE(m_form->signalHistory().count(), 0);
    runScript(*m_form, script);
    QCOMPARE(rowsOf(m_form->signalHistory()), rows);
}

void TestCoilSignals::ringKeepsTheLast32Steps()
{
    chooseDemo(*m_form, Demo::Oscillator);
    for (int i = 0; i < 40; ++i)
        m_form->Timer2Timer(in(m_form).Timer1);
    const SignalHistory &h = m_form->signalHistory();
    QCOMPARE(h.count(), SignalHistory::Capacity);
    QCOMPARE(h.column(0).step, 9);
    QCOMPARE(h.column(SignalHistory::Capacity - 1).step, 40);
    QCOMPARE(h.column(SignalHistory::Capacity - 1).rotor, 40 % 8);
    QCOMPARE(h.shownColumn(), SignalHistory::Capacity - 1);

    // The window's first show draws the switches without a step.
    chooseDemo(*m_form, Demo::SwitchesU);
    m_form->SetSwitches(m_form.get());
    QCOMPARE(h.count(), 0);

    // A shown step that scrolled out leaves no column highlighted.
    chooseDemo(*m_form, Demo::Indexer);
    runScript(*m_form, QStringLiteral("@998 p"));
    for (int i = 0; i < SignalHistory::Capacity; ++i)
        m_form->Timer2Timer(in(m_form).Timer1);
    QVERIFY(in(m_form).LimitReached);
    QCOMPARE(h.shownColumn(), -1);
}

void TestCoilSignals::menuItemOpensAndCloses()
{
    const QList<QAction *> items = in(m_form).N1->actions();
    // After the demonstrations and a separator; the motor lab follows it.
    const int at = static_cast<int>(items.indexOf(in(m_form).CoilSignals1));
    QVERIFY(at >= 1);
    QVERIFY(items[at - 1]->isSeparator());
    QAction *item = items[at];
    QCOMPARE(item->text(), QStringLiteral("Coil &signals"));
    QVERIFY(item->isCheckable());
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    QVERIFY(!m_form->coilSignalsWindow());

    item->trigger();
    CoilSignalsWindow *w = m_form->coilSignalsWindow();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), QStringLiteral("Coil Signals"));
    QVERIFY(w->isWindow());
    QCOMPARE(w->property("helpContext").toInt(), CoilSignalsHelpContext);
    QVERIFY(item->isChecked());

    item->trigger();
    QVERIFY(!w->isVisible());
    QVERIFY(!item->isChecked());

    // Closing the window by its close box unchecks the item; the item opens it again.
    item->trigger();
    QVERIFY(w->isVisible());
    w->close();
    QVERIFY(!item->isChecked());
    const QPoint left = w->pos();
    item->trigger();
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), left);

    // The program ending with the window open keeps its place too: the next run puts its
    // frame's corner there (and makes it as large as the diagram again).
    w->move(left + QPoint(13, 7));
    QTRY_COMPARE(w->pos(), left + QPoint(13, 7));
    const QRect kept = w->frameGeometry();
    m_form.reset();
    m_form = m_fixture->shown();
    in(m_form).CoilSignals1->trigger();
    w = m_form->coilSignalsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_COMPARE(w->frameGeometry().topLeft(), kept.topLeft());
}

void TestCoilSignals::viewDrawsLevels()
{
    in(m_form).CoilSignals1->trigger();
    CoilSignalsWindow *w = m_form->coilSignalsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    runScript(*m_form, QStringLiteral("1 2"));
    const SignalHistory &h = m_form->signalHistory();

    for (const qreal scale : {1.0, 2.0}) {
        const QImage image = scale == 1.0 ? w->view()->grab().toImage().convertToFormat(QImage::Format_RGB32)
                                          : w->picture(scale);
        QCOMPARE(image.size(), coilsignals::diagramSize(h) * scale);
        // A one-pixel line fills whole device pixels: every device pixel it covers is
        // fully trace-dark, so it is crisp at 100% and at 200%.
        auto device = [&](int v) { return qRound(v * scale); };
        auto at = [&](int x, int y) { return image.pixel(device(x), device(y)); };
        auto lineAt = [&](int x, int y) {
            for (int dx = 0; dx < int(scale); ++dx)
                for (int dy = 0; dy < int(scale); ++dy)
                    if (!isTrace(image.pixel(device(x) + dx, device(y) + dy)))
                        return false;
            return true;
        };
        const QRect s1 = coilsignals::rowRect(0), s2 = coilsignals::rowRect(1);
        const int high1 = s1.top() + coilsignals::HighInset, low1 = s1.bottom() - coilsignals::LowInset;
        const int high2 = s2.top() + coilsignals::HighInset, low2 = s2.bottom() - coilsignals::LowInset;
        const int x0 = coilsignals::columnRect(h, 0).center().x();
        const int x1 = coilsignals::columnRect(h, 1).center().x();
        QVERIFY(lineAt(x0, high1)); // S1 on in both columns
        QVERIFY(lineAt(x1, high1));
        QVERIFY(!isTrace(at(x0, low1)));
        QVERIFY(lineAt(x0, low2)); // S2 off, then on
        QVERIFY(lineAt(x1, high2));
        QVERIFY(!isTrace(at(x0, high2)));
        // The rising edge of S2 between the columns.
        QVERIFY(lineAt(coilsignals::columnRect(h, 1).left(), (high2 + low2) / 2));
        // The newest column is the one the rotor shows; the place of a column not yet
        // filled stays white.
        QCOMPARE(QColor(at(x1, (high1 + low1) / 2)), coilsignals::ShownColour);
        QCOMPARE(QColor(at(x0, (high1 + low1) / 2)), QColor(Qt::white));
        QCOMPARE(QColor(at(x0 - coilsignals::ColumnWidth, high1)), QColor(Qt::white));
    }

    // Hovering a column names its step, its levels and the rotor position.
    const QPoint hover = coilsignals::columnRect(h, 0).center();
    QHelpEvent tip(QEvent::ToolTip, hover, w->view()->mapToGlobal(hover));
    QApplication::sendEvent(w->view(), &tip);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Step 1: S1 1, S2 0, S3 0, S4 0, rotor 2"));

    // A refused combination is a marked column, the switches drawn as they are.
    runScript(*m_form, QStringLiteral("3 3"));
    QTRY_VERIFY(w->view()->grab().toImage().pixel(coilsignals::columnRect(h, 2).center().x(),
                                                  coilsignals::rowRect(0).center().y()) ==
                coilsignals::RefusedColour.rgb());
}

void TestCoilSignals::viewClearsOnChangeOfDemonstration()
{
    in(m_form).CoilSignals1->trigger();
    CoilSignalsWindow *w = m_form->coilSignalsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    runScript(*m_form, QStringLiteral("1 2 1"));
    auto darkInColumns = [&] {
        const QImage image = w->view()->grab().toImage();
        const QRect area(coilsignals::Margin + coilsignals::LabelWidth, coilsignals::Margin,
                         SignalHistory::Capacity * coilsignals::ColumnWidth,
                         image.height() - 2 * coilsignals::Margin);
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                dark += isTrace(image.pixel(x, y));
        return dark;
    };
    QVERIFY(darkInColumns() > 0);
    const QSize switchesSize = w->view()->size();

    chooseDemo(*m_form, Demo::Indexer);
    QCOMPARE(m_form->signalHistory().count(), 0);
    QTRY_COMPARE(w->view()->size(), coilsignals::diagramSize(m_form->signalHistory()));
    QVERIFY(w->view()->size().height() > switchesSize.height());
    QCOMPARE(darkInColumns(), 0);
}

void TestCoilSignals::accessibleDescription()
{
    in(m_form).CoilSignals1->trigger();
    CoilSignalsWindow *w = m_form->coilSignalsWindow();
    QCOMPARE(w->accessibleName(), QStringLiteral("Coil Signals"));
    chooseDemo(*m_form, Demo::Translator);
    runScript(*m_form, QStringLiteral("2 p p"));
    const QString expected = QStringLiteral("Step 2: DIR 0, FULL 1, Q1 1, Q2 1, Q3 0, Q4 0, rotor 3");
    QCOMPARE(m_form->signalHistory().describe(1), expected);
    // Not at every step: a burst of steps gives one update a little later.
    QVERIFY(w->accessibleDescription() != expected);
    QTRY_COMPARE(w->accessibleDescription(), expected);
}

void TestCoilSignals::f1AsksForItsOwnTopic()
{
    QList<platform::HelpRequest> requests;
    platform::setHelpHandler([&](const platform::HelpRequest &r) { requests << r; });
    in(m_form).CoilSignals1->trigger();
    CoilSignalsWindow *w = m_form->coilSignalsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QApplication::setActiveWindow(w);
    QTRY_COMPARE(QApplication::activeWindow(), w);
    QTest::keyClick(w, Qt::Key_F1);
    platform::setHelpHandler({});
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].command, platform::HELP_CONTEXT);
    QCOMPARE(requests[0].data, quintptr(CoilSignalsHelpContext));
}

void TestCoilSignals::saveAndCopy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("written");
    QTest::newRow("png by type") << "diagram" << 0 << "diagram.png";
    QTest::newRow("svg by type") << "diagram" << 1 << "diagram.svg";
    QTest::newRow("name's extension wins") << "diagram.svg" << 0 << "diagram.svg";
}

void TestCoilSignals::saveAndCopy()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, written);
    QTemporaryDir dir;
    chooseDemo(*m_form, Demo::Oscillator);
    runScript(*m_form, QStringLiteral("p p p"));
    in(m_form).CoilSignals1->trigger();
    CoilSignalsWindow *w = m_form->coilSignalsWindow();
    platform::SavePictureRequest asked;
    platform::setSavePictureHandler([&](const platform::SavePictureRequest &r) {
        asked = r;
        return platform::SavePictureAnswer{true, dir.filePath(name), type};
    });
    w->saveAction()->trigger();
    QCOMPARE(asked.fileTypes.size(), 2);
    QVERIFY(m_fixture->messages.isEmpty());
    const QString path = dir.filePath(written);
    QVERIFY(QFileInfo::exists(path));
    const QSize size = coilsignals::diagramSize(m_form->signalHistory());
    if (written.endsWith(QLatin1String(".png"))) {
        QCOMPARE(QImage(path), w->picture());
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.contains("<svg"));
        QVERIFY(svg.contains(
            QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(size.width()).arg(size.height()).toLatin1()));
    }

    // A file that cannot be written is an error, not a silent success.
    platform::setSavePictureHandler([&](const platform::SavePictureRequest &) {
        return platform::SavePictureAnswer{true, dir.filePath(QStringLiteral("no/such/folder/") + name),
                                           type};
    });
    w->saveAction()->trigger();
    QCOMPARE(m_fixture->messages.size(), 1);

    w->copyAction()->trigger();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), size);
    QVERIFY(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
}

void TestCoilSignals::saveRefusesFifo_data()
{
    QTest::addColumn<QString>("fifoName");
    QTest::addColumn<QString>("name"); // a symbolic link to the FIFO where they differ
    QTest::addColumn<int>("type");
    QTest::newRow("FIFO, PNG") << "pipe.png"
                               << "pipe.png" << 0;
    QTest::newRow("FIFO, SVG") << "pipe.svg"
                               << "pipe.svg" << 1;
    QTest::newRow("symbolic link to a FIFO, PNG") << "pipe"
                                                  << "link.png" << 0;
    QTest::newRow("symbolic link to a FIFO, SVG") << "pipe"
                                                  << "link.svg" << 1;
}

// A FIFO is not a file to save into: refused at once with the error box, nothing written
// into it. The test holds the FIFO's reading end, so a save that opened it anyway would
// fill it instead of waiting for a reader.
void TestCoilSignals::saveRefusesFifo()
{
    QFETCH(QString, fifoName);
    QFETCH(QString, name);
    QFETCH(int, type);
    QTemporaryDir dir;
    const HeldFifo fifo(dir.filePath(fifoName));
    QVERIFY(fifo.isValid());
    if (name != fifoName)
        QVERIFY(QFile::link(fifoName, dir.filePath(name)));
    const QStringList before = entries(dir.path());
    in(m_form).CoilSignals1->trigger();
    CoilSignalsWindow *w = m_form->coilSignalsWindow();
    const QString path = dir.filePath(name);
    platform::setSavePictureHandler([&](const platform::SavePictureRequest &) {
        return platform::SavePictureAnswer{true, path, type};
    });

    w->saveAction()->trigger();

    QCOMPARE(m_fixture->messages.size(), 1);
    QCOMPARE(m_fixture->messages.at(0).text, QStringLiteral("Cannot create file %1.").arg(path));
    QCOMPARE(m_fixture->messages.at(0).icon, platform::MessageIcon::Error);
    QCOMPARE(fifo.received(), QByteArray());
    QCOMPARE(entries(dir.path()), before);
}

void TestCoilSignals::fullDiskKeepsSavedDiagram_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "diagram.png";
    QTest::newRow("SVG") << "diagram.svg";
}

// The disk fills up while the diagram is saved over an earlier one: the error box says so,
// the earlier file stays as it was and nothing else is left in the folder.
void TestCoilSignals::fullDiskKeepsSavedDiagram()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QByteArray earlier = "the diagram saved before";
    writeFile(path, earlier);
    in(m_form).CoilSignals1->trigger();
    CoilSignalsWindow *w = m_form->coilSignalsWindow();
    platform::setSavePictureHandler([&](const platform::SavePictureRequest &) {
        return platform::SavePictureAnswer{true, path, 0};
    });

    bool full = false;
    {
        const FullDisk disk;
        full = disk.isActive();
        w->saveAction()->trigger();
    }

    QVERIFY(full);
    QCOMPARE(m_fixture->messages.size(), 1);
    QCOMPARE(m_fixture->messages.at(0).text, QStringLiteral("Cannot write the file %1.").arg(path));
    QCOMPARE(readAll(path), earlier);
    QCOMPARE(entries(dir.path()), QStringList{name});
}

// Without the module there is no SVG and so no copy: the error box says why, and the
// clipboard data begun for the copy is not left behind.
void TestCoilSignals::copyWithoutSvgModuleLeavesNothing()
{
    QVERIFY(ObjectsMade::available());
    in(m_form).CoilSignals1->trigger();
    CoilSignalsWindow *w = m_form->coilSignalsWindow();
    w->copyAction()->trigger(); // the clipboard and the module are there from now on
    QVERIFY(m_fixture->messages.isEmpty());
    platform::setOnDemandLoadFailure(QStringLiteral("not in this test"));

    QStringList alive;
    {
        const ObjectsMade made;
        w->copyAction()->trigger();
        alive = made.alive();
    }

    QCOMPARE(m_fixture->messages.size(), 1);
    QCOMPARE(m_fixture->messages.at(0).text,
             QStringLiteral("The help, print and SVG module could not be loaded: not in this test."));
    QCOMPARE(alive, QStringList());
    // The earlier copy is still on the clipboard.
    QVERIFY(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/svg+xml")).contains("<svg"));
}

void TestCoilSignals::savedPlaceOnScreen_data()
{
    QTest::addColumn<QByteArray>("saved");
    QWidget offScreen;
    offScreen.setGeometry(5000, 5000, 300, 100);
    QTest::newRow("nothing saved") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x01\xd9\xd0\xcb not a window's place");
    QTest::newRow("off every screen") << offScreen.saveGeometry();
}

// Whatever was saved, the window opens with its title bar on the screen.
void TestCoilSignals::savedPlaceOnScreen()
{
    QFETCH(QByteArray, saved);
    QSettings().setValue(QStringLiteral("CoilSignals/Geometry"), saved);
    in(m_form).CoilSignals1->trigger();
    CoilSignalsWindow *w = m_form->coilSignalsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QRect frame = w->frameGeometry();
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), w->geometry().top() - frame.top()));
    QVERIFY2(w->screen()->availableGeometry().contains(titleBar),
             qPrintable(QStringLiteral("frame at (%1,%2)").arg(frame.x()).arg(frame.y())));
}

STEPMOTOR_QTEST_MAIN(TestCoilSignals)
#include "tst_coilsignals.moc"
