// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessUse.h"
#include "SuiteMain.h"
#include "core/Explanation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace stepcore;

class TestExplanation : public QObject
{
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void longAndLarge();
    void longWordsGetBreaks_data();
    void longWordsGetBreaks();
    void fileShapes_data();
    void fileShapes();
};

namespace {

// Writes `total` bytes made of `unit` repeated, a megabyte at a time.
bool writeRepeated(const QString &path, const QByteArray &unit, qint64 total)
{
    // Returns false when the file cannot be opened or a write comes up short, so the caller's
    // QVERIFY fails rather than testing a truncated file.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The chunk is built from whole copies of unit, so it can run slightly past one megabyte. For
    // the 19-byte line it comes to 55,189 copies, or 1,048,591 bytes.
    QByteArray chunk;
    while (chunk.size() < 1024 * 1024)
        chunk += unit;
    // Each write sends at most total minus written bytes, so the file ends at exactly total even
    // when that cuts the last copy of unit in two.
    for (qint64 written = 0; written < total;) {
        const qint64 n = qMin<qint64>(chunk.size(), total - written);
        if (f.write(chunk.constData(), n) != n)
            return false;
        written += n;
    }
    return true;
}

} // namespace

void TestExplanation::lines_data()
{
    // Each row pairs raw file bytes with the lines explanationLines must give. LF, CR LF or a lone
    // CR each end a line, a final line end adds no empty line, and blank lines between breaks are
    // kept.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("LF") << QByteArray("one\ntwo\n") << QStringList{"one", "two"};
    QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n") << QStringList{"one", "two"};
    QTest::newRow("CR only") << QByteArray("one\rtwo\rthree") << QStringList{"one", "two", "three"};
    QTest::newRow("no final line end") << QByteArray("one\r\ntwo") << QStringList{"one", "two"};
    QTest::newRow("blank lines kept") << QByteArray("a\n\n\nb") << QStringList{"a", "", "", "b"};
    // LF followed by CR is not read as one break. The CR starts a second break, which leaves an
    // empty line between a and b.
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
    // When the bytes are not valid UTF-8 they are decoded as Windows-1252. The next row shows that
    // bytes this code page leaves undefined keep their own value as the character code.
    QTest::newRow("Windows-1252 letters") << QByteArray("caf\xe9 \x80 \x93quote\x94 \xfc")
                                          << QStringList{QString::fromUtf8("café € “quote” ü")};
    QTest::newRow("undefined bytes keep their code")
        << QByteArray("a\x81z\x9d") << QStringList{QString::fromUtf16(u"a\u0081z\u009d")};
    // NUL becomes the replacement character U+FFFD, here and in the UTF-8 row below.
    QTest::newRow("NUL shown as a replacement")
        << QByteArray("a\0b", 3) << QStringList{QString::fromUtf16(u"a\ufffdb")};
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac 10\xc2\xb0\r\n\xf0\x9f\x99\x82")
                           << QStringList{QString::fromUtf8("café € 10°"),
                                          QString::fromUtf8("\xf0\x9f\x99\x82")};
    QTest::newRow("UTF-8 byte order mark dropped") << QByteArray("\xef\xbb\xbf"
                                                                 "caf\xc3\xa9\nb")
                                                   << QStringList{QString::fromUtf8("café"), "b"};
    QTest::newRow("UTF-8 with NUL") << QByteArray("\xc3\xa9\0b", 4)
                                    << QStringList{QString::fromUtf16(u"\u00e9\ufffdb")};
    // The encoding is chosen for the whole input. One byte that breaks UTF-8 anywhere makes every
    // line Windows-1252, so the valid UTF-8 pair on the first line shows as two characters.
    QTest::newRow("one invalid byte: all Windows-1252")
        << QByteArray("caf\xc3\xa9\n\xe9") << QStringList{QString::fromUtf8("cafÃ©"), QString::fromUtf8("é")};
    // The byte order mark is dropped only when the rest is UTF-8. Otherwise its three bytes are
    // decoded as Windows-1252 like every other byte.
    QTest::newRow("byte order mark before invalid UTF-8")
        << QByteArray("\xef\xbb\xbf\xe9") << QStringList{QString::fromUtf8("ï»¿é")};
    // A character cut off at the end of a whole file makes the input invalid UTF-8. Only a
    // character cut at the read limit, as in the rows further down, is forgiven.
    QTest::newRow("UTF-8 cut off at the end of a whole file")
        << QByteArray("ab\xc3") << QStringList{QString::fromUtf8("abÃ")};
    // Overlong forms and encoded surrogates are refused as UTF-8, so these inputs fall back to
    // Windows-1252.
    QTest::newRow("overlong UTF-8 is Windows-1252")
        << QByteArray("\xc0\xaf") << QStringList{QString::fromUtf8("À¯")};
    QTest::newRow("UTF-16 surrogate in UTF-8 is Windows-1252")
        << QByteArray("\xed\xa0\x80") << QStringList{QString::fromUtf8("í\xc2\xa0€")};
    {
        // Longer than the limit: whole lines up to the last line end within it.
        QByteArray bytes =
            QByteArray(ExplanationReadLimit - 10, 'a') + "\r\n" + QByteArray(20, 'b') + "\r\nc";
        // The limit falls inside the run of b's. The b line straddles it and is dropped, the c
        // line lies wholly beyond it, and only the a line before it is kept.
        QTest::newRow("over the limit: whole lines")
            << bytes << QStringList{QString(ExplanationReadLimit - 10, 'a')};
        // The CR is the last byte within the limit and its LF is the first byte past it. The a
        // line still ends at the CR, and nothing of b is kept.
        bytes = QByteArray(ExplanationReadLimit - 1, 'a') + "\r\nb";
        QTest::newRow("over the limit: CR LF cut between CR and LF")
            << bytes << QStringList{QString(ExplanationReadLimit - 1, 'a')};
        // One endless line of two-byte UTF-8 characters, cut inside a character.
        QByteArray endless;
        // The x in front makes the cut land on the first byte of a two-byte character. x and
        // ExplanationReadLimit/2 - 1 whole characters are kept, and the half character is dropped
        // rather than making the input invalid.
        while (endless.size() < ExplanationReadLimit + 11)
            endless += "\xc3\xa9";
        endless.prepend('x');
        QTest::newRow("over the limit: no line end, a UTF-8 character cut")
            << endless << QStringList{"x" + QString(ExplanationReadLimit / 2 - 1, QChar(0xe9))};
        // With no line end the text is cut at the limit itself. Windows-1252 gives one character
        // per byte, so the one line has exactly ExplanationReadLimit characters.
        QTest::newRow("over the limit: no line end, Windows-1252")
            << QByteArray(ExplanationReadLimit + 5, '\xe9')
            << QStringList{QString(ExplanationReadLimit, QChar(0xe9))};
        // Input of exactly the limit is kept whole, even with no line end.
        QTest::newRow("exactly the limit: whole")
            << QByteArray(ExplanationReadLimit, 'a') << QStringList{QString(ExplanationReadLimit, 'a')};
    }
}

