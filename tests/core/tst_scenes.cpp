// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuiteMain.h"
#include "core/PictureNames.h"
#include "core/Scenes.h"

#include <QTest>

using namespace stepcore;

// Registers Demo with the meta-type system, so it can be a QTest column type and be read back with
// QFETCH in sceneFacts.
Q_DECLARE_METATYPE(stepcore::Demo)

class TestScenes : public QObject
{
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void namesFound_data();
    void namesFound();
    void arguments_data();
    void arguments();
    void sceneFacts_data();
    void sceneFacts();
    void titlesEndWithOneSpace();
    void pictureNames_data();
    void pictureNames();
};

// The rows form one chain: SwitchesU, SwitchesB, Translator, Oscillator, Indexer. The ends do not
// wrap, so the first has no previous and the last has no next, written as an empty name.
void TestScenes::order_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("prev");
    QTest::newRow("SwitchesU") << "SwitchesU"
                               << "SwitchesB"
                               << "";
    QTest::newRow("SwitchesB") << "SwitchesB"
                               << "Translator"
                               << "SwitchesU";
    QTest::newRow("Translator") << "Translator"
                                << "Oscillator"
                                << "SwitchesB";
    QTest::newRow("Oscillator") << "Oscillator"
                                << "Indexer"
                                << "Translator";
    QTest::newRow("Indexer") << "Indexer"
                             << ""
                             << "Oscillator";
}

void TestScenes::order()
{
    QFETCH(QString, name);
    QFETCH(QString, next);
    QFETCH(QString, prev);
    const auto demo = demoByName(name);
    // Each row's name must resolve, because demo is dereferenced on the next lines.
    QVERIFY(demo);
    const auto n = nextDemo(*demo);
    const auto p = prevDemo(*demo);
    // A missing neighbour becomes a null QString, which compares equal to the empty text in the
    // data row.
    QCOMPARE(n ? scene(*n).name : QString(), next);
    QCOMPARE(p ? scene(*p).name : QString(), prev);
}

// The name held may share the scene's characters (a copy of it) or be text of its own with
// the same characters; only the exact name finds a demonstration.
void TestScenes::namesFound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("demo"); // -1: none
    for (int i = 0; i < DemoCount; ++i) {
        const QString &own = scene(static_cast<Demo>(i)).name;
        QTest::addRow("%s, shared", qPrintable(own)) << own << i;
        // The QString constructor that takes a pointer and a length copies the characters into a
        // buffer of its own, so this row shares no storage with the scene.
        QTest::addRow("%s, own text", qPrintable(own)) << QString(own.constData(), own.size()) << i;
        // The lowered name must find nothing, so matching is case-sensitive.
        QTest::addRow("%s, lower case", qPrintable(own)) << own.toLower() << -1;
        // fromRawData reads the scene's own characters without copying them, here for only half
        // the length, so a prefix starting at the very same address must still fail.
        QTest::addRow("%s, its first half in its characters", qPrintable(own))
            << QString::fromRawData(own.constData(), own.size() / 2) << -1;
    }
    QTest::newRow("empty") << QString() << -1;
}

void TestScenes::namesFound()
{
    QFETCH(QString, name);
    QFETCH(int, demo);
    const std::optional<Demo> found = demoByName(name);
    QCOMPARE(found ? static_cast<int>(*found) : -1, demo);
}

void TestScenes::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("demo");
    // Only a single argument that is exactly one digit from 1 to 5 picks a demonstration, in the
    // chain's order. A leading zero or space, a word, 0, 6, an empty string or a second argument
    // all give none.
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("1") << QStringList{"1"} << "SwitchesU";
    QTest::newRow("2") << QStringList{"2"} << "SwitchesB";
    QTest::newRow("3") << QStringList{"3"} << "Translator";
    QTest::newRow("4") << QStringList{"4"} << "Oscillator";
    QTest::newRow("5") << QStringList{"5"} << "Indexer";
    QTest::newRow("6") << QStringList{"6"} << "";
    QTest::newRow("0") << QStringList{"0"} << "";
    QTest::newRow("01") << QStringList{"01"} << "";
    QTest::newRow("leading space") << QStringList{" 1"} << "";
    QTest::newRow("one") << QStringList{"one"} << "";
    QTest::newRow("two arguments") << QStringList{"3", "4"} << "";
    QTest::newRow("empty argument") << QStringList{""} << "";
}

