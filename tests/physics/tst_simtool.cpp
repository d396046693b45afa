// SPDX-License-Identifier: GPL-3.0-or-later
// stepmotor-sim run as a process: what it writes, its summary, the lesson of start versus
// ramp, the pull-out table, bad input refused with a message, status 2 and no file, and its
// messages and help in the language the program speaks.
#include "SuiteMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

constexpr int BadInputStatus = 2;
// Generous: the machine may be loaded; a run of the tool takes a fraction of a second.
constexpr int FinishMs = 120000;
const QByteArray CsvHeader = "t_s,pulses,commanded_deg,rotor_deg,speed_rpm,ia_A,ib_A,torque_Nm";
const QStringList SummaryKeys = {"pulses",       "commanded_deg", "rotor_deg",
                                 "missed_steps", "max_speed_rpm", "peak_current_A"};

struct Outcome {
    bool finished = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The desktop a run sees: the locale `lang` (LANG; from the folder `localePath` when one is
// given) with `language` as its language (LANGUAGE, none when empty), and a settings folder
// of its own, where the program's settings file holds the language `setting` when one is
// given.
struct Desktop {
    QString language = QStringLiteral("en");
    QString setting;
    QString lang = QStringLiteral("C");
    QString localePath;
};

Outcome runTool(const QStringList &args, const QString &folder, const Desktop &desktop = {})
{
    QTemporaryDir config;
    if (!desktop.setting.isEmpty()) {
        QDir(config.path()).mkpath(QStringLiteral("Halvorn"));
        QFile settings(config.filePath(QStringLiteral("Halvorn/stepmotor.conf")));
        if (settings.open(QIODevice::WriteOnly))
            settings.write("[General]\nLanguage=" + desktop.setting.toUtf8() + '\n');
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), desktop.lang);
    if (desktop.language.isEmpty())
        environment.remove(QStringLiteral("LANGUAGE"));
    else
        environment.insert(QStringLiteral("LANGUAGE"), desktop.language);
    if (!desktop.localePath.isEmpty())
        environment.insert(QStringLiteral("LOCPATH"), desktop.localePath);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.setWorkingDirectory(folder);
    tool.start(QStringLiteral(STEPMOTOR_SIM), args);
    Outcome outcome;
    outcome.finished = tool.waitForStarted(FinishMs) && tool.waitForFinished(FinishMs);
    if (!outcome.finished)
        tool.kill();
    outcome.exitStatus = tool.exitStatus();
    outcome.exitCode = tool.exitCode();
    outcome.out = tool.readAllStandardOutput();
    outcome.err = tool.readAllStandardError();
    return outcome;
}

// The summary's key=value lines, in order.
QList<QPair<QString, QString>> summaryOf(const QByteArray &text)
{
    QList<QPair<QString, QString>> pairs;
    for (const QByteArray &line : text.split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            pairs.append({QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1))});
    }
    return pairs;
}

QString valueOf(const QList<QPair<QString, QString>> &summary, const QString &key)
{
    for (const auto &pair : summary) {
        if (pair.first == key)
            return pair.second;
    }
    return {};
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs |
                                  QDir::NoDotAndDotDot);
}

const QStringList Nema17Chopper16 = {"--motor", "nema17",    "--drive", "chopper",      "--supply",
                                     "24",      "--current", "1.5",     "--microsteps", "16"};

} // namespace

class TestSimTool : public QObject
{
    Q_OBJECT
private slots:
    void followsAtSixteenMicrosteps();
    void csvFileAndSummary();
    void countedPulses_data();
    void countedPulses();
    void stallThenRamp();
    void pullOutTable();
    void existingFileReplacedOnlyWhenComplete();
    void stoppedRunLeavesNoFile();
    void badInput_data();
    void badInput();
    void messageInLanguage_data();
    void messageInLanguage();
    void helpInLanguage_data();
    void helpInLanguage();
    void numbersInEveryLocale_data();
    void numbersInEveryLocale();
};