void TestExplanation::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(explanationLines(bytes), lines);
}

void TestExplanation::longAndLarge()
{
    // A 100,000-character line decodes whole.
    const QByteArray longLine(100000, 'x');
    // Two lines come back, and the first keeps all 100,000 characters, so no length short of the
    // read limit cuts a line.
    const QStringList one = explanationLines(longLine + "\r\nend");
    QCOMPARE(one.size(), 2);
    QCOMPARE(one.front().size(), 100000);

    // Of a file of several megabytes, the whole lines within the limit.
    const QByteArray line = "a line with a \xe9 in it.\r\n";
    QByteArray big;
    for (int i = 0; i < 100000; ++i)
        big += line;
    const QStringList many = explanationLines(big);
    // Each line is 24 bytes, so the integer division counts the lines whose CR LF lies wholly
    // within the limit. The lone high byte makes the input invalid UTF-8, so every line is decoded
    // as Windows-1252.
    QCOMPARE(many.size(), ExplanationReadLimit / line.size());
    QCOMPARE(many.last(), QString::fromUtf8("a line with a é in it."));

    // Every byte value decodes to exactly one character.
    QByteArray all;
    // CR and LF are left out because they would end lines. The other 254 byte values must each
    // give exactly one character from decodeWindows1252.
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all.append(char(b));
    QCOMPARE(decodeWindows1252(all).size(), all.size());
}

void TestExplanation::longWordsGetBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // breakLongWords puts this zero-width space into runs of non-space characters longer than
    // LongestWord, which lets a line wrap without any visible mark.
    const QString zw(QChar(0x200B));
    const QString word(LongestWord, 'x');
    QTest::newRow("ordinary words") << "two words"
                                    << "two words";
    QTest::newRow("a word of the longest length") << word << word;
    QTest::newRow("one character more") << word + "y" << word + zw + "y";
    // The count restarts after each inserted break, so 2 × LongestWord + 2 characters get two
    // breaks, one after each full LongestWord.
    QTest::newRow("a break after every longest length") << word + word + "ab" << word + zw + word + zw + "ab";
    QTest::newRow("white space ends a word")
        << word + " " + word + "\n" + word + "\t" + word << word + " " + word + "\n" + word + "\t" + word;
    // A zero-width space already in the text ends the run, so no second break is added next to it.
    QTest::newRow("a break already there ends a word") << word + zw + word << word + zw + word;
    const QString smile = QString::fromUtf8("\xf0\x9f\x99\x82");
    // Length is counted in characters, not UTF-16 units. LongestWord - 1 x's and the surrogate
    // pair make exactly LongestWord, so the break follows the pair and never splits it.
    QTest::newRow("a character outside the basic plane stays whole")
        << QString(LongestWord - 1, 'x') + smile + "y" << QString(LongestWord - 1, 'x') + smile + zw + "y";
}

