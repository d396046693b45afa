#include "Explanation.h"

#include <QTest>

using namespace stepcore;

class TestExplanation : public QObject
{
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void longAndLarge();
};

void TestExplanation::lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("LF") << QByteArray("one\ntwo\n") << QStringList{"one", "two"};
    QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n") << QStringList{"one", "two"};
    QTest::newRow("CR only") << QByteArray("one\rtwo\rthree") << QStringList{"one", "two", "three"};
    QTest::newRow("no final line end") << QByteArray("one\r\ntwo") << QStringList{"one", "two"};
    QTest::newRow("blank lines kept") << QByteArray("a\n\n\nb") << QStringList{"a", "", "", "b"};
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("Windows-1252 letters")
        << QByteArray("caf\xe9 \x80 \x93quote\x94 \xfc") << QStringList{QString::fromUtf8("café € “quote” ü")};
    QTest::newRow("undefined bytes keep their code") << QByteArray("a\x81z\x9d") << QStringList{QString::fromUtf16(u"a\u0081z\u009d")};
    QTest::newRow("NUL shown as a replacement") << QByteArray("a\0b", 3) << QStringList{QString::fromUtf16(u"a\ufffdb")};
}

void TestExplanation::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(explanationLines(bytes), lines);
}

void TestExplanation::longAndLarge()
{
    // A 100,000-character line and a file of several megabytes decode whole.
    const QByteArray longLine(100000, 'x');
    const QStringList one = explanationLines(longLine + "\r\nend");
    QCOMPARE(one.size(), 2);
    QCOMPARE(one.front().size(), 100000);

    QByteArray big;
    for (int i = 0; i < 100000; ++i)
        big += "line of forty bytes, with a \xe9 in it..\r\n";
    const QStringList many = explanationLines(big);
    QCOMPARE(many.size(), 100000);
    QCOMPARE(many.last(), QString::fromUtf8("line of forty bytes, with a é in it.."));

    // Every byte value decodes to exactly one character.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all.append(char(b));
    QCOMPARE(decodeWindows1252(all).size(), all.size());
}

QTEST_APPLESS_MAIN(TestExplanation)
#include "tst_explanation.moc"