void TestScenes::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, demo);
    const auto d = demoFromArguments(arguments);
    QCOMPARE(d ? scene(*d).name : QString(), demo);
}

// What every row must give, whatever its numbers: found by its identifier and its digit,
// its own explanation file, help context and help topic, built-in lines, a circuit at the origin of the
// surface, each box once.
void TestScenes::sceneFacts_data()
{
    QTest::addColumn<Demo>("demo");
    for (int i = 0; i < DemoCount; ++i) {
        const Demo demo = static_cast<Demo>(i);
        QTest::newRow(qPrintable(scene(demo).name)) << demo;
    }
}

void TestScenes::sceneFacts()
{
    QFETCH(Demo, demo);
    const Scene &s = scene(demo);
    QCOMPARE(s.demo, demo);
    QCOMPARE(demoByName(s.name), std::optional<Demo>(demo));
    // menuDigit, turned into text and passed as the only argument, must select this same scene.
    QCOMPARE(demoFromArguments({QString::number(s.menuDigit)}), std::optional<Demo>(demo));
    // The caption must hold an ampersand, which Qt uses to mark a mnemonic letter.
    QVERIFY(s.menuCaption.contains(QLatin1Char('&')));
    QVERIFY(s.helpContext > 0);
    QVERIFY(!s.helpTopic.isEmpty());
    QVERIFY(s.explanationFile.endsWith(QLatin1String(".txt")));
    QVERIFY(!s.lines.isEmpty());
    QVERIFY(s.memoWidth > 0 && s.memoHeight > 0);
    // Each other scene is compared with this one. Over all rows, every pair must differ in
    // explanation file (ignoring case), help context and help topic.
    for (int i = 0; i < DemoCount; ++i) {
        const Scene &other = scene(static_cast<Demo>(i));
        if (other.demo == demo)
            continue;
        QVERIFY2(other.explanationFile.compare(s.explanationFile, Qt::CaseInsensitive) != 0,
                 qPrintable(other.name));
        QVERIFY2(other.helpContext != s.helpContext, qPrintable(other.name));
        QVERIFY2(other.helpTopic != s.helpTopic, qPrintable(other.name));
    }
    // Every scene starts from a full circuit picture drawn at the origin.
    QVERIFY(!s.surface.empty());
    QCOMPARE(s.surface.front().x, 0);
    QCOMPARE(s.surface.front().y, 0);
    // Collects each box as it is seen; a box already in the list means the scene sets it up twice.
    QList<Box> boxes;
    for (const BoxSetup &b : s.boxes) {
        QVERIFY(!boxes.contains(b.box));
        boxes.append(b.box);
    }
}

void TestScenes::titlesEndWithOneSpace()
{
    for (int i = 0; i < DemoCount; ++i) {
        const QString title = scene(static_cast<Demo>(i)).title;
        // The title must end in exactly one space: a space, but not two.
        QVERIFY2(title.endsWith(QLatin1Char(' ')) && !title.endsWith(QLatin1String("  ")), qPrintable(title));
    }
}

void TestScenes::pictureNames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    // Index 26, one past the last picture name, gives an empty string rather than a name.
    QTest::newRow("first rotor") << 0 << "MOT1";
    QTest::newRow("last rotor") << 7 << "MOT8";
    QTest::newRow("lamp on") << 8 << "Lamp_On";
    QTest::newRow("white keeps its index") << 15 << "WEGLAMP";
    QTest::newRow("push button") << 16 << "PB_OPEN";
    QTest::newRow("unipolar circuit") << 22 << "UNI_DRIVE";
    QTest::newRow("closed contact") << 25 << "SW_SP_Closed";
    QTest::newRow("past the end") << 26 << "";
}

void TestScenes::pictureNames()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(pictureName(index), name);
}

STEPMOTOR_QTEST_APPLESS_MAIN(TestScenes)
#include "tst_scenes.moc"