// The 42 mm motor under the chopper at 16 microsteps and 16,000 pulses/s: the rotor follows
// the command, the CSV has a row per sample, the summary goes to standard error after it.
void TestSimTool::followsAtSixteenMicrosteps()
{
    QTemporaryDir folder;
    const Outcome run = runTool(
        Nema17Chopper16 + QStringList{"--rate", "16000", "--duration", "1", "--csv", "-"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.first(), CsvHeader);
    QCOMPARE(lines.size(), 1 + 10001); // every 1e-4 s from 0 to 1 s
    constexpr double FullStepDeg = 1.8;
    double worst = 0;
    for (int k = 1; k < lines.size(); ++k) {
        const QList<QByteArray> cells = lines[k].split(',');
        QCOMPARE(cells.size(), 8);
        if (cells[0].toDouble() < 0.1)
            continue; // the start
        worst = std::max(worst, std::abs(cells[2].toDouble() - cells[3].toDouble()));
    }
    QVERIFY2(worst < 0.5 * FullStepDeg, qPrintable(QStringLiteral("%1° behind the command").arg(worst)));
    const auto summary = summaryOf(run.err);
    QCOMPARE(summary.size(), SummaryKeys.size());
    for (int k = 0; k < SummaryKeys.size(); ++k)
        QCOMPARE(summary[k].first, SummaryKeys[k]);
    QCOMPARE(valueOf(summary, "missed_steps"), QStringLiteral("0"));
    QCOMPARE(valueOf(summary, "pulses"), QStringLiteral("16000"));
    QCOMPARE(valueOf(summary, "commanded_deg").toDouble(), 1800.0);
}

// With a file, the summary goes to standard output, and the folder holds the file alone.
void TestSimTool::csvFileAndSummary()
{
    QTemporaryDir folder;
    const Outcome run =
        runTool({"--rate", "20", "--duration", "0.5", "--sample", "0.01", "--csv", "run.csv"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const auto summary = summaryOf(run.out);
    QCOMPARE(summary.size(), SummaryKeys.size());
    QCOMPARE(filesIn(folder.path()), QStringList{"run.csv"});
    QFile csv(folder.filePath("run.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().trimmed().split('\n');
    QCOMPARE(lines.first(), CsvHeader);
    QCOMPARE(lines.size(), 1 + 51);
    QCOMPARE(lines.last().split(',').first().toDouble(), 0.5);
}

void TestSimTool::countedPulses_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("pulses");
    QTest::addColumn<double>("commandedDeg");
    QTest::addColumn<double>("lastTime");
    // Pulse n at (n+1)/rate; the run ends 0.2 s after the last.
    QTest::newRow("full steps cw") << QStringList{"--rate", "10", "--pulses", "4"} << "4" << 45.0 + 4 * 90
                                   << 0.6;
    QTest::newRow("full steps ccw") << QStringList{"--rate", "10", "--pulses", "4", "--dir", "ccw"} << "-4"
                                    << 45.0 - 4 * 90 << 0.6;
    QTest::newRow("half steps") << QStringList{"--rate", "10", "--pulses", "3", "--microsteps", "2"} << "3"
                                << 3 * 45.0 << 0.5;
    QTest::newRow("nema17, 8 microsteps")
        << QStringList{"--motor", "nema17", "--drive", "chopper",  "--microsteps",
                       "8",       "--rate", "400",     "--pulses", "80"}
        << "80" << 80 * 1.8 / 8 << 0.4;
    QTest::newRow("a ramp from rest")
        << QStringList{"--rate", "20", "--ramp", "50", "--pulses", "4"} << "4" << 45.0 + 4 * 90 << 0.4 + 0.2;
}

// A counted move: the pulses, the commanded angle, the rotor there at the end, and the
// run's length.
void TestSimTool::countedPulses()
{
    QFETCH(QStringList, args);
    QFETCH(QString, pulses);
    QFETCH(double, commandedDeg);
    QFETCH(double, lastTime);
    QTemporaryDir folder;
    const Outcome run = runTool(args + QStringList{"--csv", "-"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    const auto summary = summaryOf(run.err);
    QCOMPARE(valueOf(summary, "pulses"), pulses);
    QCOMPARE(valueOf(summary, "commanded_deg").toDouble(), commandedDeg);
    QCOMPARE(valueOf(summary, "missed_steps"), QStringLiteral("0"));
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QVERIFY(std::abs(lines.last().split(',').first().toDouble() - lastTime) < 1e-9);
}

// The oscillator's lesson on the command line: raise the rate without a ramp until the
// motor stalls; the same rate reached with --ramp keeps step.
void TestSimTool::stallThenRamp()
{
    QTemporaryDir folder;
    QString trail;
    for (double rate = 16000; rate < 200000; rate *= 1.25) {
        const QString pps = QString::number(rate);
        const Outcome start = runTool(Nema17Chopper16 + QStringList{"--rate", pps}, folder.path());
        QVERIFY(start.finished);
        QCOMPARE(start.exitCode, 0);
        const QString missed = valueOf(summaryOf(start.out), "missed_steps");
        trail += QStringLiteral(" %1/s: %2 missed;").arg(pps, missed);
        if (missed == QStringLiteral("0"))
            continue;
        const Outcome ramped =
            runTool(Nema17Chopper16 + QStringList{"--rate", pps, "--ramp", QString::number(rate / 0.5),
                                                  "--duration", "1.5"},
                    folder.path());
        QVERIFY(ramped.finished);
        QCOMPARE(ramped.exitCode, 0);
        QVERIFY2(valueOf(summaryOf(ramped.out), "missed_steps") == QStringLiteral("0"),
                 qPrintable(trail + " with the ramp: " + QString::fromUtf8(ramped.out)));
        return;
    }
    QFAIL(qPrintable("the motor never stalled:" + trail));
}

// The pull-out table: its header and a row per rate, less torque at the higher rate.
void TestSimTool::pullOutTable()
{
    QTemporaryDir folder;
    const Outcome run = runTool({"--pull-out", "10,120"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QByteArray("rate_pps,pull_out_torque_Nm"));
    QCOMPARE(lines[1].split(',').first(), QByteArray("10"));
    QCOMPARE(lines[2].split(',').first(), QByteArray("120"));
    const double low = lines[1].split(',').last().toDouble();
    const double high = lines[2].split(',').last().toDouble();
    QVERIFY2(low > 0 && high < low, run.out.constData());
    QVERIFY(filesIn(folder.path()).isEmpty());
    // With --csv the same table goes into the file.
    const Outcome toFile = runTool({"--pull-out", "10,120", "--csv", "curve.csv"}, folder.path());
    QCOMPARE(toFile.exitCode, 0);
    QVERIFY(toFile.out.isEmpty());
    QFile curve(folder.filePath("curve.csv"));
    QVERIFY(curve.open(QIODevice::ReadOnly));
    QCOMPARE(curve.readAll(), run.out);
}

// An existing file is replaced by a complete one, and left as it was by a run refused.
void TestSimTool::existingFileReplacedOnlyWhenComplete()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("data.csv");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier data\n");
    }
    const Outcome refused = runTool({"--rate", "fast", "--csv", "data.csv"}, folder.path());
    QCOMPARE(refused.exitCode, BadInputStatus);
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("earlier data\n"));
    kept.close();
    const Outcome replaced = runTool({"--duration", "0.01", "--csv", "data.csv"}, folder.path());
    QCOMPARE(replaced.exitCode, 0);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().startsWith(CsvHeader));
    QCOMPARE(filesIn(folder.path()), QStringList{"data.csv"});
}

// A run stopped by a signal before it is done leaves no file behind, neither under the
// name asked for nor a temporary one.
void TestSimTool::stoppedRunLeavesNoFile()
{
    QTemporaryDir folder;
    QProcess tool;
    tool.setWorkingDirectory(folder.path());
    tool.start(QStringLiteral(STEPMOTOR_SIM), {"--duration", "3600", "--rate", "10", "--csv", "long.csv"});
    QVERIFY(tool.waitForStarted(FinishMs));
    // Wait until it is writing (its temporary file is there), then stop it.
    QTRY_VERIFY_WITH_TIMEOUT(!filesIn(folder.path()).isEmpty(), FinishMs);
    QVERIFY(!QFile::exists(folder.filePath("long.csv")));
    tool.terminate();
    QVERIFY(tool.waitForFinished(FinishMs));
    QCOMPARE(filesIn(folder.path()), QStringList());
}

void TestSimTool::badInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("named"); // what the message must name
    const auto row = [](const char *name, const QStringList &args, const QString &named) {
        QTest::newRow(name) << args << named;
    };
    row("unknown option", {"--speed", "10"}, "--speed");
    row("stray argument", {"10"}, "'10'");
    row("option without its value", {"--rate"}, "--rate");
    row("unknown motor", {"--motor", "nema23"}, "--motor");
    row("unknown drive", {"--drive", "pwm"}, "--drive");
    row("unknown parameter", {"--set", "X=1"}, "--set");
    row("parameter without a value", {"--set", "R"}, "--set");
    row("parameter not a number", {"--set", "R=low"}, "--set");
    row("resistance zero", {"--set", "R=0"}, "--set");
    row("inductance negative", {"--set", "L=-0.001"}, "--set");
    row("inertia NaN", {"--set", "J=nan"}, "--set");
    row("torque constant infinite", {"--set", "Kt=inf"}, "--set");
    row("rotor teeth zero", {"--set", "Nr=0"}, "--set");
    row("rotor teeth not whole", {"--set", "Nr=2.5"}, "--set");
    row("friction negative", {"--set", "Tf=-1"}, "--set");
    row("damping too stiff to simulate", {"--set", "B=100"}, "--set");
    row("rotor too light to simulate", {"--set", "J=1e-9", "--set", "Kt=100"}, "--set");
    row("supply zero", {"--supply", "0"}, "--supply");
    row("supply negative", {"--supply", "-12"}, "--supply");
    row("supply infinite", {"--supply", "inf"}, "--supply");
    row("current zero", {"--drive", "chopper", "--current", "0"}, "--current");
    row("current not a number", {"--drive", "chopper", "--current", "1.5A"}, "--current");
    row("microsteps not listed", {"--drive", "chopper", "--microsteps", "3"}, "--microsteps");
    row("microsteps too many", {"--drive", "chopper", "--microsteps", "64"}, "--microsteps");
    row("microsteps with the voltage drive", {"--microsteps", "16"}, "--microsteps");
    row("rate not a number", {"--rate", "fast"}, "--rate");
    row("rate NaN", {"--rate", "nan"}, "--rate");
    row("rate infinite", {"--rate", "infinity"}, "--rate");
    row("rate negative", {"--rate", "-5"}, "--rate");
    row("ramp without a rate", {"--ramp", "100"}, "--rate");
    row("ramp negative", {"--rate", "10", "--ramp", "-1"}, "--ramp");
    row("start rate negative", {"--rate", "10", "--start-rate", "-1"}, "--start-rate");
    row("pulses negative", {"--rate", "10", "--pulses", "-1"}, "--pulses");
    row("pulses not whole", {"--rate", "10", "--pulses", "2.5"}, "--pulses");
    row("direction unknown", {"--dir", "up"}, "--dir");
    row("load NaN", {"--load", "nan"}, "--load");
    row("duration zero", {"--duration", "0"}, "--duration");
    row("duration over an hour", {"--duration", "3601"}, "--duration");
    row("sample zero", {"--sample", "0"}, "--sample");
    row("too many samples", {"--duration", "1000", "--sample", "1e-6"}, "--sample");
    row("pull-out rate not a number", {"--pull-out", "10,fast"}, "--pull-out");
    row("pull-out rate zero", {"--pull-out", "0"}, "--pull-out");
    row("pull-out list with a gap", {"--pull-out", "10,,20"}, "--pull-out");
    row("CSV in a missing folder", {"--csv", "missing/run.csv"}, "--csv");
    row("CSV onto a folder", {"--csv", "."}, "--csv");
    row("CSV name empty", {"--csv", ""}, "--csv");
}

// Bad input: one line naming the option, status 2, nothing on standard output, no file.
void TestSimTool::badInput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, named);
    QTemporaryDir folder;
    // Every row asks for a file, so that none may be left behind.
    const bool asksForFile = args.contains(QStringLiteral("--csv"));
    const Outcome run = runTool(asksForFile ? args : args + QStringList{"--csv", "out.csv"}, folder.path());
    QVERIFY(run.finished);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, BadInputStatus);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    const QByteArray message = run.err;
    QVERIFY2(message.endsWith('\n') && message.count('\n') == 1, message.constData());
    QVERIFY2(message.startsWith("stepmotor-sim: "), message.constData());
    QVERIFY2(QString::fromUtf8(message).contains(named), message.constData());
    QCOMPARE(filesIn(folder.path()), QStringList());
}