void TestExplanation::longWordsGetBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(breakLongWords(text), shown);
}

// Files of every size and shape are read and decoded at once, in little memory, or
// refused without waiting.
void TestExplanation::fileShapes_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("firstLineLength");
    // Every readable shape must give text within the read limit, so line lengths are measured
    // against xs.
    const int xs = int(ExplanationReadLimit);
    QTest::newRow("one unbreakable line of 5 MB") << "line" << true << 1 << xs;
    // Each 19-byte line decodes to 18 characters, and xs/19 whole lines fit within the limit.
    QTest::newRow("50 MB of short lines") << "lines" << true << xs / 19 << 18;
    // A resized file reads as zero bytes with no line end, so it gives one line cut at the limit.
    QTest::newRow("sparse file of 2 GB") << "sparse" << true << 1 << xs;
    // The link to /proc/self/pagemap must also give exactly one line of xs characters.
    QTest::newRow("symbolic link to /proc/self/pagemap") << "pagemap" << true << 1 << xs;
    // A FIFO and a link to /dev/zero must be refused, with readExplanationFile returning false and
    // no lines decoded.
    QTest::newRow("FIFO") << "fifo" << false << 0 << 0;
    QTest::newRow("symbolic link to a device") << "device" << false << 0 << 0;
}

void TestExplanation::fileShapes()
{
    QFETCH(QString, shape);
    QFETCH(bool, readable);
    QFETCH(int, lineCount);
    QFETCH(int, firstLineLength);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("UniSwitch.txt"));
    // mkfifo takes a path in the file system's encoding, so the QString is converted with
    // QFile::encodeName.
    const QByteArray name = QFile::encodeName(path);
    if (shape == "line") {
        QVERIFY(writeRepeated(path, "x", 5 * 1024 * 1024));
    } else if (shape == "lines") {
        QVERIFY(writeRepeated(path, "a short line of 18\n", 50 * 1024 * 1024));
    } else if (shape == "sparse") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is grown to 2 GiB with resize and no data is written.
        QVERIFY(f.resize(qint64(2) * 1024 * 1024 * 1024));
    } else if (shape == "pagemap") {
        QVERIFY(QFile::link(QStringLiteral("/proc/self/pagemap"), path));
    } else if (shape == "fifo") {
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    } else if (shape == "device") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }

    // Measuring starts only after the file is set up, so the processor time and the growth of peak
    // resident memory (VmHWM over VmRSS) cover only the read and the decoding.
    resetPeakMemory();
    const qint64 residentBefore = statusKiB("VmRSS");
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QByteArray content;
    const bool read = readExplanationFile(path, content);
    // Lines are decoded only when the read succeeded, so a refused file gives no lines.
    const QStringList lines = read ? explanationLines(content) : QStringList();
    const double cpu = cpuSeconds() - cpuBefore;
    const qint64 peakGrowthKiB = statusKiB("VmHWM") - residentBefore;
    qInfo("%s: %.3f s of processor time, %lld ms in all, peak memory %lld KiB above the start",
          qPrintable(shape), cpu, qint64(wall.elapsed()), peakGrowthKiB);

    QCOMPARE(read, readable);
    // content may pass the limit by at most 4096 bytes for every shape, including /dev/zero and
    // the 2 GiB file.
    QVERIFY(content.size() <= ExplanationReadLimit + 4096);
    QCOMPARE(lines.size(), lineCount);
    if (lineCount > 0)
        QCOMPARE(lines.front().size(), firstLineLength);
    // Even 50 MB of lines or a 2 GiB file must cost under half a second of processor time and
    // under 50 MiB of peak growth.
    QVERIFY2(cpu < 0.5, qPrintable(QString::number(cpu)));
    // Nothing waits: a FIFO without a writer is refused at once.
    QVERIFY2(wall.elapsed() < 5000, qPrintable(QString::number(wall.elapsed())));
    QVERIFY2(peakGrowthKiB < 50 * 1024, qPrintable(QString::number(peakGrowthKiB)));
}

STEPMOTOR_QTEST_APPLESS_MAIN(TestExplanation)
#include "tst_explanation.moc"
