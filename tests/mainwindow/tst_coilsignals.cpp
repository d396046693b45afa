// SPDX-License-Identifier: GPL-3.0-or-later
// The coil signals: the history the motor handlers feed, the timing diagram window that
// draws it, its menu item, saving and copying.
#include "CoilSignalsPainter.h"
#include "CoilSignalsWindow.h"
#include "FileDialogs.h"
#include "FormFixture.h"
#include "Help.h"
#include "SuiteMain.h"

#include <QAction>
#include <QClipboard>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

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
    void placedBeside_data();
    void placedBeside();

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
    QVERIFY(items.size() >= 2);
    QVERIFY(items[items.size() - 2]->isSeparator());
    QAction *item = items.last();
    QCOMPARE(item, in(m_form).CoilSignals1);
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
    QCOMPARE(QSettings().value(QStringLiteral("CoilSignals/Position")).toPoint(), left);

    // The program ending with the window open keeps its place too.
    w->move(left + QPoint(13, 7));
    QTRY_COMPARE(w->pos(), left + QPoint(13, 7));
    m_form.reset();
    QCOMPARE(QSettings().value(QStringLiteral("CoilSignals/Position")).toPoint(), left + QPoint(13, 7));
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

void TestCoilSignals::placedBeside_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("right") << QRect(100, 100, 636, 480) << QPoint(744, 100);
    QTest::newRow("left") << QRect(1200, 100, 636, 480) << QPoint(1200 - 8 - 600, 100);
    QTest::newRow("below") << QRect(500, 50, 1000, 480) << QPoint(500, 538);
    QTest::newRow("as near as fits") << QRect(0, 300, 1900, 700) << QPoint(0, 1080 - 200);
    QTest::newRow("raised onto the screen") << QRect(100, 1000, 636, 480) << QPoint(744, 880);
}

void TestCoilSignals::placedBeside()
{
    QFETCH(QRect, main);
    QFETCH(QPoint, expected);
    QCOMPARE(CoilSignalsWindow::besidePosition(main, QSize(600, 200), QRect(0, 0, 1920, 1080)), expected);
}

STEPMOTOR_QTEST_MAIN(TestCoilSignals)
#include "tst_coilsignals.moc"