void TestSimTool::messageInLanguage_data()
{
    QTest::addColumn<QString>("language"); // the desktop's
    QTest::addColumn<QString>("setting");  // the program's setting General/Language
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("message");
    const auto row = [](const char *name, const char *language, const char *setting, const QStringList &args,
                        const QByteArray &message) {
        QTest::newRow(name) << QString::fromLatin1(language) << QString::fromLatin1(setting) << args
                            << message;
    };
    row("English", "en", "", {"--speed", "10"}, "unknown option '--speed' (see --help)");
    row("Dutch, unknown option", "nl", "", {"--speed", "10"}, "onbekende optie '--speed' (zie --help)");
    row("German, unknown option", "de", "", {"--speed", "10"}, "unbekannte Option '--speed' (siehe --help)");
    row("Dutch, stray argument", "nl", "", {"10"}, "onverwacht argument '10' (zie --help)");
    row("German, stray argument", "de", "", {"10"}, "unerwartetes Argument '10' (siehe --help)");
    row("Dutch, rate not a number", "nl", "", {"--rate", "fast"}, "--rate: 'fast' is geen getal");
    row("German, rate not a number", "de", "", {"--rate", "fast"}, "--rate: 'fast' ist keine Zahl");
    row("Dutch, resistance zero", "nl", "", {"--set", "R=0"}, "--set: R moet groter dan nul zijn, niet 0");
    row("German, resistance zero", "de", "", {"--set", "R=0"}, "--set: R muss größer als null sein, nicht 0");
    row("Dutch, friction negative", "nl", "", {"--set", "Tf=-1"}, "--set: Tf moet nul of meer zijn, niet -1");
    row("German, resistance too large", "de", "", {"--set", "R=1e5"},
        "--set: R muss zwischen 0.001 und 10000 liegen, nicht 1e5");
    row("Dutch, rotor teeth not whole", "nl", "", {"--set", "Nr=2.5"},
        "--set: Nr moet een geheel getal zijn, niet 2.5");
    row("German, duration over an hour", "de", "", {"--duration", "3601"},
        "--duration: darf höchstens 3600 sein, nicht 3601");
    row("Dutch, CSV onto a folder", "nl", "", {"--csv", "."},
        "--csv: kan '.' niet schrijven: geen gewoon bestand");
    row("German, CSV onto a folder", "de", "", {"--csv", "."},
        "--csv: '.' kann nicht geschrieben werden: keine gewöhnliche Datei");
    row("Dutch with a territory", "nl_BE", "", {"--dir", "up"}, "--dir: onbekende richting 'up' (cw, ccw)");
    row("first language spoken wins", "fr:de:nl", "", {"--dir", "up"},
        "--dir: unbekannte Richtung 'up' (cw, ccw)");
    row("language not spoken", "fr", "", {"--dir", "up"}, "--dir: unknown direction 'up' (cw, ccw)");
    row("setting over the desktop", "nl", "de", {"--dir", "up"}, "--dir: unbekannte Richtung 'up' (cw, ccw)");
    row("setting English over Dutch", "nl", "en", {"--dir", "up"}, "--dir: unknown direction 'up' (cw, ccw)");
}

// A refusal in the language the program would speak: one line, status 2, the option's
// name as typed.
void TestSimTool::messageInLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, setting);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, message);
    QTemporaryDir folder;
    const Outcome run = runTool(args, folder.path(), {language, setting});
    QVERIFY(run.finished);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, BadInputStatus);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    QCOMPARE(run.err, "stepmotor-sim: " + message + '\n');
}

void TestSimTool::helpInLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstWord");
    QTest::newRow("Dutch") << "nl"
                           << "Gebruik:";
    QTest::newRow("German") << "de"
                            << "Aufruf:";
}

// --help in Dutch and German: in that language, with every option named as in English and
// the CSV's columns as the CSV has them.
void TestSimTool::helpInLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, firstWord);
    QTemporaryDir folder;
    const Outcome english = runTool({"--help"}, folder.path());
    const Outcome translated = runTool({"--help"}, folder.path(), {language, {}});
    QVERIFY(english.finished && translated.finished);
    QCOMPARE(translated.exitCode, 0);
    QVERIFY2(english.out.startsWith("Usage: stepmotor-sim"), english.out.constData());
    const QString help = QString::fromUtf8(translated.out);
    QVERIFY2(help.startsWith(firstWord + QStringLiteral(" stepmotor-sim")), qPrintable(help));
    static const QRegularExpression Option(QStringLiteral("--[a-z-]+"));
    QStringList missing;
    for (auto it = Option.globalMatch(QString::fromUtf8(english.out)); it.hasNext();) {
        const QString option = it.next().captured();
        if (!help.contains(option) && !missing.contains(option))
            missing << option;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    QVERIFY(help.contains(QString::fromLatin1(CsvHeader)));
}

void TestSimTool::numbersInEveryLocale_data()
{
    QTest::addColumn<QString>("locale"); // from the system's locale sources
    QTest::addColumn<QString>("lang");
    // Both write a decimal comma.
    QTest::newRow("Dutch") << "nl_NL"
                           << "nl_NL.UTF-8";
    QTest::newRow("German") << "de_DE"
                            << "de_DE.UTF-8";
}

// On a desktop whose locale writes a decimal comma, the tool reads "10.5" as ten and a half
// and writes the CSV and the summary as in the C locale, byte for byte.
void TestSimTool::numbersInEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, lang);
    QTemporaryDir locales;
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {"-i", locale, "-f", "UTF-8", locales.filePath(lang)});
    QVERIFY2(localedef.waitForFinished(FinishMs) && localedef.exitCode() == 0,
             "localedef makes the locale (Debian's package locales, scripts/deps.sh)");
    QTemporaryDir folder;
    const QStringList args = {"--rate", "10.5",     "--pulses", "3",     "--load",
                              "0.001",  "--sample", "0.05",     "--csv", "-"};
    const Outcome plain = runTool(args, folder.path());
    Desktop desktop;
    desktop.language.clear();
    desktop.lang = lang;
    desktop.localePath = locales.path();
    const Outcome local = runTool(args, folder.path(), desktop);
    QVERIFY(plain.finished && local.finished);
    QCOMPARE(plain.exitCode, 0);
    QVERIFY2(plain.out.startsWith(CsvHeader + '\n'), plain.out.constData());
    QVERIFY2(plain.err.contains("pulses=3\n"), plain.err.constData());
    QCOMPARE(local.exitCode, 0);
    QCOMPARE(local.out, plain.out);
    QCOMPARE(local.err, plain.err);
}

STEPMOTOR_QTEST_GUILESS_MAIN(TestSimTool)
#include "tst_simtool.moc"
